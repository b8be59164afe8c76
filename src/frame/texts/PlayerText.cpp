#include "frame/texts/PlayerText.h"

#include "engine/Text.h"

void PlayerText::SetPlain(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(text);
}

std::string PlayerText::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '<')
            out += "<lt>";
        else
            out.push_back(ch);
    }
    return out;
}
