/*
 * Plays recorded battle effects on a small test field and checks what reaches the units: HP, rage,
 * death, revival, freezing, floating texts and visuals. A test adds units, builds a chain of
 * effect lists and hands both to a passive skill, through Apply or StartBattleEffect, or through
 * DelayGenBattleEffect where timing is measured. Texts are made by a hook on the battle canvas
 * that keeps each object in requested, and visuals are looked up in the field's pool. SetUp
 * connects the hook and the pool before a chain runs, because the skill reaches both while
 * applying effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFieldSupport.h"
#include "battle/record/BattleEffectData.h"
#include "battle/skills/DamageSplitInfo.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillSpineEffect.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/CanvasTextEffect.h"
#include "engine/SkeletonJson.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

using engine::LogType;
using engine::SceneObject;

namespace {

using battlefield::Chain;
using battlefield::Hp;
using battlefield::Rage;

// One floating text as the tests compare it: which template was asked for and what it says.
struct Shown {
    std::string name;  // template name
    std::string text;
    float time;
};

class SkillChainTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        field.Build();
        // The visual of an HP rise (effect 3) as the visuals table names it.
        engine::Resources::Register<engine::SkeletonData>(
            "_Pack/Effects/HpBuff/Buff_mau_SkeletonData",
            engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}],
                                         "animations": [{"name": "animation", "duration": 0.5}]})",
                                       "buff"));
        SceneObject* canvasObject = SceneObject::CreateUi("CanvasBattle");
        canvas = canvasObject->Add<CanvasBattle>();
        // Stands in for the pool of text objects. The object is named after the part of the path
        // behind the last slash, so a path ending in "/TextHpLost" gives "TextHpLost"; a path
        // without a slash is used whole, since npos + 1 wraps to 0.
        canvas->m_PoolBattleCanvas = [this, canvasObject](const std::string& path) -> SceneObject* {
            SceneObject* go = SceneObject::CreateUi(path.substr(path.rfind('/') + 1), canvasObject);
            // The words go into a child with a Text component, which is where Texts looks for
            // them.
            SceneObject::CreateUi("Text", go)->Add<engine::Text>();
            go->Add<CanvasTextEffect>();
            requested.push_back(go);
            return go;
        };
        skill = std::make_shared<SkillPassive>();
        // Visuals on the target are taken from this pool; the test that empties the reference
        // shows what happens without one.
        skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
        // This label is quoted in the skill's error messages, and the test of the absent pool
        // checks for it.
        skill->m_SkillBattleDebugInfo = "Team:1,Slot:0,Name:Test";
    }

    // Every text shown so far: its template and its words.
    std::vector<Shown> Texts() const {
        // Reads the words at the time of the call, in the order the objects were requested, not in
        // the order they became visible.
        std::vector<Shown> out;
        for (SceneObject* go : requested) {
            if (!go) continue;
            out.push_back({go->name(), go->FindInChildren<engine::Text>(true)->text(), 0});
        }
        return out;
    }

    // Starts the chain without an initial delay and runs two frames, enough for the first list.
    // Tests that depend on later lists or staggered texts run more time afterwards.
    void Apply(const BattleChainListEffect& chain) {
        skill->StartBattleEffect(0, field.All(), chain);
        RunFrames(2);
    }

    // Counts only visuals active under the pool's container. Those already handed back do not show
    // up, so the cases of a table do not add to each other's count.
    std::vector<SkillSpineEffect*> SpineEffectsInUse() const {
        std::vector<SkillSpineEffect*> out;
        for (auto* effect : field.pool->m_TransformContainer->FindAllInChildren<SkillSpineEffect>(false)) {
            out.push_back(effect);
        }
        return out;
    }

    battlefield::Field field;
    CanvasBattle* canvas = nullptr;
    // Text objects in the order the skill asked for them. Tests clear it to look at the texts of
    // one step alone.
    std::vector<SceneObject*> requested;
    std::shared_ptr<BaseSkill> skill;
};

TEST_F(SkillChainTest, ListsAreAppliedAtTheirDelaysAtEachBattleSpeed) {
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        RunFrames(1);
        // Drops the unit of the previous round so that team 2, slot 1 again names exactly one
        // unit, with fresh HP.
        field.arena->m_LstAllHeroScript.clear();
        BattleHero* hero = field.AddHero(2, 1, {3, 0});
        BattleChainListEffect chain = Chain({{Hp(2, 1, 900, 0)}, {Hp(2, 1, 800, 0)}, {Hp(2, 1, 700, 0)}});
        const float start = engine::Time::time();
        // The first list waits 0.5 seconds and each further list 0.2 more, giving 0.5, 0.7 and
        // 0.9. The routine ends at 1.1, so the gap is also kept after the last list.
        engine::RoutineHandle run =
            field.scene->StartCoroutine(skill->DelayGenBattleEffect(0.5f, 0.2f, field.All(), chain));

        std::vector<float> applied;
        float last = hero->m_HeroBattleInfo->m_Hp;
        ASSERT_TRUE(RunUntil(
            [&] {
                // A list is noticed by the change in HP between checks. Two lists applied between
                // two checks would look like one, and the count of three below would catch it.
                if (hero->m_HeroBattleInfo->m_Hp != last) {
                    last = hero->m_HeroBattleInfo->m_Hp;
                    applied.push_back(engine::Time::time() - start);
                }
                return run.done();
            },
            1000));
        // One frame in game time: at scale 3 it is 3/64, about 0.047 seconds. The times are only
        // as exact as the frame they fall in, so the tolerance grows with the speed.
        const float frame = scale / 64;
        ASSERT_EQ(applied.size(), 3u) << scale;
        EXPECT_NEAR(applied[0], 0.5f, frame) << scale;
        EXPECT_NEAR(applied[1], 0.7f, frame) << scale;
        EXPECT_NEAR(applied[2], 0.9f, frame) << scale;
        EXPECT_NEAR(engine::Time::time() - start, 1.1f, 2 * frame) << scale;
        EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 700);
    }
}

TEST_F(SkillChainTest, ValuesAreSetFromTheRecordNeverComputed) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // Starting from 500, adding the change of -100 would give 400, so a computed result cannot be
    // mistaken for the recorded 123.
    hero->m_HeroBattleInfo->m_Hp = 500;
    // The change says -100 but the record's new HP is 123: the new HP wins; rage likewise.
    Apply(Chain({{Hp(2, 1, 123, -100), Rage(2, 1, 777, 50)}}));
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 123);
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Rage, 777);
}

TEST_F(SkillChainTest, InstantEffectsTable) {
    // One effect applied to a fresh unit with 1000 HP, with the HP, texts and number of visuals it
    // must leave. A third value of 2 marks the damage as critical and selects another text
    // template. A change of 0 still sets the HP to 990 and plays the visual but shows no text. A
    // block carries no values, leaves the HP alone and shows its template with no words.
    struct Case {
        const char* name;
        HeroBattleEffect effect;
        float hp;  // after
        std::vector<std::string> texts;
        size_t visuals;
    } cases[] = {
        {"damage", Hp(2, 1, 700, -300), 700, {"TextHpLost:-300"}, 0},
        {"critical damage", HeroBattleEffect(2, 1, 3, {700, -300, 2}), 700, {"TextHpCrit:-300"}, 0},
        {"heal", Hp(2, 1, 1250, 250), 1250, {"TextHpBuff:250"}, 1},
        {"no change", Hp(2, 1, 990, 0), 990, {}, 1},
        {"block",
         HeroBattleEffect(2, 1, HeroBattleEffect::EFFECT_BLOCK_ATTACK, {}),
         1000,
         {"TextHpBlock:"},
         0},
    };
    for (const Case& c : cases) {
        // The unit and the recorded texts of the case before are dropped, so slot 1 resolves to
        // the new unit and the texts belong to this case.
        field.arena->m_LstAllHeroScript.clear();
        requested.clear();
        BattleHero* hero = field.AddHero(2, 1, {3, 0});
        hero->SetLayerOrder(10);
        Apply(Chain({{c.effect}}));
        EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, c.hp) << c.name;
        // Counted before the longer wait below, because by then the visual has gone back.
        EXPECT_EQ(SpineEffectsInUse().size(), c.visuals) << c.name;
        RunFor(0.6f);  // past the texts' stagger on the unit; the visual back in the pool
        std::vector<std::string> texts;
        for (const Shown& s : Texts()) texts.push_back(s.name + ":" + s.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST_F(SkillChainTest, AHealsVisualIsDrawnAtTheUnitsOrderPlusItsOffset) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    hero->SetLayerOrder(10);
    Apply(Chain({{Hp(2, 1, 1250, 250)}}));
    auto effects = SpineEffectsInUse();
    ASSERT_EQ(effects.size(), 1u);
    // The unit's order is 10 and the visual adds 1000, so it is drawn above the unit itself.
    EXPECT_EQ(effects[0]->GetLayerOrder(), 10 + 1000);
    // Faced against the unit (team 2 faces RIGHT) and placed on it.
    EXPECT_EQ(effects[0]->GetFacingDirection(), GameDirection::LEFT);
    EXPECT_NEAR(effects[0]->GetPosition().x, 3, 1e-5f);
}

TEST_F(SkillChainTest, DeathThenBodyEffectsAreRefused) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // The killing blow and effect 62 are in separate lists, so the unit is already dead when the
    // second arrives. That effect is refused with a log entry and adds neither a text nor a
    // freeze; the single text is the damage.
    Apply(Chain({{Hp(2, 1, 0, -1000)}, {HeroBattleEffect(2, 1, 62, {})}}));
    RunFor(0.3f);
    EXPECT_TRUE(hero->m_Death);
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(log.Contains("----- Hero DEATH: Cannot add battle effect"));
    EXPECT_FALSE(hero->IsBodyFreezeByEffect());
}

TEST_F(SkillChainTest, ReviveClearsDeathAndTakesTheRecordsHp) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    Apply(Chain({{Hp(2, 1, 0, -1000)}}));
    // Asserted first, since a revival means nothing if the unit never died.
    ASSERT_TRUE(hero->m_Death);
    // Forgets the text of the killing blow so that the one text counted below is the revival's.
    requested.clear();
    Apply(Chain({{HeroBattleEffect(2, 1, HeroBattleEffect::EFFECT_REVINE, {420})}}));
    EXPECT_FALSE(hero->m_Death);
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 420);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].name, "TextRevine");
}

TEST_F(SkillChainTest, BodyEffectsAddAndRemoveByTheSignOfTheirId) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // The id itself carries the direction: 50 puts the freeze on and -50 takes the same one off.
    Apply(Chain({{HeroBattleEffect(2, 1, 50, {})}}));
    EXPECT_TRUE(hero->IsBodyFreezeByEffect());
    Apply(Chain({{HeroBattleEffect(2, 1, -50, {})}}));
    EXPECT_FALSE(hero->IsBodyFreezeByEffect());
}

TEST_F(SkillChainTest, TheFirstDamageOnEachUnitIsSplitWithTwoOrMoreEntries) {
    BattleHero* a = field.AddHero(2, 1, {3, 0});
    field.AddHero(2, 2, {3, 1});
    // Two entries divide a damage into two equal pieces shown at delays 0 and 0.1, so -100 becomes
    // twice -50.
    for (float delay : {0.f, 0.1f})
        skill->m_lstDmgSplitInfo.push_back(std::make_shared<DamageSplitInfo>(delay));
    // Unit 1 is hit in both lists and unit 2 only in the second. This separates the first damage
    // on a unit from the first damage of the chain: unit 2 is still split although unit 1 was hit
    // before.
    skill->StartBattleEffect(0, field.All(),
                             Chain({{Hp(2, 1, 900, -100)}, {Hp(2, 1, 700, -200), Hp(2, 2, 500, -500)}}));
    RunFor(1.5f);
    std::vector<std::string> texts;
    for (const Shown& s : Texts()) texts.push_back(s.text);
    // Unit 1: two pieces of -50, then -200 whole; unit 2's first damage in pieces of -250.
    std::sort(texts.begin(), texts.end());
    // The texts are sorted as strings because pieces for two units overlap in time; that is why
    // -200 comes ahead of -50.
    EXPECT_EQ(texts, (std::vector<std::string>{"-200", "-250", "-250", "-50", "-50"}));
    // Splitting concerns the texts only: the HP ends at the recorded 700.
    EXPECT_FLOAT_EQ(a->m_HeroBattleInfo->m_Hp, 700);

    // One entry never splits.
    requested.clear();
    skill->m_lstDmgSplitInfo.resize(1);
    Apply(Chain({{Hp(2, 1, 600, -100)}}));
    RunFor(0.5f);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "-100");
}

TEST_F(SkillChainTest, AMissingUnitIsLoggedAndTheNextEffectApplied) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // There is no unit in slot 4. The effect for it is logged and skipped, and the one after it in
    // the same list still lands.
    Apply(Chain({{Hp(2, 4, 100, -10), Hp(2, 1, 600, -400)}}));
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Invalid hero got effect team/slot: 2/4"));
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 600);
}

TEST_F(SkillChainTest, EffectsOnTheBackedDownAreHeldInOrder) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0}, {std::make_shared<SkillMelee>("Attack", 0)});
    // In this state the unit takes no effects; they wait in its queue instead.
    hero->m_BattleStandingStatus = BattleHero::BATTLE_ON_BACKDOWN;
    Apply(Chain({{Hp(2, 1, 900, -100)}, {Rage(2, 1, 300)}}));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 1000);
    // HP and then rage must wait in the order they came, although they were in different lists.
    // Asserted because the next lines index the queue.
    ASSERT_EQ(hero->m_QueueInstaceBattleEffect.size(), 2u);
    EXPECT_EQ(hero->m_QueueInstaceBattleEffect[0]->m_EffectId, 3);
    EXPECT_EQ(hero->m_QueueInstaceBattleEffect[1]->m_EffectId, 5);
    EXPECT_TRUE(log.Contains("--- Queue instance effect since hero on backdown"));
}

TEST_F(SkillChainTest, TargetVisualsNeedAPool) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // With the pool reference empty the heal still sets the HP to 1100; only the visual is lost,
    // and the error names the skill by its debug label.
    skill->m_PoolBattleObject = {};
    Apply(Chain({{Hp(2, 1, 1100, 100)}}));
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 1100);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "---- ERROR: NULL POOL BATTLE OBJECT (Team:1,Slot:0,Name:Test)"));
}

TEST_F(SkillChainTest, AnUnknownEffectIsLoggedAndTheRestGoesOn) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // The unknown id comes first in the same list, so the HP change behind it shows that the list
    // is not abandoned.
    Apply(Chain({{HeroBattleEffect(2, 1, 9999, {}), Hp(2, 1, 10, -990)}}));
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Unknow battle effect : 9999"));
    EXPECT_FLOAT_EQ(hero->m_HeroBattleInfo->m_Hp, 10);
}

TEST_F(SkillChainTest, WithoutATextLayerEverythingElseHappens) {
    BattleHero* hero = field.AddHero(2, 1, {3, 0});
    // Destroyed at once rather than at the end of the frame, so the text layer is already gone
    // when the chain starts. Death must not depend on the text being shown.
    engine::DestroyImmediate(canvas->sceneObject());
    Apply(Chain({{Hp(2, 1, 0, -1000)}}));
    EXPECT_TRUE(hero->m_Death);
    EXPECT_TRUE(requested.empty());
}

}  // namespace
