#pragma once
// Text other players wrote or the server relays for them (names, guild names, messages), drawn by one
// rule: plain text on one line. Tags are never read as tags, and control characters (line breaks, NUL,
// the C1 range, the line and paragraph separators) are dropped.
#include <string>

namespace engine {
class Text;
}

class PlayerText {
public:
    // The text on one line, its control characters dropped; ill-formed UTF-8 reads as U+FFFD, every
    // other character as it is.
    static std::string OneLine(const std::string& text);
    // A label that shows only player text: rich text off, the text on one line. A null label is skipped.
    static void SetPlain(engine::Text* label, const std::string& text);
    // Player text placed inside a rich text the client tags: on one line, every "<" of it shows as itself.
    static std::string Escape(const std::string& text);
};
