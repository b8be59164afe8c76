// The splash: the logo group scaled and faded in over 0.5 s, the login scene loaded 2 s after the start
// whatever the frame rate (the frame after it at a quick start); the client's sorting layers in drawing
// order.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SortingLayers.h"
#include "engine/testing/UiTesting.h"
#include "startup/ClientSortingLayers.h"
#include "startup/SplashScene.h"
#include "startup/StartupPace.h"

namespace {

class SplashSceneTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SplashScene::RegisterScene();
        engine::SceneManager::Register("LoginScene",
                                       [](engine::SceneBuilder& b) { b.CreateUi("LoginMarker"); });
        engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
        RunFrames(1, kDt);
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    float LogoScale() const { return Find("Canvas/GroupLogo")->transform()->localScale().x; }
    float LogoAlpha() const { return Find("Canvas/GroupLogo/ImageLogo")->Get<engine::Image>()->color().a; }

    float kDt = 1.0f / 64;
};

TEST_F(SplashSceneTest, LogoStartsHiddenAndReachesFullScaleAndAlphaAfterHalfASecond) {
    RunFrames(1, kDt);  // the scene's Start
    EXPECT_EQ(Active(), SplashScene::SCENE_NAME);
    EXPECT_LT(LogoScale(), 0.2f);
    EXPECT_LT(LogoAlpha(), 0.2f);
    RunFor(0.6f, kDt);
    EXPECT_FLOAT_EQ(LogoScale(), 1.0f);
    EXPECT_FLOAT_EQ(LogoAlpha(), 1.0f);
    EXPECT_EQ(Active(), SplashScene::SCENE_NAME);
}

TEST_F(SplashSceneTest, LoginSceneLoadsTwoSecondsAfterTheStartAtAnyFrameRate) {
    for (float dt : {1.0f / 64, 1.0f / 16}) {
        SCOPED_TRACE(dt);
        engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
        RunFrames(2, dt);
        RunFor(1.8f, dt);
        EXPECT_EQ(Active(), SplashScene::SCENE_NAME);
        RunFor(0.4f, dt);
        EXPECT_EQ(Active(), "LoginScene");
        EXPECT_NE(Find("LoginMarker"), nullptr);
    }
}

// The test harness's quick start: the login scene loads the frame after the splash's Start.
TEST_F(SplashSceneTest, AQuickStartLoadsTheLoginSceneTheFrameAfterTheStart) {
    StartupPace::SetQuick(true);
    engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
    RunFrames(2, kDt);  // the load, then the scene's Start
    EXPECT_EQ(Active(), SplashScene::SCENE_NAME);
    RunFrames(1, kDt);
    EXPECT_EQ(Active(), "LoginScene");
}

TEST(ClientSortingLayersTest, DefinedInDrawingOrderWithTheTopMostLast) {
    ClientSortingLayers::Define();
    const auto& names = engine::SortingLayers::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Default");
    EXPECT_EQ(names.back(), "CanvasTopMost");
    EXPECT_LT(engine::SortingLayers::IndexOf("Character"), engine::SortingLayers::IndexOf("Canvas"));
    EXPECT_LT(engine::SortingLayers::IndexOf("Canvas"), engine::SortingLayers::IndexOf("CanvasExpend"));
    EXPECT_LT(engine::SortingLayers::IndexOf("CanvasExpend"), engine::SortingLayers::IndexOf("BeyondCanvas"));
    EXPECT_LT(engine::SortingLayers::IndexOf("BeyondCanvas"),
              engine::SortingLayers::IndexOf("CanvasTopMost"));
    engine::SortingLayers::Reset();
}

}  // namespace
