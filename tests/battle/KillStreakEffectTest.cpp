/*
 * Drives KillStreakEffect from ShowUp through PlayStreak to its own removal, in a scene with one
 * orthographic camera and a registered label skeleton. ShowUp needs a canvas and gives null
 * without one; a banner once made follows its unit frame by frame. Label choice is read from the
 * log, placement from the banner's anchored position, and lifetime from scaled game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/FakeTextUnit.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/KillStreakEffect.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

using engine::SceneObject;

namespace {

class KillStreakEffectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The screen and camera sizes fix the numbers of the placement test: the camera sees 5
        // world units up and 5 * 1920 / 1080 = 8.89 sideways, which map to 320 and 568.89 canvas
        // units.
        engine::Screen::Set(1920, 1080);
        auto* camera = SceneObject::Create("MainCamera")->Add<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetIsMain(true);
        // The label skeleton as content gives it: one animation per label.
        engine::Resources::Register<engine::SkeletonData>(
            std::string(KillStreakEffect::PATH_SPINE_STREAK) + "_SkeletonData",
            engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}], "animations": [
                {"name": "1", "duration": 1}, {"name": "2", "duration": 1}, {"name": "3", "duration": 1},
                {"name": "4", "duration": 1}, {"name": "5", "duration": 1}, {"name": "6", "duration": 1}]})",
                                       "KillStreak"));
        KillStreakEffect::RegisterTemplate();
    }
    // Kept out of SetUp so that one test can run without a canvas.
    void MakeCanvas() { SceneObject::CreateUi("Canvas"); }
};

TEST_F(KillStreakEffectTest, TheLabelNamesStreaksTwoToSixAndOneOtherwise) {
    MakeCanvas();
    struct Case {
        int streak;
        const char* label;
    } cases[] = {{2, "2"}, {4, "4"}, {6, "6"}, {7, "1"}, {1, "1"}, {0, "1"}};
    for (const Case& c : cases) {
        KillStreakEffect* banner = KillStreakEffect::ShowUp(std::make_shared<FakeUnit>(1, 0));
        ASSERT_NE(banner, nullptr);
        banner->PlayStreak(1001, c.streak);
        EXPECT_TRUE(log.Contains(std::string("------- Hero Key: 1001---------- Kill Streak: ") + c.label))
            << c.streak;
        // Several cases expect the label "1", so a line left from an earlier case would satisfy
        // the next one.
        log.Clear();
    }
}

TEST_F(KillStreakEffectTest, WithoutACanvasNothingIsMade) {
    EXPECT_EQ(KillStreakEffect::ShowUp(std::make_shared<FakeUnit>(1, 0)), nullptr);
    EXPECT_EQ(SceneObject::Find("KillStreakEffect"), nullptr);
}

TEST_F(KillStreakEffectTest, TheBannerRidesOnTheUnitsHealthBarPoint) {
    MakeCanvas();
    auto unit = std::make_shared<FakeUnit>(2, 1);
    unit->position = {0, 1.5f, 0};  // bar point at y 2.5: 160 canvas units up
    KillStreakEffect* banner = KillStreakEffect::ShowUp(unit);
    ASSERT_NE(banner, nullptr);
    EXPECT_NEAR(banner->transform()->anchoredPosition().y, 160, 0.05f);
    banner->PlayStreak(1001, 3);
    // The bar point lies 1 above the unit: y -1 gives 0, and x at the right screen edge gives
    // 568.89. The frame that follows lets the banner catch up with the move.
    unit->position = {5 * 1920.f / 1080, -1, 0};
    RunFrames(1);
    EXPECT_NEAR(banner->transform()->anchoredPosition().x, 568.89f, 0.05f);
    EXPECT_NEAR(banner->transform()->anchoredPosition().y, 0, 0.05f);
}

TEST_F(KillStreakEffectTest, TheBannerGoesAfterAboutOnePointFourGameSeconds) {
    MakeCanvas();
    for (float scale : {1.f, 2.f, 3.f}) {
        engine::Time::SetTimeScale(scale);
        KillStreakEffect* banner = KillStreakEffect::ShowUp(std::make_shared<FakeUnit>(1, 0));
        ASSERT_NE(banner, nullptr);
        // The banner destroys its own object, so the wait watches a Ref, which turns false then,
        // where a raw pointer would dangle.
        engine::Ref<SceneObject> go = banner->sceneObject();
        banner->PlayStreak(1001, 2);
        float start = engine::Time::time();
        ASSERT_TRUE(RunUntil([&] { return !go; }, 1000));
        float lived = engine::Time::time() - start;
        EXPECT_GT(lived, 1.2f + 1e-3f) << scale;
        EXPECT_LT(lived, KillStreakEffect::EFFECT_DURATION) << scale;
    }
    // The template wires every part (the error left is the missing hero model).
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

}  // namespace
