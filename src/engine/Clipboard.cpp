#include "engine/Clipboard.h"

#include "engine/Shutdown.h"

namespace engine {

namespace {
std::string& Text() {
    static std::string text;
    static const bool registered = (RegisterShutdownHook([] { text.clear(); }), true);
    (void)registered;
    return text;
}
}  // namespace

void Clipboard::Set(const std::string& text) { Text() = text; }

const std::string& Clipboard::Get() { return Text(); }

}  // namespace engine
