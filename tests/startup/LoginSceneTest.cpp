// The login scene's own start and buttons: its background at once, the asset panel with its bar
// hidden, the asset manager's hooks into the scene, the clear-downloads confirmation and the
// device-information view.
#include <gtest/gtest.h>

#include <string>

#include "content/AssetBundleManager.h"
#include "content/PanelLoadingAsset.h"
#include "content/PopupConfirmClearAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "startup/BoxServers.h"
#include "startup/DeviceInfoPanel.h"
#include "startup/LoginBackground.h"
#include "startup/LoginScene.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

// Starts the scene with the built-in background template already registered, so the tests see a
// start that finds its background.
class LoginSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        LoginScene::RegisterScene();
        // Must come before LoadScene: the background is loaded as the scene starts, and the first
        // test counts it before any login.
        engine::Templates::Register(LoginBackground::kBuiltInPath,
                                    [](engine::TreeBuilder& b) { b.Name("BackgroundLogin"); });
        // BoxServers keeps state outside the scene, so it is reset before the scene loads and
        // again in TearDown, ahead of the base class's own clean-up.
        BoxServers::Reset();
        engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
        RunFrames(3);
        // A plain pointer taken from the scene's Instance; it owns nothing and holds only as long
        // as this scene stays loaded.
        scene = LoginScene::Instance.get();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        BoxServers::Reset();
        ServerFeedbackFixture::TearDown();
    }
    bool Shows(const char* path) const { return IsActive(path); }

    LoginScene* scene = nullptr;
};

TEST_F(LoginSceneTest, TheSceneStartsWithItsBackgroundAndItsAssetPanelWithoutItsBar) {
    engine::SceneObject* container = Find(std::string("Canvas/") + LoginBackground::kContainerName);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->childCount(), 1) << "the built-in background, before any login";
    EXPECT_FALSE(Shows("Canvas/PanelBlock")) << "the background lifts the start-up blocker";
    ASSERT_TRUE(scene->m_PanelLoadingAsset);
    EXPECT_EQ(PanelLoadingAsset::Instance.get(), scene->m_PanelLoadingAsset.get());
    EXPECT_TRUE(scene->m_PanelLoadingAsset->sceneObject()->activeInHierarchy());
    // Checks the bar's own switch, while the line before checks the panel through its parents.
    // Together they say that the panel is on and only its bar is hidden, so a download can show it
    // later without opening a new panel.
    EXPECT_FALSE(scene->m_PanelLoadingAsset->m_SliderProgress->sceneObject()->activeSelf());
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
}

TEST_F(LoginSceneTest, TheAssetManagerReachesTheSceneThroughItsHooks) {
    const auto& hooks = AssetBundleManager::GetInstance().m_LoginScene;
    // All five hooks must be set before the test calls any of them. Two are called directly below;
    // the way back to the login box is tried through the popup.
    ASSERT_TRUE(hooks.isCurrentScene && hooks.showBoxLogin && hooks.showBoxServers && hooks.loadBackground &&
                hooks.unloadBackground);
    EXPECT_TRUE(hooks.isCurrentScene());
    // The scene starts on its login box. Hiding everything first makes the server box that appears
    // the work of the hook.
    scene->HideAllBox();
    hooks.showBoxServers();
    EXPECT_TRUE(Shows("Canvas/BoxServers"));
    // The clear-downloads confirmation sends the player back to the login box through the scene.
    PopupConfirmClearAsset* popup = PopupConfirmClearAsset::ShowUp();
    ASSERT_NE(popup, nullptr);
    // Gives the relogin something to clear. ForceToReLogin must both change the box and empty the
    // session, so the old one cannot be carried into the next login.
    GameContext::GetIntance().m_Session = "S-1";
    popup->ForceToReLogin();
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
    EXPECT_FALSE(Shows("Canvas/BoxServers"));
    EXPECT_EQ(GameContext::GetIntance().m_Session, "");
}

TEST_F(LoginSceneTest, TheClearAssetButtonOpensTheConfirmation) {
    ASSERT_TRUE(Shows("Canvas/ButtonClearAsset"));
    ASSERT_TRUE(Click("Canvas/ButtonClearAsset"));
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupConfirmClearAsset>(), nullptr);
}

TEST_F(LoginSceneTest, TheInfoButtonShowsTheDeviceInformationUntilItIsClosed) {
    // A static value, set so that the expected text has a known build in brackets and cleared
    // again at the end. The version is read from the constant, so the check still holds when that
    // number changes.
    Constants::BUILD = "b42";
    ASSERT_TRUE(Click("Canvas/ButtonInfo"));
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<DeviceInfoPanel>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneObject()->parent(), nullptr) << "opened at the scene root";
    const std::string text = view->m_TextInfo->text();
    EXPECT_NE(text.find("Version: v" + Constants::VERSION + " (b42)"), std::string::npos) << text;
    EXPECT_NE(text.find("System: "), std::string::npos) << text;
    // The view sits at the root and not under Canvas, so the button's path is built from the
    // view's own path.
    ASSERT_TRUE(Click(view->sceneObject()->path() + "/Content/ButtonClose"));
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<DeviceInfoPanel>(), nullptr);
    Constants::BUILD.clear();
}

TEST_F(LoginSceneTest, WithoutAnyDeviceInformationViewTheInfoButtonLogsTheError) {
    // Drops every registered template, including that of the device view, after the scene is
    // already up. The click handler is then called directly and must log the error and return
    // without opening a view.
    engine::Templates::Reset();
    scene->ButtonInfoClick();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- ERRROR: No LuaDeviceInfo found!"));
    EXPECT_EQ(engine::SceneObject::FindFirst<DeviceInfoPanel>(), nullptr);
}

}  // namespace
