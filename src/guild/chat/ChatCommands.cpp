/*
 * Turns a line typed in the chat into a developer command or leaves it as ordinary text. Match
 * normalises the input, tests the prefix, then the build flag, then looks the word up in
 * kCommands; Handle sends the result to Run and tells the caller whether to hold the text back.
 * Run looks in the kSwitches table first and falls to its switch for commands that need code of
 * their own.
 */
#include "guild/chat/ChatCommands.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Debug.h"
#include "frame/base/DevHooks.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/KvConsole.h"
#include "startup/LoginDevSwitches.h"

namespace ChatCommands {

namespace {

struct Entry {
    const char* word;
    Command command;
};

// The words must be written in lower case and begin with kPrefix, since Match lower-cases the
// input and turns away other text before it searches here.
constexpr std::array kCommands = {
    Entry{"kv_quivermolt", Command::OpenBattleTestSettings},
    Entry{"kv_limbeq", Command::ShowCp},
    Entry{"kv_drofanuwi", Command::SaveTestCp},
    Entry{"kv_bexolurat", Command::SaveDefaultCp},
    Entry{"kv_pindlecraw", Command::ShowBoxDomain},
    Entry{"kv_frostulmep", Command::HideBoxDomain},
    Entry{"kv_plomb_fiz_ax", Command::CatDebugOn},
    Entry{"kv_plomb_fiz_yep", Command::CatDebugOff},
    Entry{"kv_trame_up", Command::LoginByIdOn},
    Entry{"kv_trame_yep", Command::LoginByIdOff},
    Entry{"kv_quarnidelph", Command::TurnOnConsole},
};

// An int setting written and saved at once, then its toast.
struct Switch {
    Command command;
    const char* key;
    int value;
    const char* toast;
};

// Commands come in pairs that write 1 or 0 to one key. A new on/off setting needs a row here and a
// word in kCommands, but no case in Run.
constexpr std::array kSwitches = {
    Switch{Command::ShowBoxDomain, SettingManager::KEY_BOX_DOMAIN, 1, "Box Domain visible"},
    Switch{Command::HideBoxDomain, SettingManager::KEY_BOX_DOMAIN, 0, "Box Domain hide"},
    Switch{Command::CatDebugOn, SettingManager::KEY_DEBUG_CAT_LOAD, 1, "Cat loading debug on"},
    Switch{Command::CatDebugOff, SettingManager::KEY_DEBUG_CAT_LOAD, 0, "Cat loading debug off"},
    Switch{Command::LoginByIdOn, SettingManager::KEY_LOGIN_ID_ENABLE, 1, "Login by id on"},
    Switch{Command::LoginByIdOff, SettingManager::KEY_LOGIN_ID_ENABLE, 0, "Login by id off"},
};

std::string Normalised(std::string_view input) {
    // The unsigned char casts matter: std::isspace and std::tolower are undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
    while (!input.empty() && blank(static_cast<unsigned char>(input.front()))) input.remove_prefix(1);
    while (!input.empty() && blank(static_cast<unsigned char>(input.back()))) input.remove_suffix(1);
    std::string text(input);
    // Lower-cases ASCII alone, so the bytes of multi-byte UTF-8 characters stay as they are. For
    // example "  KV_Limbeq " becomes "kv_limbeq".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) {
        return static_cast<char>(ch < 0x80 ? std::tolower(ch) : ch);
    });
    return text;
}

void Run(Command command) {
    // A command found in the table returns here, so it never reaches the switch below.
    for (const Switch& s : kSwitches)
        if (s.command == command) {
            SettingManager::SaveIntValue(s.key, s.value);
            Toast::ShowToast(s.toast);
            return;
        }
    switch (command) {
        case Command::OpenBattleTestSettings:
            // Only a build with the developer tools fills the hook.
            if (DevHooks::Get().openBattleTestSettings)
                DevHooks::Get().openBattleTestSettings();
            else
                engine::Debug::LogWarning("---- Chat command: the battle test settings are not built");
            break;
        case Command::ShowCp:
            Toast::ShowToast("CP:" + Utils::GetCp());
            break;
        case Command::SaveTestCp:
            SettingManager::SaveCp(kTestCp);
            Toast::ShowToast("Cp updated");
            break;
        case Command::SaveDefaultCp:
            SettingManager::SaveCp(kDefaultCp);
            Toast::ShowToast("Cp updated");
            break;
        case Command::TurnOnConsole:
            KvConsole::TurnOn();
            break;
        // Covers the table's commands, handled above, and None and Swallowed, which Handle filters
        // out before calling.
        default:
            break;
    }
}

}  // namespace

// The prefix is tested before the build flag, so ordinary or empty text gives None in every build.
// The word must equal the whole trimmed text: "kv_limbeq" gives ShowCp, while "kv_limbeq now"
// gives Swallowed.
Command Match(std::string_view input, bool devCommands) {
    const std::string text = Normalised(input);
    if (!text.starts_with(kPrefix)) return Command::None;
    if (!devCommands) return Command::Swallowed;
    for (const Entry& e : kCommands)
        if (text == e.word) return e.command;
    return Command::Swallowed;
}

// The result depends on the prefix and not on success: an unknown "kv_" word also returns true and
// stays out of the chat.
bool Handle(std::string_view input, bool devCommands) {
    const Command command = Match(input, devCommands);
    if (command == Command::None) return false;
    if (command == Command::Swallowed)
        engine::Debug::Log("---- Chat: a command text was not sent");
    else
        Run(command);
    return true;
}

bool DevCommandsBuilt() { return LoginDevSwitches::Enabled(); }

}  // namespace ChatCommands
