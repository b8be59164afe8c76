#pragma once
// The system clipboard. Headless (and in tests) it is a text kept for the run; every shutdown empties it.
#include <string>

namespace engine {

class Clipboard {
public:
    static void Set(const std::string& text);
    static const std::string& Get();
};

}  // namespace engine
