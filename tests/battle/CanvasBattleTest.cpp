/*
 * Checks the floating battle texts: which template a request takes from the pool, when it appears,
 * what it says and where it stands on the canvas. The first fixture puts a logging function in the
 * pool's place, so tests read timing from the log and text and place from the logged objects. The
 * second uses a real pool with animated templates to follow a text back to it. Staggering depends
 * on what the same unit showed shortly before, so a test that needs a text at once uses a fresh
 * unit or clears that record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleObjectsSupport.h"
#include "battle/FakeTextUnit.h"
#include "battle/skills/DamageSplitInfo.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/CanvasStatusEffect.h"
#include "battle/texts/CanvasTextEffect.h"
#include "battle/units/BlackVeilEffect.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// One served pool request. Text and colour are not copied: when the pool hands out the same object
// again, an older entry shows the newer text.
struct Shown {
    std::string path;
    float time;
    SceneObject* object;
};

class CanvasBattleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With an orthographic size of 5, the view is 10 world units high and maps onto 640 canvas
        // units, so one world unit counts as 64 in the expected places.
        engine::Screen::Set(1920, 1080);
        camera = SceneObject::Create("MainCamera")->Add<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetIsMain(true);
        canvasObject = SceneObject::CreateUi("CanvasBattle");
        canvas = canvasObject->Add<CanvasBattle>();
        // A stand-in pool: one object per request, or a reused one when asked to.
        canvas->m_PoolBattleCanvas = [this](const std::string& path) -> SceneObject* {
            // A refused request is not logged, so an empty log means that no text object was
            // handed out.
            if (missing == path) return nullptr;
            SceneObject* go = reuse;
            if (!go) {
                go = SceneObject::CreateUi(path.substr(path.rfind('/') + 1), canvasObject);
                SceneObject::CreateUi("Text", go)->Add<engine::Text>();
                go->Add<CanvasTextEffect>();
            }
            shown.push_back({path, engine::Time::time(), go});
            return go;
        };
    }

    // Stops at the first frame at or after t; the small slack absorbs the rounding of summed frame
    // times.
    void RunToGameTime(float t) {
        ASSERT_TRUE(RunUntil([&] { return engine::Time::time() >= t - 1e-5f; }, 10000));
    }
    static std::string TextOn(SceneObject* go) { return go->FindInChildren<engine::Text>()->text(); }
    static engine::Color ColourOn(SceneObject* go) { return go->FindInChildren<engine::Text>()->color(); }
    static Vec2 PlaceOf(SceneObject* go) { return go->transform()->anchoredPosition(); }

    engine::Camera* camera = nullptr;
    SceneObject* canvasObject = nullptr;
    CanvasBattle* canvas = nullptr;
    std::vector<Shown> shown;
    SceneObject* reuse = nullptr;
    std::string missing;
};

constexpr const char* kLost = "Prefabs/Battle/CanvasEffect/TextHpLost";

// Requests at 0, 0.2 and 0.4 s are due at about 0, 0.5 and 1.0 s, as each earlier text of the run
// adds 0.3 s. The request at 1.0 s follows a quiet spell and comes at once, close to the third.
// The values -100 to -103 identify the texts in the log.
TEST_F(CanvasBattleTest, TextsOfOneUnitAreStaggeredAtEachBattleSpeed) {
    for (float scale : {1.f, 2.f, 3.f}) {
        shown.clear();
        canvas->m_HtbLostHpOffsetInfo.clear();
        engine::Time::SetTimeScale(scale);
        float start = engine::Time::time();
        float step = scale / 64;
        auto unit = std::make_shared<FakeUnit>(1, 2);
        auto other = std::make_shared<FakeUnit>(2, 2);
        std::vector<float> requested;
        int value = -100;
        for (float at : {0.f, 0.2f, 0.4f, 1.0f}) {
            RunToGameTime(start + at);
            // A frame seldom falls exactly on the wanted time, so delays are counted from the
            // moment the request was really made.
            requested.push_back(engine::Time::time() - start);
            canvas->AddLostHpText(unit, value--, HpLostType::NORMAL);
            if (at == 0) canvas->AddLostHpText(other, -7, HpLostType::NORMAL);
        }
        RunToGameTime(start + 2);
        // 0.3 s per text still waiting on the unit; after a quiet 0.3 s the next one is at once.
        float delays[] = {0, 0.3f, 0.6f, 0};
        std::vector<float> unitTimes(4, -1);
        for (const Shown& s : shown) {
            // Turns -100 to -103 into 0 to 3. The other unit's -7 becomes -93 and is skipped.
            int v = -std::stoi(TextOn(s.object)) - 100;
            if (v >= 0 && v < 4) unitTimes[v] = s.time - start;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(unitTimes[i], requested[i] + delays[i] - 1e-4f) << scale << " " << i;
            EXPECT_LE(unitTimes[i], requested[i] + delays[i] + step + 1e-4f) << scale << " " << i;
        }
        EXPECT_NEAR(unitTimes[2], 1.0f, step + 1e-4f) << scale;
        // The other unit's text came at once, beside the first one.
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(TextOn(shown[1].object), "-7");
        EXPECT_FLOAT_EQ(shown[1].time, shown[0].time);
        // Team 1 slot 2 is kept under 12 and team 2 slot 2 under 22, so units in the same slot of
        // both teams do not delay each other.
        EXPECT_EQ(canvas->m_HtbLostHpOffsetInfo.count(12), 1u);
        EXPECT_EQ(canvas->m_HtbLostHpOffsetInfo.count(22), 1u);
    }
}

TEST_F(CanvasBattleTest, TemplateAndColourFollowTheKindOfDamage) {
    struct Case {
        HpLostType kind;
        bool facingRight;
        const char* name;
        bool templateColour;
        engine::Color colour;
    } cases[] = {
        {HpLostType::NORMAL, false, "TextHpLost", false, CanvasBattle::COLOR_HP_NORMAL},
        {HpLostType::CRIT, true, "TextHpCrit", true, {}},
        {HpLostType::FACTION_RESTRAIN, true, "TextHpLost", false, CanvasBattle::COLOR_HP_RESTRAIN},
        {HpLostType::END_ROUND, false, "TextHpLost", false, CanvasBattle::COLOR_HP_NORMAL},
        {HpLostType::END_ROUND, true, "TextRightHpLost", false, CanvasBattle::COLOR_HP_NORMAL},
        // The pooled object shown orange before is white again for a normal hit.
        {HpLostType::NORMAL, true, "TextHpLost", false, CanvasBattle::COLOR_HP_NORMAL},
    };
    // One object serves all cases, so the colour left by one case is what the next starts with,
    // and the order of the table matters: the crit case sets no colour and must come right after a
    // normal hit. The unusual first colour shows whether that first hit sets its own.
    reuse = SceneObject::CreateUi("Pooled", canvasObject);
    SceneObject::CreateUi("Text", reuse)->Add<engine::Text>()->SetColor({0.2f, 0.3f, 0.4f, 1});
    reuse->Add<CanvasTextEffect>();
    int slot = 0;
    for (const Case& c : cases) {
        shown.clear();
        // A new slot for each case keeps the cases from staggering each other, so the text is
        // there without running a frame.
        canvas->AddLostHpText(std::make_shared<FakeUnit>(1, slot++, c.facingRight), -2500, c.kind);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].path, std::string("Prefabs/Battle/CanvasEffect/") + c.name);
        EXPECT_EQ(TextOn(reuse), "-2500");
        engine::Color want = c.templateColour ? ColourOn(reuse) : c.colour;
        if (c.kind == HpLostType::CRIT) want = {1, 1, 1, 1};  // left as the previous normal hit set it
        EXPECT_FLOAT_EQ(ColourOn(reuse).g, want.g) << c.name;
        EXPECT_FLOAT_EQ(ColourOn(reuse).b, want.b) << c.name;
    }
}

// An amount of -1001 over three pieces shows -333 each, the fraction being dropped. The first
// piece stands on the unit's point, the second one step of 40 up, and the third again at 40 rather
// than 80, so the height does not simply grow with the piece's index. Each piece plays the hurt
// animation once.
TEST_F(CanvasBattleTest, SplitPiecesAtTheirOwnDelaysWithStepsBack) {
    auto unit = std::make_shared<FakeUnit>(1, 0);
    unit->position = {0, 0, 0};
    float start = engine::Time::time();
    canvas->AddLostHpTextAndSplit(
        unit, -1001, {DamageSplitInfo(0), DamageSplitInfo(0.15f), DamageSplitInfo(0.3f)}, HpLostType::NORMAL);
    RunToGameTime(start + 1);
    ASSERT_EQ(shown.size(), 3u);
    float times[] = {0, 0.15f, 0.3f};
    float offsets[] = {0, 40, 40};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextOn(shown[i].object), "-333");
        EXPECT_NEAR(shown[i].time - start, times[i], 1.f / 64 + 1e-4f) << i;
        EXPECT_NEAR(PlaceOf(shown[i].object).y, offsets[i], 1e-3f) << i;
    }
    EXPECT_EQ(unit->hurts, 3);

    // Two pieces of -1001 show -500 each; a unit with a text 0.1 s before starts one step up.
    shown.clear();
    auto hit = std::make_shared<FakeUnit>(2, 3);
    canvas->AddLostHpText(hit, -10, HpLostType::NORMAL);
    RunToGameTime(engine::Time::time() + 0.1f);
    // Pieces without a delay appear within the call. They stack on the earlier text and on each
    // other, at 40 and 80, with -500.5 cut to -500.
    canvas->AddLostHpTextAndSplit(hit, -1001, {DamageSplitInfo(0), DamageSplitInfo(0)}, HpLostType::NORMAL);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(TextOn(shown[1].object), "-500");
    EXPECT_EQ(TextOn(shown[2].object), "-500");
    EXPECT_NEAR(PlaceOf(shown[1].object).y, 40, 1e-3f);
    EXPECT_NEAR(PlaceOf(shown[2].object).y, 80, 1e-3f);
}

TEST_F(CanvasBattleTest, HealBlockAndReviveTextsAndWhatIsSkipped) {
    auto unit = std::make_shared<FakeUnit>(1, 1);
    canvas->AddBuffHpText(unit, 250);
    canvas->AddBlockAttackText(unit);
    canvas->AddRevineText(unit);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].path, "Prefabs/Battle/CanvasEffect/TextHpBuff");
    EXPECT_EQ(TextOn(shown[0].object), "250");
    EXPECT_EQ(shown[1].path, "Prefabs/Battle/CanvasEffect/TextHpBlock");
    EXPECT_EQ(shown[2].path, "Prefabs/Battle/CanvasEffect/TextRevine");
    EXPECT_TRUE(canvas->m_HtbLostHpOffsetInfo.empty());  // not staggered

    shown.clear();
    // Without battle info the unit gets neither a text nor a stagger entry.
    unit->hasInfo = false;
    canvas->AddLostHpText(unit, -5, HpLostType::NORMAL);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(canvas->m_HtbLostHpOffsetInfo.empty());

    missing = kLost;
    canvas->AddLostHpText(std::make_shared<FakeUnit>(1, 2), -5, HpLostType::NORMAL);
    EXPECT_TRUE(shown.empty());

    // A unit gone before its staggered text is due gets no text.
    missing.clear();
    auto leaving = std::make_shared<FakeUnit>(1, 3);
    canvas->AddLostHpText(leaving, -1, HpLostType::NORMAL);
    canvas->AddLostHpText(leaving, -2, HpLostType::NORMAL);
    // The first text is already shown; the second waits 0.3 s, and the unit's info is checked
    // again when it is due.
    leaving->hasInfo = false;
    RunFor(1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CanvasBattleTest, WorldPointsMapOntoTheSixHundredFortyUnitCanvas) {
    float halfWidth = 5 * 1920.f / 1080;
    struct Case {
        Vec3 world;
        Vec2 canvasPoint;
    } cases[] = {{{0, 0, 0}, {0, 0}},
                 {{halfWidth, 0, 0}, {568.89f, 0}},
                 {{0, 5, 0}, {0, 320}},
                 {{0, -2.5f, 0}, {0, -160}}};
    for (const Case& c : cases) {
        Vec2 at = CanvasBattle::ConvertWordPointToCanvasPoint(c.world);
        EXPECT_NEAR(at.x, c.canvasPoint.x, 0.05f);
        EXPECT_NEAR(at.y, c.canvasPoint.y, 0.05f);
    }
    // An anchored text follows its world point as the camera moves.
    SceneObject* go = canvas->m_PoolBattleCanvas(kLost);
    auto* text = go->Get<CanvasTextEffect>();
    text->SetAnchor({0, 0});
    // Moving the camera down by 2.5 lifts the fixed point by 2.5 x 64 = 160 on the canvas.
    camera->transform()->SetPosition({0, -2.5f, 0});
    RunFrames(1);
    EXPECT_NEAR(PlaceOf(go).y, 160, 0.05f);
}

TEST_F(CanvasBattleTest, TextsOnAWorldPointSpreadABurstAndStatusPicturesRiseHalfTheUnit) {
    // The first text of the burst stays on its point and the second is pushed aside by the
    // scripted 37. World height 2.5 gives 160 canvas units. The kind is a plain number in this
    // overload: 1 picks the crit template and 2 the block one.
    engine::Random::Script({37});
    canvas->AddLostHpText(7, -40, {0, 2.5f, 0}, 1);
    canvas->AddLostHpText(7, -41, {0, 2.5f, 0}, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].path, "Prefabs/Battle/CanvasEffect/TextHpCrit");
    EXPECT_EQ(shown[1].path, "Prefabs/Battle/CanvasEffect/TextHpBlock");
    EXPECT_NEAR(PlaceOf(shown[0].object).x, 0, 1e-3f);
    EXPECT_NEAR(PlaceOf(shown[1].object).x, 37, 1e-3f);
    EXPECT_NEAR(PlaceOf(shown[1].object).y, 160, 0.05f);
    RunFrames(1);  // the anchor puts it back on the point
    EXPECT_NEAR(PlaceOf(shown[1].object).x, 0, 1e-3f);

    canvas->AddBuffHpText({0, 0, 0}, "+12");
    EXPECT_EQ(TextOn(shown.back().object), "+12");

    reuse = SceneObject::CreateUi("StatusEffect", canvasObject);
    SceneObject::CreateUi("Image", reuse)->Add<engine::Image>();
    auto* status = reuse->Add<CanvasStatusEffect>();
    auto sprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    // Status 9 is looked up under this path, so the picture must be registered before the status
    // text is added.
    engine::Resources::Register<engine::Sprite>("Images/Battle/stt_crit_hit", sprite);
    auto unit = std::make_shared<FakeUnit>(1, 0);
    unit->position = {0, 1.5f, 0};  // half of height 2 above: y 2.5
    canvas->AddBattleStatusText(unit, 9);
    EXPECT_EQ(shown.back().path, "Prefabs/Battle/CanvasEffect/StatusEffect");
    EXPECT_NEAR(PlaceOf(reuse).y, 160, 0.05f);
    EXPECT_EQ(status->m_ImageStatus->sprite(), sprite);
}

// The static pointer is set while the canvas lives and is cleared once its destruction has gone
// through, here after one frame, so later users find null instead of a destroyed canvas.
TEST_F(CanvasBattleTest, TheLiveInstanceIsForgottenWithItsCanvas) {
    EXPECT_EQ(CanvasBattle::m_CanvasBattle, canvas);
    engine::Destroy(canvasObject);
    RunFrames(1);
    EXPECT_EQ(CanvasBattle::m_CanvasBattle, nullptr);
}

// The text templates as content makes them: the text, and an animator whose rise ends by telling
// its listener.
class PooledTextTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto rise = std::make_shared<engine::AnimationClip>("Rise", 0.8f);
        // The event sits at the very end of the clip, 0.8 s. The listener beside the animator
        // receives it, and that sends the text back to the pool.
        rise->AddEvent({0.8f, "AnimationDone", ""});
        auto controller = std::make_shared<engine::AnimatorController>(
            "Text", std::vector<std::shared_ptr<engine::AnimationClip>>{rise});
        for (const char* name : {"TextHpBuff", "StatusEffect"}) {
            // Worked out here and captured by value with the controller, so a builder that runs
            // after this loop still has the right ones.
            const bool status = std::string(name) == "StatusEffect";
            engine::Templates::Register(
                std::string(CanvasBattle::PATH_CANVAS_EFFECT) + name,
                [controller, status](engine::TreeBuilder& b) {
                    if (status) {
                        b.Add<CanvasStatusEffect>();
                        b.Child("Image", [](engine::TreeBuilder& i) { i.Add<engine::Image>(); });
                    } else {
                        b.Add<CanvasTextEffect>();
                        b.Child("Text", [](engine::TreeBuilder& t) { t.Add<engine::Text>(); });
                    }
                    b.Child("Motion", [controller](engine::TreeBuilder& m) {
                        m.Add<engine::Animator>(
                            [controller](engine::Animator& a) { a.SetController(controller); });
                        m.Add<AnimatorListener>();
                    });
                });
        }
        pool = battleobjects::MakePool();
        canvas = SceneObject::CreateUi("CanvasBattle")->Add<CanvasBattle>();
        canvas->m_PoolBattleCanvas = [this](const std::string& path) { return pool->GetPooledObject(path); };
    }
    // Objects handed out are children of this container and leave it when they are returned.
    int InUse() const { return pool->m_TransformContainer->childCount(); }

    KvPool* pool = nullptr;
    CanvasBattle* canvas = nullptr;
};

TEST_F(PooledTextTest, TextsGoBackToThePoolWhenTheirAnimationEndsAndAreUsedAgain) {
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        auto unit = std::make_shared<FakeUnit>(1, 0);
        canvas->AddBuffHpText(unit, 250);
        canvas->AddBattleStatusText(unit, 1);
        EXPECT_EQ(InUse(), 2) << scale;
        // RunFor takes real seconds, hence the division by the speed. At 0.7 s the clip has not
        // reached its end at 0.8 s; the further 0.2 s passes it.
        RunFor(0.7f / scale);  // game time 0.7: still rising
        EXPECT_EQ(InUse(), 2) << scale;
        RunFor(0.2f / scale);
        EXPECT_EQ(InUse(), 0) << scale;
        // Both come back for the next texts: nothing new is made.
        EXPECT_EQ(pool->m_LstPoolGo.size(), 2u) << scale;
    }
}

}  // namespace
