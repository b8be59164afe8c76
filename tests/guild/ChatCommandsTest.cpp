// The chat's developer commands as one table read in both builds: with the developer commands each of
// the eleven acts (a setting, a toast, the console); without them every "kv_" text is only swallowed.
// Capitals and blanks around a command do not matter; ordinary text is never taken.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/testing/EngineFixture.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/KvConsole.h"
#include "guild/chat/ChatCommands.h"

namespace {

using ChatCommands::Command;

class ChatCommandsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Toast::RegisterTemplate();
        KvConsole::RegisterTemplate();
    }
    // Every setting a command may touch, as one text.
    static std::string Settings() {
        return SettingManager::GetCp() + "|" + std::to_string(SettingManager::LoadIntValue(SettingManager::KEY_BOX_DOMAIN, -1)) +
               "|" + std::to_string(SettingManager::LoadIntValue(SettingManager::KEY_DEBUG_CAT_LOAD, -1)) + "|" +
               std::to_string(SettingManager::LoadIntValue(SettingManager::KEY_LOGIN_ID_ENABLE, -1));
    }
};

struct Row {
    const char* input;
    Command command;       // with the developer commands
    const char* toast;     // with the developer commands; "" none
    const char* settings;  // after it ran with the developer commands (cp|domain|cat|login-id)
};

// Starting settings: channel code "fk", the three switches unset (-1).
constexpr Row kRows[] = {
    {"kv_quivermolt", Command::OpenBattleTestSettings, "", "fk|-1|-1|-1"},
    {"kv_limbeq", Command::ShowCp, "CP:fk", "fk|-1|-1|-1"},
    {"kv_drofanuwi", Command::SaveTestCp, "Cp updated", "test|-1|-1|-1"},
    {"kv_bexolurat", Command::SaveDefaultCp, "Cp updated", "fk|-1|-1|-1"},
    {"kv_pindlecraw", Command::ShowBoxDomain, "Box Domain visible", "fk|1|-1|-1"},
    {"kv_frostulmep", Command::HideBoxDomain, "Box Domain hide", "fk|0|-1|-1"},
    {"kv_plomb_fiz_ax", Command::CatDebugOn, "Cat loading debug on", "fk|-1|1|-1"},
    {"kv_plomb_fiz_yep", Command::CatDebugOff, "Cat loading debug off", "fk|-1|0|-1"},
    {"kv_trame_up", Command::LoginByIdOn, "Login by id on", "fk|-1|-1|1"},
    {"kv_trame_yep", Command::LoginByIdOff, "Login by id off", "fk|-1|-1|0"},
    {"kv_quarnidelph", Command::TurnOnConsole, "", "fk|-1|-1|-1"},
    // Capitals and blanks.
    {"  KV_Pindlecraw\t", Command::ShowBoxDomain, "Box Domain visible", "fk|1|-1|-1"},
    {" Kv_LIMBEQ ", Command::ShowCp, "CP:fk", "fk|-1|-1|-1"},
    // Other "kv_" texts: swallowed in both builds.
    {"kv_", Command::Swallowed, "", "fk|-1|-1|-1"},
    {"kv_hello world", Command::Swallowed, "", "fk|-1|-1|-1"},
    {"kv_limbeq please", Command::Swallowed, "", "fk|-1|-1|-1"},
    {" KV_unknown", Command::Swallowed, "", "fk|-1|-1|-1"},
    // Ordinary text.
    {"hello", Command::None, "", "fk|-1|-1|-1"},
    {"say kv_limbeq", Command::None, "", "fk|-1|-1|-1"},
    {"kv limbeq", Command::None, "", "fk|-1|-1|-1"},
    {"", Command::None, "", "fk|-1|-1|-1"},
};

TEST_F(ChatCommandsTest, EachTextInBothBuilds) {
    for (const bool dev : {true, false}) {
        for (const Row& row : kRows) {
            engine::SettingsStore::Current().DeleteAll();
            const std::string label = std::string(dev ? "dev: " : "release: ") + "\"" + row.input + "\"";
            const Command expected =
                dev || row.command == Command::None ? row.command : Command::Swallowed;
            EXPECT_EQ(ChatCommands::Match(row.input, dev), expected) << label;

            const int toasts = Toast::ShownCount();
            log.Clear();
            const bool taken = ChatCommands::Handle(row.input, dev);
            RunFrames(1);
            EXPECT_EQ(taken, row.command != Command::None) << label;
            const bool acts = dev && std::string(row.toast) != "";
            EXPECT_EQ(Toast::ShownCount(), toasts + (acts ? 1 : 0)) << label;
            if (acts) {
                EXPECT_EQ(Toast::LastText(), row.toast) << label;
            }
            EXPECT_EQ(Settings(), dev ? row.settings : "fk|-1|-1|-1") << label;
            const bool console = engine::SceneObject::Find(KvConsole::kObjectName) != nullptr;
            EXPECT_EQ(console, dev && row.command == Command::TurnOnConsole) << label;
            if (auto* go = engine::SceneObject::Find(KvConsole::kObjectName)) engine::DestroyImmediate(go);
            EXPECT_EQ(log.Contains(engine::LogType::Warning, "the battle test settings are not built"),
                      dev && row.command == Command::OpenBattleTestSettings)
                << label;
            // A swallowed text leaves one line that does not repeat it.
            if (expected == Command::Swallowed) {
                EXPECT_TRUE(log.Contains(engine::LogType::Info, "---- Chat: a command text was not sent")) << label;
                for (const auto& line : log.Lines()) {
                    if (std::string(row.input).size() > 3) {
                        EXPECT_EQ(line.text.find(row.input), std::string::npos) << label;
                    }
                }
            }
        }
    }
}

}  // namespace
