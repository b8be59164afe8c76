// The program's start-up without the developer tools (the form a player gets): no tool scene is
// registered, no developer hook is filled (no editor binds to battle units), the login screen has no
// battle-test control and the chat's battle-settings command opens nothing, even where the developer commands
// are on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/DevHooks.h"
#include "guild/chat/ChatCommands.h"
#include "kestrow/Startup.h"
#include "tools/DevTools.h"
#include "tools/PopupTestBattleSettings.h"

namespace {

namespace fs = std::filesystem;

class ReleaseFormTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        kestrow::StartClient({});
    }
};

// The own scene names of the tools' classes ("kSceneName = ...", "kSceneNameV1 = ...") in src/tools.
std::set<std::string> SceneNamesOfTheTools() {
    static const std::regex kName(R"re(\bkSceneName\w*\s*=\s*"(\w+)")re");
    std::set<std::string> names;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(KESTROW_DATA_DIR) / ".." / "src" / "tools")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), kName), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

TEST_F(ReleaseFormTest, NoToolSceneIsRegistered) {
    const std::set<std::string> names = SceneNamesOfTheTools();
    for (const std::string& name : names)
        EXPECT_FALSE(engine::SceneManager::IsRegistered(name)) << name << " is there without the tools";
    // The scan finds the tools' scenes: their own registration brings every one of them.
    DevTools::Register();
    for (const char* scene :
         {"BattleTest", "BattleTestV2", "LiveStream", "BattleLog", "EquipScene", "TestScene", "ToolGenImage",
          "CatPosePrint", "TestTeleport", "ToolBattle", "ToolBattleV2"}) {
        EXPECT_TRUE(names.count(scene)) << scene << " was not found as a tool scene";
        EXPECT_TRUE(engine::SceneManager::IsRegistered(scene)) << scene;
    }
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
