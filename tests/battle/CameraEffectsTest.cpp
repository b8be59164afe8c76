/*
 * Steps the camera's timed effects with chosen frame times and checks where the camera, its parent
 * objects and the material end up. The value runners come first, then the delay and total handling
 * of the shared controller base, then following, zooming and shaking, which are driven through
 * that base. Many tests call Ticks by hand to control the step sums; the battle speed test hangs
 * the controllers on scene behaviours and lets the engine's scaled clock drive them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/camera/CameraFollowingController.h"
#include "battle/camera/CameraRig.h"
#include "battle/camera/CameraShakingController.h"
#include "battle/camera/TimeMonoShader.h"
#include "battle/camera/VFXEffectController.h"
#include "battle/camera/ValueRunner.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Advances one controller by the frame's scaled time, as the battle camera does.
class ControllerTicker : public engine::Behaviour {
public:
    // Not owned: the controllers are locals of a test, so a ticker must be gone before its
    // controller goes out of scope. With none set, Update does nothing.
    VFXEffectController* controller = nullptr;
    void Update() override {
        if (controller) controller->Ticks(engine::Time::deltaTime());
    }
};

class CountingController : public VFXEffectController {
public:
    using VFXEffectController::VFXEffectController;
    int executed = 0;
    std::vector<float> updates;
    void Execute() override { ++executed; }
    void UpdateEffectExecution(float deltaTime) override { updates.push_back(deltaTime); }
};

// Nests the camera in the shaking object and that one in the translate object. Following moves the
// outer one and shaking the inner one, so both effects can run together without overwriting each
// other's position.
class CameraEffectsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneObject* translate = SceneObject::Create("CameraTranslate");
        SceneObject* shaking = SceneObject::Create("CameraShaking", translate);
        camera = SceneObject::Create("MainCamera", shaking)->Add<engine::Camera>();
        camera->SetOrthographicSize(4);
        shaking->transform()->SetLocalPosition(kRest);
        rig = {camera, translate, shaking};
    }

    Vec3 ShakePosition() const { return rig.m_GoShaking->transform()->localPosition(); }
    Vec3 CameraPosition() const { return rig.m_GoTranslate->transform()->localPosition(); }

    static constexpr Vec3 kRest{1, 2, 0};
    engine::Camera* camera = nullptr;
    CameraRig rig;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Steps of 0.4 s on a run from 0 to 10 in 1 s give 4 and 8. The third step stands at 1.2 s, past
// the end, and reports 10 through the finished callback only; the fourth reports nothing.
TEST(ValueRunnerTest, ReportsStepsThenTheExactTargetAndThenStops) {
    ValueRunner runner(0, 10, 1);
    std::vector<float> updates, finished;
    runner.m_RunnerValueUpdateCb = [&](float v) { updates.push_back(v); };
    runner.m_RunnerFinishedCb = [&](float v) { finished.push_back(v); };
    for (int i = 0; i < 4; ++i) runner.Ticks(0.4f);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_NEAR(updates[0], 4, 1e-5);
    EXPECT_NEAR(updates[1], 8, 1e-5);
    EXPECT_EQ(finished, std::vector<float>{10});

    // A reset runs again with the same callbacks; a duration of 0 or less takes 1 s.
    runner.ResetRunner(10, 0, 0);
    // Halfway from 10 to 0 is 5. The second step lands exactly on 1 s and already finishes, and
    // the last update stays 5 because the final value goes to the finished callback alone.
    runner.Ticks(0.5f);
    runner.Ticks(0.5f);
    EXPECT_NEAR(updates.back(), 5, 1e-5);
    EXPECT_EQ(finished, (std::vector<float>{10, 0}));
}

TEST(ValueRunnerTest, VectorRunnerMovesAllComponentsAndEndsOnTheTarget) {
    Vector3Runner runner({0, 0, 0}, {10, -5, 2}, -1);
    std::vector<Vec3> updates, finished;
    runner.m_RunnerValueUpdateCb = [&](Vec3 v) { updates.push_back(v); };
    runner.m_RunnerFinishedCb = [&](Vec3 v) { finished.push_back(v); };
    for (int i = 0; i < 5; ++i) runner.Ticks(0.25f);
    ASSERT_EQ(updates.size(), 3u);
    ExpectNear(updates[0], {2.5f, -1.25f, 0.5f});
    ExpectNear(updates[2], {7.5f, -3.75f, 1.5f});
    ASSERT_EQ(finished.size(), 1u);
    ExpectNear(finished[0], {10, -5, 2}, 0);
}

TEST(VFXEffectControllerTest, StartsInTheFirstStepPastTheDelayAndIsUpdatedInThatStep) {
    CountingController controller(0.5f, 1.5f);
    for (int i = 0; i < 5; ++i) controller.Ticks(0.125f);  // 0.625 s
    EXPECT_EQ(controller.executed, 1);
    EXPECT_EQ(controller.updates.size(), 1u);
    for (int i = 0; i < 7; ++i) controller.Ticks(0.125f);  // 1.5 s: not above the total yet
    EXPECT_FALSE(controller.IsFinished());
    controller.Ticks(0.125f);
    EXPECT_TRUE(controller.IsFinished());
    EXPECT_EQ(controller.updates.size(), 9u);  // the finishing step still updates
    controller.Ticks(0.125f);
    EXPECT_EQ(controller.updates.size(), 9u);
}

TEST(VFXEffectControllerTest, ATotalBelowTheDelayFinishesOneSecondAfterIt) {
    CountingController controller(0.5f, 0.25f);
    // The total of 0.25 s is replaced by 0.5 + 1 = 1.5 s. Reaching it exactly is not enough; the
    // next 0.01 s goes above it.
    controller.Ticks(1.5f);
    EXPECT_FALSE(controller.IsFinished());
    controller.Ticks(0.01f);
    EXPECT_TRUE(controller.IsFinished());
}

// The target is the base size 4 divided by the zoom: 2 gives 2 and 0.5 gives 8. Zero and negative
// zooms keep 4, so nothing is divided by zero. Half of the 0.5 s run gives sizes 3 and 6 for the
// first two.
TEST_F(CameraEffectsTest, ZoomRunsTheSizeToTheBaseSizeOverTheScale) {
    struct Case {
        float zoom;
        float size;
    } cases[] = {{2, 2}, {0, 4}, {-1, 4}, {0.5f, 8}};
    for (const Case& c : cases) {
        camera->SetOrthographicSize(4);
        FollowingCameraInfo info(0, 0.5f, 1);
        info.m_ZoomScale = c.zoom;  // unverified, as a record can hold it
        CameraFollowingController controller(rig, 4, true, nullptr, info);
        EXPECT_FLOAT_EQ(controller.orthographicValueRunTo(), c.size) << c.zoom;
        controller.Ticks(0.25f);
        if (c.size != 4) {
            EXPECT_NEAR(camera->orthographicSize(), 4 + (c.size - 4) * 0.5f, 1e-4) << c.zoom;
        }
        controller.Ticks(0.25f);
        controller.Ticks(0.25f);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.zoom;
        EXPECT_TRUE(controller.IsFinished());
    }
}

TEST_F(CameraEffectsTest, WithoutASubjectTheCameraRunsToTheOffsetMirroredByFacing) {
    for (bool facesRight : {true, false}) {
        rig.m_GoTranslate->transform()->SetLocalPosition({3, 3, 0});
        FollowingCameraInfo info(0, 0.5f, 1);
        info.SetSubjectOffset({1, 0.5f});
        CameraFollowingController controller(rig, 4, facesRight, nullptr, info);
        for (int i = 0; i < 4; ++i) controller.Ticks(0.25f);
        ExpectNear(CameraPosition(), {facesRight ? -1.f : 1.f, 0.5f, 0}, 0);
    }
}

// The gap of 10 shrinks to 0.4 of itself in each step, to 4, 1.6 and 0.64, hence x at 6, 8.4 and
// 9.36. The camera closes in on the subject without being placed on it.
TEST_F(CameraEffectsTest, FollowingClosesSixtyPercentOfTheWayEachStep) {
    SceneObject* subject = SceneObject::Create("Hero");
    subject->transform()->SetPosition({10, 0, 0});
    FollowingCameraInfo info(0, 1, 1);
    CameraFollowingController controller(rig, 4, false, subject, info);
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        controller.Ticks(0.1f);
        xs.push_back(CameraPosition().x);
    }
    EXPECT_NEAR(xs[0], 6, 1e-4);
    EXPECT_NEAR(xs[1], 8.4f, 1e-4);
    EXPECT_NEAR(xs[2], 9.36f, 1e-4);  // 93.6 % of the way
}

TEST_F(CameraEffectsTest, ShakeMovementsAndIntervals) {
    struct Case {
        float duration;
        int count;
        int movements;
        float interval;
    } cases[] = {
        {0.3f, 6, 3, 0.1f}, {0.5f, 1, 2, 0.5f}, {0.4f, 4, 4, 0.1f}, {1, 4, 4, 0.25f}, {0.25f, 5, 3, 0.1f}};
    for (const Case& c : cases) {
        ShakeCameraInfo info(0, c.duration);
        info.m_ShakeCount = c.count;
        CameraShakingController controller(rig, kRest, info);
        controller.Ticks(0.01f);
        EXPECT_EQ(controller.totalShake(), c.movements) << c.duration << " " << c.count;
        EXPECT_FLOAT_EQ(controller.intervalEachShake(), c.interval) << c.duration << " " << c.count;
    }
}

TEST_F(CameraEffectsTest, ShakeAlternatesEquallyOnBothAxesThenReturnsToRest) {
    engine::Random::Script({0.05, 0.1, 0.2});  // the last one is clamped into [0.04, 0.12]
    ShakeCameraInfo info(0, 0.75f);
    info.m_ShakeLevel = 2;
    info.m_ShakeCount = 3;
    CameraShakingController controller(rig, kRest, info);
    std::vector<Vec3> ends;
    for (int i = 0; i < 4; ++i) {
        controller.Ticks(0.25f);
        ends.push_back(ShakePosition());
    }
    EXPECT_FLOAT_EQ(controller.lowerShakeValue(), 0.04f);
    EXPECT_FLOAT_EQ(controller.upperShakeValue(), 0.12f);
    ExpectNear(ends[0], {1.05f, 2.05f, 0});
    ExpectNear(ends[1], {0.9f, 1.9f, 0});
    ExpectNear(ends[2], {1.12f, 2.12f, 0});
    ExpectNear(ends[3], kRest);
    EXPECT_TRUE(controller.IsFinished());
}

// The return to rest is one interval more than the shake lasts: finishing or being replaced
// mid-movement still leaves the object at rest.
TEST_F(CameraEffectsTest, AFinishedOrCancelledShakeLeavesItsObjectAtRest) {
    ShakeCameraInfo info(0, 0.3f);
    info.m_ShakeLevel = 3;
    info.m_ShakeCount = 6;
    CameraShakingController finishing(rig, kRest, info);
    bool wasOff = false;
    while (!finishing.IsFinished()) {
        finishing.Ticks(1.f / 64);
        // The finishing step is left out because it already puts the object back at rest.
        if (!finishing.IsFinished() && std::abs(ShakePosition().x - kRest.x) > 1e-3f) wasOff = true;
    }
    EXPECT_TRUE(wasOff);
    ExpectNear(ShakePosition(), kRest, 0);

    CameraShakingController replaced(rig, kRest, info);
    // Three steps are about 0.047 s, inside the first 0.1 s movement, so the cancel comes while
    // the object is off its rest.
    for (int i = 0; i < 3; ++i) replaced.Ticks(1.f / 64);
    EXPECT_GT(std::abs(ShakePosition().x - kRest.x), 1e-3f);
    replaced.Cancel();
    EXPECT_TRUE(replaced.IsFinished());
    ExpectNear(ShakePosition(), kRest, 0);

    // One cancelled before its delay never moved the object and leaves it alone.
    rig.m_GoShaking->transform()->SetLocalPosition({5, 5, 0});
    // The object stands away from kRest, so a cancel that reset it regardless would be seen; 0.5 s
    // is short of the 1 s delay.
    CameraShakingController waiting(rig, kRest, ShakeCameraInfo(1, 0.3f));
    waiting.Ticks(0.5f);
    waiting.Cancel();
    ExpectNear(ShakePosition(), {5, 5, 0}, 0);
}

TEST_F(CameraEffectsTest, EffectsRunInGameTimeAtEachBattleSpeed) {
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        rig.m_GoShaking->transform()->SetLocalPosition(kRest);
        camera->SetOrthographicSize(4);
        ShakeCameraInfo shake(0.5f, 0.3f);
        shake.m_ShakeCount = 6;
        CameraShakingController shaking(rig, kRest, shake);
        FollowingCameraInfo follow(0.5f, 0.5f, 2);
        CameraFollowingController following(rig, 4, true, nullptr, follow);
        auto* tickers = SceneObject::Create("Tickers");
        tickers->Add<ControllerTicker>()->controller = &shaking;
        tickers->Add<ControllerTicker>()->controller = &following;

        // Counts the checks of the condition. The longer effect, 1.0 s, decides: about 64 frames
        // at speed 1, 32 at speed 2 and 22 at speed 3, with 2 frames of slack.
        int frames = 0;
        ASSERT_TRUE(RunUntil([&] {
            ++frames;
            return shaking.IsFinished() && following.IsFinished();
        }));
        // 0.8 s and 1.0 s of game time: 64 frames a second of real time, the game running scale times faster.
        EXPECT_NEAR(frames - 1, std::ceil(1.0f * 64 / scale), 2) << scale;
        ExpectNear(ShakePosition(), kRest, 0);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 2) << scale;
        // The tickers point at controllers local to this pass; destroying them and running a frame
        // lets go of those pointers before the controllers end.
        engine::Destroy(tickers);
        RunFrames(1);
    }
}

TEST_F(CameraEffectsTest, TimeMonoRunsUpToItsTimeOnEachEnable) {
    auto material = std::make_shared<engine::Material>("Blit");
    SceneObject* holder = SceneObject::Create("Blit");
    holder->SetActive(false);
    auto* shader = holder->Add<TimeMonoShader>();
    shader->timeDone = 0.25f;
    shader->m_Blit = material;
    engine::Time::SetTimeScale(2);
    holder->SetActive(true);
    RunFrames(4);  // 4 x 2/64 = 0.125 s of game time
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeMono").value_or(-1), 0.125f);
    // Frame 8 stands at exactly 0.25 s, which does not stop the run yet; frame 9 does, and its
    // value is still written.
    RunFrames(5);  // 0.28125 passes 0.25: stops and keeps the last value
    EXPECT_FALSE(shader->m_Run);
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeMono").value_or(-1), 0.28125f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeMono").value_or(-1), 0.28125f);
    // Enabling again starts the clock from zero: one frame then shows 2/64 and not 0.3125.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(shader->m_Run);
    RunFrames(1);
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeMono").value_or(-1), 2.f / 64);
}

}  // namespace
