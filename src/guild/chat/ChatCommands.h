#pragma once
// The chat input's developer commands: "kv_" and a word, compared with the input after trimming and
// lower-casing. They switch login and loading switches that exist only in developer builds, so only such
// a build acts on them; in every build any text that begins with "kv_" is kept out of the chat.
#include <string>
#include <string_view>

namespace ChatCommands {

enum class Command {
    None,      // ordinary text, to be sent
    Swallowed, // begins with "kv_" but is acted on by nothing: not sent, no effect
    OpenBattleTestSettings,
    ShowCp,
    SaveTestCp,
    SaveDefaultCp,
    ShowBoxDomain,
    HideBoxDomain,
    CatDebugOn,
    CatDebugOff,
    LoginByIdOn,
    LoginByIdOff,
    TurnOnConsole,
};

inline constexpr const char* kPrefix = "kv_";
// The channel codes the two channel commands store (the login's distribution code).
inline constexpr const char* kTestCp = "test";
inline constexpr const char* kDefaultCp = "fk";

// What the input means. devCommands: this build has the developer commands; without them every "kv_"
// text is Swallowed.
Command Match(std::string_view input, bool devCommands);

// Matches the input and, for a developer command of a build that has them, carries it out (settings,
// toasts, the console). True when the input must not be sent: any "kv_" text. Without the developer
// commands such text changes nothing and logs one line that does not repeat it.
bool Handle(std::string_view input, bool devCommands);

// Whether this build has the developer commands (KESTROW_DEV_LOGIN).
bool DevCommandsBuilt();

}  // namespace ChatCommands
