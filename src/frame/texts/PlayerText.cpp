#include "frame/texts/PlayerText.h"

#include "engine/Text.h"
#include "engine/TextUtf8.h"

std::string PlayerText::OneLine(const std::string& text) {
    // Filtered as the labels will read it: decoded strictly, so no overlong or otherwise ill-formed
    // form of a control character or a bracket gets past as bytes.
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : engine::utf8::Decode(text)) {
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
        if (!control) engine::utf8::Append(out, cp);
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
