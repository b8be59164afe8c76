#pragma once
// The clipboard. Headless (and in tests) it is a text kept for the run, which every shutdown empties; in
// a window (UseSystem) it is the system's, through SDL.
#include <string>

namespace engine {

class Clipboard {
public:
    static void Set(const std::string& text);
    // The system's text when in use (empty when it holds none), else the kept one.
    static const std::string& Get();
    // The window turns the system clipboard on when it opens its display and off when it closes it.
    static void UseSystem(bool on);
    static bool usesSystem();
};

}  // namespace engine
