#pragma once
// Text other players wrote (names, guild names, messages) shown as plain text.
#include <string>

namespace engine {
class Text;
}

class PlayerText {
public:
    // A label that shows only player text: rich text off, the text as written. A null label is skipped.
    static void SetPlain(engine::Text* label, const std::string& text);
    // Player text placed inside a rich text the client tags: every "<" of it shows as itself.
    static std::string Escape(const std::string& text);
};
