/*
 * Keeps one process-wide text that SDL's clipboard can shadow: Set writes both while the system is
 * in use, and Get then refreshes the kept text from SDL before returning it.
 */
#include "engine/Clipboard.h"

#include <SDL.h>

#include "engine/Debug.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

struct ClipboardState {
    std::string text;
    bool system = false;
};

ClipboardState& Board() {
    static ClipboardState s;
    static const bool registered = (RegisterShutdownHook([] { s.text.clear(); }), true);
    (void)registered;
    return s;
}

}  // namespace

void Clipboard::Set(const std::string& text) {
    ClipboardState& s = Board();
    s.text = text;
    if (s.system && SDL_SetClipboardText(text.c_str()) != 0)
        Debug::LogWarning(std::string("Clipboard: ") + SDL_GetError());
}

const std::string& Clipboard::Get() {
    ClipboardState& s = Board();
    if (s.system) {
        // SDL allocates this string; it is copied and released with SDL_free.
        char* text = SDL_GetClipboardText();
        s.text = text ? text : "";
        SDL_free(text);
    }
    // Refers to the shared text, which a later Set or Get can change.
    return s.text;
}

void Clipboard::UseSystem(bool on) { Board().system = on; }

bool Clipboard::usesSystem() { return Board().system; }

}  // namespace engine
