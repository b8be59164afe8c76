/*
 * Checks battle actions one at a time and as a list played by a coroutine. The tests put units on
 * a shared battlefield, perform actions on them and read the outcome from the units, the log or
 * the recorded times. A move or a cast goes on after PerformAction returns, so those tests step
 * the engine in frames of 1/64 second before they look at the result. Durations are measured on
 * the engine's clock, so the tolerances are given in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFieldSupport.h"
#include "battle/actions/BattleAction.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraFollowingController.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillPassive.h"
#include "battle/texts/KillStreakEffect.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using engine::Vec2;

namespace {

using battlefield::Chain;
using battlefield::Hp;

// An action that notes the game time it was performed at.
class Mark : public BattleAction {
public:
    // Inside the initializer the parameter hides the member of the same name, so the reference
    // binds to the caller's vector. That vector must outlive the action.
    Mark(float duration, std::vector<float>& at) : at(at) { m_Duration = duration; }
    void PerformAction() override { at.push_back(engine::Time::time()); }
    std::vector<float>& at;
};

class BattleActionTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        field.Build();
    }
    battlefield::Field field;
};

TEST_F(BattleActionTest, AListTakesItsActionsInOrderEachAfterTheLastOnesDurationAtEachBattleSpeed) {
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        // One frame passes at the new scale before the start times are read.
        RunFrames(1);
        std::vector<float> at;
        // The durations add up to the expected start times: 0, 0.2, 0.2 + 0.02 = 0.22 and 0.22 +
        // 1.3 = 1.52. The last action lasts 0, so the total is 1.52 as well.
        BattleAction::ActionList list{std::make_shared<Mark>(0.2f, at), std::make_shared<Mark>(0.02f, at),
                                      std::make_shared<Mark>(1.3f, at), std::make_shared<Mark>(0, at)};
        EXPECT_NEAR(BattleAction::TotalDuration(list), 1.52f, 1e-5f);
        const float start = engine::Time::time();
        const float realStart = engine::Time::unscaledTime();
        engine::RoutineHandle play = field.scene->StartCoroutine(BattleAction::PlayActions(list));
        // Must be an ASSERT, because the lines below index all four entries.
        ASSERT_TRUE(RunUntil([&] { return at.size() == 4; }, 1000));
        // Game time covered by one frame. A wait can only end on a frame, so each action may add
        // up to a frame of delay and the tolerance grows along the list. At scale 3 a frame is
        // about 0.047 s, longer than the whole 0.02 s action.
        const float frame = scale / 64;
        EXPECT_NEAR(at[0] - start, 0, frame) << scale;
        EXPECT_NEAR(at[1] - start, 0.2f, 2 * frame) << scale;
        EXPECT_NEAR(at[2] - start, 0.22f, 3 * frame) << scale;
        EXPECT_NEAR(at[3] - start, 1.52f, 4 * frame) << scale;
        // The same list in real time shrinks with the battle speed.
        EXPECT_NEAR(engine::Time::unscaledTime() - realStart, 1.52f / scale, 5.0f / 64) << scale;
        RunFrames(2);
        EXPECT_TRUE(play.done());
    }
}

TEST_F(BattleActionTest, AMoveRunsALivingUnitThereAndLeavesADeadOneInPlace) {
    // Both rounds use the same start, target and duration, so the hit points alone decide whether
    // the unit moves.
    for (float hp : {500.f, 0.f}) {
        BattleHero* hero = field.AddHero(1, 0, {-3, 0});
        hero->m_HeroBattleInfo->m_Hp = hp;
        BaMove move(hero, 0.2f, {1, 0.5f});
        move.PerformAction();
        // Longer than the 0.2 s move, so a living unit has arrived by the time its position is
        // read.
        RunFor(0.3f);
        const Vec2 expected = hp > 0 ? Vec2{1, 0.5f} : Vec2{-3, 0};
        EXPECT_NEAR(hero->GetPosition().x, expected.x, 1e-4f) << hp;
        EXPECT_NEAR(hero->GetPosition().y, expected.y, 1e-4f) << hp;
    }
}

TEST_F(BattleActionTest, ACastWithoutAUnitStillAppliesTheChainAfterTheCastDelay) {
    BattleHero* target = field.AddHero(2, 1, {3, 0});
    auto skill = std::make_shared<SkillPassive>();
    skill->m_DelayCastEffect = 0.3f;
    skill->m_DelayBattleEffect = 0.2f;
    // The chain holds one link with one effect, which leaves the target at 250 hit points. That
    // value is what the wait below looks for.
    BaCast cast(nullptr, 0, skill, {target}, field.All(), Chain({{Hp(2, 1, 250, -750)}}));
    const float start = engine::Time::time();
    cast.PerformAction();
    EXPECT_TRUE(log.Contains("------- Has no hero action or skill data empty"));
    ASSERT_TRUE(RunUntil([&] { return target->m_HeroBattleInfo->m_Hp == 250; }, 200));
    // The two delays run one after the other: 0.3 + 0.2 = 0.5 s, with two frames of tolerance.
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 2.0f / 64);
}

TEST_F(BattleActionTest, ACastPlaysItsAnimationAndFollowsWithTheCameraEvenWithoutTargets) {
    // The camera hangs below the shaking object, which hangs below the translating one, so both
    // movements add up on it.
    auto* controller = engine::SceneObject::Create("CameraController")->Add<CameraController>();
    engine::SceneObject* translate = engine::SceneObject::Create("Translate");
    controller->m_GoTranslate = engine::Ref<engine::SceneObject>(translate);
    controller->m_GoShaking =
        engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Shaking", translate));
    controller->m_Camera = engine::Ref<engine::Camera>(
        engine::SceneObject::Create("Camera", controller->m_GoShaking.get())->Add<engine::Camera>());
    field.arena->m_CameraController = engine::Ref<CameraController>(controller);

    BattleHero* hero = field.AddHero(1, 0, {-3, 0});
    auto skill = std::make_shared<SkillMelee>("Damage", 0);
    auto follow = std::make_shared<FollowingCameraInfo>(0, 1, 2);
    // The camera is told to follow the target while the cast has an empty target list. The
    // following entry is still expected, with a null subject.
    follow->m_MasterSubject = CameraMasterObject::HERO_TARGET;
    skill->m_lstFollowingCamInfo.push_back(follow);
    BaCast cast(hero, 0, skill, {}, field.All(), Chain({}));
    cast.PerformAction();
    EXPECT_EQ(battleunits::Track0(*hero), "Damage");
    ASSERT_EQ(controller->_listCamFollowingController.size(), 1u);
    EXPECT_EQ(controller->_listCamFollowingController[0]->m_FollowSubject.get(), nullptr);
}

TEST_F(BattleActionTest, IdleAndDeathActOnTheirUnitAndToleratedWithoutOne) {
    BattleHero* hero = field.AddHero(1, 0, {-3, 0});
    // Starts from another animation, so that "Idling" can only come from the idle action.
    hero->PlayAnimation("Run", true);
    BaIdle(hero, 0.02f).PerformAction();
    EXPECT_EQ(battleunits::Track0(*hero), "Idling");
    BaDie(hero, 2).PerformAction();
    EXPECT_EQ(battleunits::Track0(*hero), "Dead");
    BaIdle(nullptr, 0.02f).PerformAction();
    BaDie(nullptr, 2).PerformAction();
    // Of the three actions without a unit, this one is also expected to report an error.
    BaKillStreak(nullptr, 3, 1.5f).PerformAction();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "--- NULL HERO KILL STREAK"));
}

TEST_F(BattleActionTest, AKillStreakNamesTheCatsWeaponGeneOrElseTheHeroKey) {
    KillStreakEffect::RegisterTemplate();
    engine::SceneObject::CreateUi("Canvas");
    struct Case {
        HeroAnimationType type;
        const char* line;
    } cases[] = {
        {HeroAnimationType::SPINE_MIX_GEN, "------- Hero Key: 7---------- Kill Streak: 3"},
        {HeroAnimationType::SPINE, "------- Hero Key: 1001---------- Kill Streak: 3"},
    };
    // Both keys are set in both rounds, so the logged number shows which one the animation type
    // selected: 7 for SPINE_MIX_GEN, 1001 for SPINE.
    for (const Case& c : cases) {
        BattleHero* hero = field.AddHero(1, 0, {-3, 0});
        hero->m_HeroBattleInfo->m_AnimationType = c.type;
        hero->m_HeroBattleInfo->m_HeroKey = 1001;
        hero->m_HeroBattleInfo->genWeapon = 7;
        BaKillStreak(hero, 3, 1.5f).PerformAction();
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}

}  // namespace
