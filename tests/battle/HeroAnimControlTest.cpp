/*
 * Drives a HeroAnimControl on a figure with test clips and checks which clips play, in which order
 * and at what time. The fixture runs the engine one frame at a time and lets a journal sample the
 * animator after each frame, so a test notes the journal's length, acts, steps on and compares
 * what was added since. Returning to idle hangs on the end events that the control puts on its
 * clips, which is why SetUp runs a frame before any test body. The last tests cover the payload
 * those clips' own events carry, first parsed alone and then fired from a playing clip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HeroFigureSupport.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHero.h"
#include "battle/units/HeroAnimControl.h"
#include "engine/SortingGroup.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "startup/ClientSortingLayers.h"

namespace {

using namespace herofigure;
using ::testing::ElementsAre;

class HeroAnimControlTest : public engine::testing::EngineFixture {
protected:
    // The journal needs the control's animator, so it is made after the component is added, and
    // before the first frame so that nothing goes unsampled.
    void SetUp() override {
        EngineFixture::SetUp();
        ClientSortingLayers::Define();
        controller = Controller();
        figure = MakeFigure(controller);
        control = figure->Add<HeroAnimControl>();
        journal.emplace(control->mAnim.get());
        Step(1);  // Start: end events added
    }

    // Sampling after every single frame matters: with several frames per sample, a clip that
    // starts and ends between two samples would be missing from the journal.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            journal->Sample();
        }
    }
    // Counts 64 frames to the second and rounds to the nearest: 1.6 s gives 102.4, plus 0.5 is
    // 102.9, cut to 102 frames.
    void StepFor(float seconds) { Step(static_cast<int>(seconds * 64 + 0.5f)); }

    // Expects an index taken earlier from names.size(). The result is a copy, so later steps do
    // not change it.
    std::vector<std::string> ClipsSince(size_t from) const {
        return {journal->names.begin() + static_cast<long>(from), journal->names.end()};
    }

    std::shared_ptr<engine::AnimatorController> controller;
    engine::SceneObject* figure = nullptr;
    HeroAnimControl* control = nullptr;
    // Optional because a ClipJournal is built from an animator, which exists only once SetUp has
    // made the figure.
    std::optional<ClipJournal> journal;
};

TEST_F(HeroAnimControlTest, EveryClipGetsOneEndEventAndAClipThatHasOneKeepsIt) {
    auto own = std::make_shared<engine::AnimationClip>("Own", 0.5f);
    // Sits at 0.2 s, away from the clip's end at 0.5 s, so that a moved or replaced event would
    // show.
    own->AddEvent({0.2f, "AnimationDone", "Own"});
    auto shared = std::make_shared<engine::AnimatorController>(
        "Shared", std::vector<std::shared_ptr<engine::AnimationClip>>{
                      own, std::make_shared<engine::AnimationClip>("Plain", 0.5f)});
    // Two figures of one template: the second finds the events the first added.
    for (int i = 0; i < 2; ++i) MakeFigure(shared)->Add<HeroAnimControl>();
    // Both controls start in this frame and work on the same clip objects; adding without looking
    // first would leave two end events on each clip.
    RunFrames(1);
    for (const auto& clip : shared->clips()) {
        int ends = 0;
        for (const auto& e : clip->events()) ends += e.function == "AnimationDone";
        EXPECT_EQ(ends, 1) << clip->name();
    }
    const auto& plain = shared->clips()[1]->events();
    ASSERT_EQ(plain.size(), 1u);
    // The added event lies at the clip's full length and carries the clip's name as its text.
    EXPECT_FLOAT_EQ(plain[0].time, 0.5f);
    EXPECT_EQ(plain[0].text, "Plain");
    EXPECT_FLOAT_EQ(own->events()[0].time, 0.2f);
}

TEST_F(HeroAnimControlTest, RunsForwardThroughStartLoopStopThenIdle) {
    const size_t from = journal->names.size();
    control->Run({5, 0}, 1.0f);
    EXPECT_FALSE(control->isBack);
    const float started = engine::Time::time();
    // Long enough for the 1 s run and the stop clip, but short enough that idle does not end and
    // enter the journal a second time.
    StepFor(1.6f);
    EXPECT_THAT(ClipsSince(from), ElementsAre("C_run1_1", "C_run1_2", "C_run1_3", "C_idle"));
    EXPECT_FALSE(control->isMoving);
    // The stop clip comes when the run time is up, the idle when the stop clip has ended.
    const auto& t = journal->times;
    EXPECT_NEAR(t[from + 2] - started, 1.0f, 2.0f / 64);
    EXPECT_NEAR(t[from + 3] - t[from + 2], kRunStop, 2.0f / 64);
}

TEST_F(HeroAnimControlTest, RunToAnEqualOrSmallerXUsesTheBackwardClips) {
    // Zero is the equal case: the figure stands at x 0, and moving only in y counts as backward.
    for (float x : {0.0f, -3.0f}) {
        const size_t from = journal->names.size();
        control->Run({x, 2}, 0.6f);
        EXPECT_TRUE(control->isBack) << x;
        StepFor(1.0f);
        EXPECT_THAT(ClipsSince(from), ElementsAre("C_run2_1", "C_run2_2", "C_run2_3", "C_idle")) << x;
    }
}

TEST_F(HeroAnimControlTest, ARunShorterThanItsStartClipNeverLoops) {
    const size_t from = journal->names.size();
    // The run time is up while the start clip is still in use, so the stop clip follows directly
    // and C_run1_2 is absent.
    control->Run({5, 0}, 0.1f);
    StepFor(0.8f);
    EXPECT_THAT(ClipsSince(from), ElementsAre("C_run1_1", "C_run1_3", "C_idle"));
}

TEST_F(HeroAnimControlTest, IdleRepeatsThroughItsOwnEndAndAOneShotReturnsToIdle) {
    const size_t from = journal->names.size();
    // The figure entered idle when it was made: a looping request lets it go on, and each end restarts it.
    control->PlayAnimationIdle();
    // Two ends of idle fall within 2.5 s, so both entries are restarts, one clip length apart.
    StepFor(2.5f);
    EXPECT_THAT(ClipsSince(from), ElementsAre("C_idle", "C_idle"));
    EXPECT_NEAR(journal->times[from + 1] - journal->times[from], kIdle, 2.0f / 64);
    const size_t hurt = journal->names.size();
    control->PlayAnimation("D_stand_behit1", false);
    StepFor(0.6f);
    EXPECT_THAT(ClipsSince(hurt), ElementsAre("D_stand_behit1", "C_idle"));
}

TEST_F(HeroAnimControlTest, ALoopingRequestLetsThePlayingClipGoOnAndAOneShotRestartsIt) {
    control->PlayAnimation("Skill1", false);
    StepFor(0.5f);
    const float into = control->mAnim->time();
    control->PlayAnimation("Skill1", true);
    EXPECT_FLOAT_EQ(control->mAnim->time(), into);
    control->PlayAnimation("Skill1", false);
    // Read with no frame in between: the restart takes effect inside the call.
    EXPECT_FLOAT_EQ(control->mAnim->time(), 0);
}

TEST_F(HeroAnimControlTest, TheDeadPoseHolds) {
    control->PlayAnimationDead();
    StepFor(1.5f);
    EXPECT_EQ(control->mAnim->currentClip()->name(), "C_dead");
    EXPECT_EQ(control->GetCurrentAnimation(), "C_dead");
}

TEST_F(HeroAnimControlTest, AfterTheUnitsHpReachesZeroAHurtDoesNotBringIdleBack) {
    auto* hero = engine::SceneObject::Create("Hero")->Add<BattleHero>();
    hero->m_HeroBattleInfo = std::make_shared<HeroBattleInfo>();
    control->m_BattleHero = engine::Ref<BattleHero>(hero);
    // The control reaches the HP through its unit's battle info when the hurt clip ends; at 0 it
    // leaves the clip as it is.
    hero->m_HeroBattleInfo->m_Hp = 0;
    control->PlayAnimation("D_stand_behit1", false);
    // Well past the 0.6 s after which the same clip has given way to idle for a living unit.
    StepFor(1.0f);
    EXPECT_EQ(control->mAnim->currentClip()->name(), "D_stand_behit1");
    // Alive again: the next end brings idle.
    hero->m_HeroBattleInfo->m_Hp = 10;
    control->PlayAnimation("D_stand_behit1", false);
    StepFor(0.6f);
    EXPECT_EQ(control->mAnim->currentClip()->name(), "C_idle");
}

TEST_F(HeroAnimControlTest, AnUnknownClipBecomesTheCurrentNameButChangesNoClip) {
    control->PlayAnimationIdle();
    control->PlayAnimation("NoSuchClip", true);
    // The name asked for and the clip really playing can differ, so GetCurrentAnimation does not
    // prove that a clip exists.
    EXPECT_EQ(control->GetCurrentAnimation(), "NoSuchClip");
    EXPECT_EQ(control->mAnim->currentClip()->name(), "C_idle");
    EXPECT_EQ(control->GetAnimationClip("NoSuchClip"), nullptr);
    ASSERT_NE(control->GetAnimationClip("Skill1"), nullptr);
    EXPECT_FLOAT_EQ(control->GetAnimationClip("Skill1")->length(), kSkill);
}

TEST_F(HeroAnimControlTest, TheFigureSortsAsOneGroupOnTheCharacterLayer) {
    auto* group = figure->Get<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sortingLayer(), "Character");
    control->SetOrderInLayer(301);
    EXPECT_EQ(group->sortingOrder(), 301);
}

// A missing field reads as its default, but a field of the wrong type, or a root that is no
// object, refuses the whole record.
TEST(EventDataTest, ReadsItsRecordAndRefusesWhatIsNotOne) {
    struct Case {
        const char* text;
        bool reads;
        bool hit;
        std::vector<int> majorHits;
    };
    const Case cases[] = {
        {R"({"Hit":true,"MajorHits":[1,3]})", true, true, {1, 3}},
        {R"({"MajorHits":[]})", true, false, {}},
        {R"({"Hit":"yes"})", false, false, {}},
        {"not json", false, false, {}},
        {"[1,2]", false, false, {}},
        {"", false, false, {}},
    };
    for (const Case& c : cases) {
        auto data = EventData::CreateFromJSON(c.text);
        ASSERT_EQ(data.has_value(), c.reads) << c.text;
        // A refused record is an empty optional and must not be dereferenced below.
        if (!data) continue;
        EXPECT_EQ(data->Hit, c.hit) << c.text;
        EXPECT_EQ(data->MajorHits, c.majorHits) << c.text;
    }
}

TEST_F(HeroAnimControlTest, AnEventWithAPayloadThatDoesNotReadIsIgnored) {
    // The index depends on the order in which Controller() lists its clips. The broken event comes
    // first, so the good one at 0.2 s has to be handled after it.
    controller->clips()[9]->AddEvent({0.1f, "_Event", "{broken"});
    controller->clips()[9]->AddEvent({0.2f, "_Event", R"({"Hit":true})"});
    control->PlayAnimation("Skill1", false);
    StepFor(0.5f);
    EXPECT_EQ(control->mAnim->currentClip()->name(), "Skill1");
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "_Event"));
    EXPECT_FALSE(log.Contains(engine::LogType::Exception, ""));
}

}  // namespace
