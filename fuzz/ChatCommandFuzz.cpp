// The chat input's command matcher on any text, in both builds: a build without the developer commands
// only ever swallows or passes a text, and both builds agree on which texts are ordinary.
#include <cstdlib>

#include "FuzzSupport.h"
#include "guild/chat/ChatCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    const std::string input = fuzzsupport::Text(data, size);
    using ChatCommands::Command;
    const Command dev = ChatCommands::Match(input, true);
    const Command release = ChatCommands::Match(input, false);
    if (release != Command::None && release != Command::Swallowed) std::abort();
    if ((dev == Command::None) != (release == Command::None)) std::abort();
    if (ChatCommands::Handle(input, false) != (release != Command::None)) std::abort();
    (void)ChatCommands::Handle(input, true);
    fuzzsupport::Stop();
    return 0;
}
