#include "frame/texts/PlayerText.h"

#include "engine/Text.h"

std::string PlayerText::OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) continue;
        // U+0080-U+009F: C2 80 - C2 9F.
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        // U+2028 and U+2029: E2 80 A8 and E2 80 A9.
        if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last == 0xA8 || last == 0xA9) {
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

void PlayerText::SetPlain(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(OneLine(text));
}

std::string PlayerText::Escape(const std::string& text) {
    const std::string line = OneLine(text);
    std::string out;
    out.reserve(line.size());
    for (char ch : line) {
        if (ch == '<')
            out += "<lt>";
        else
            out.push_back(ch);
    }
    return out;
}
