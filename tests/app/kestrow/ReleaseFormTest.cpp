// The program's start-up without the developer tools (the form a player gets): no tool scene is
// registered, no developer hook is filled (no editor binds to battle units), the login screen has no
// battle-test control and the chat's battle-settings command opens nothing, even where the developer commands
// are on.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/DevHooks.h"
#include "guild/chat/ChatCommands.h"
#include "kestrow/Startup.h"
#include "tools/PopupTestBattleSettings.h"

namespace {

class ReleaseFormTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        kestrow::StartClient({});
    }
};

TEST_F(ReleaseFormTest, NoToolSceneIsRegistered) {
    for (const char* scene :
         {"BattleTest", "BattleTestV2", "LiveStream", "BattleLog", "EquipScene", "TestScene"})
        EXPECT_FALSE(engine::SceneManager::IsRegistered(scene)) << scene;
}

TEST_F(ReleaseFormTest, NoDeveloperHookIsFilled) {
    const DevHooks& hooks = DevHooks::Get();
    EXPECT_FALSE(hooks.openBattleTest);
    EXPECT_FALSE(hooks.openBattleTestSettings);
    EXPECT_FALSE(hooks.showBattleRecords);
    EXPECT_FALSE(hooks.bindHeroEditor) << "no editor on battle units";
}

TEST_F(ReleaseFormTest, TheBattleSettingsCommandOpensNothing) {
    for (bool devCommands : {false, true}) {
        EXPECT_TRUE(ChatCommands::Handle("kv_quivermolt", devCommands)) << "kept out of the chat";
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupTestBattleSettings>(), nullptr) << devCommands;
    }
}

TEST_F(ReleaseFormTest, TheLoginScreenHasNoBattleTestControl) {
    engine::SceneManager::LoadScene("LoginScene");
    RunFrames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "LoginScene");
    EXPECT_NE(Find("Canvas/ButtonInfo"), nullptr) << "the corner buttons are there";
    EXPECT_EQ(Find("Canvas/ButtonBattleTest"), nullptr);
}

}  // namespace
