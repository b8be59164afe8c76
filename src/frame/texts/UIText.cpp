/*
 * Adds and removes rich text tags by plain string work. The builders wrap the source as given,
 * without looking at tags already in it. The strip methods share one scanner that drops matching
 * tags and keeps the text between them; it does not check that opening and closing tags pair up.
 */
#include "frame/texts/UIText.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string UIText::StringColor(std::string_view source, std::string_view colorHTMLformat) {
    return "<color=\"" + std::string(colorHTMLformat) + "\">" + std::string(source) + "</color>";
}

std::string UIText::StringSize(std::string_view source, int fontSize) {
    return "<size=" + std::to_string(fontSize) + ">" + std::string(source) + "</size>";
}

std::string UIText::StringBoldface(std::string_view source) { return "<b>" + std::string(source) + "</b>"; }

std::string UIText::StringItalics(std::string_view source) { return "<i>" + std::string(source) + "</i>"; }

std::string UIText::CleanString(std::string_view dirtyString) {
    // Only line breaks are trimmed from the ends; spaces there shrink to one. A line break, " a",
    // two tabs and "b" become " a b".
    size_t begin = dirtyString.find_first_not_of("\r\n");
    if (begin == std::string_view::npos) return "";
    size_t end = dirtyString.find_last_not_of("\r\n");
    std::string_view trimmed = dirtyString.substr(begin, end - begin + 1);
    std::string out;
    bool inSpace = false;
    for (char c : trimmed) {
        if (IsSpace(c)) {
            if (!inSpace) out += ' ';
            inSpace = true;
        } else {
            out += c;
            inSpace = false;
        }
    }
    return out;
}

// The patterns leave out the "<", which StripTag matches itself. The ">" in "b>" keeps a tag like
// <br> from being taken for bold, while "color=" and "size=" stay open because a value follows.
std::string UIText::StripBoldTag(std::string_view p) { return StripTag(p, "b>", "/b>"); }
std::string UIText::StripItalicsTag(std::string_view p) { return StripTag(p, "i>", "/i>"); }
std::string UIText::StripColorTag(std::string_view p) { return StripTag(p, "color=", "/color>"); }
std::string UIText::StripSizeTag(std::string_view p) { return StripTag(p, "size=", "/size>"); }

std::string UIText::StripHTMLTags(std::string_view p) {
    // Each pass removes one kind of tag from the result of the pass before; tags of other kinds
    // stay in the text.
    return StripSizeTag(StripColorTag(StripItalicsTag(StripBoldTag(p))));
}

std::string UIText::StripTag(std::string_view p, std::string_view start, std::string_view end) {
    std::string out;
    bool inside = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        // At the last character this is an empty view, which substr allows, so a final "<" matches
        // no tag and is kept.
        std::string_view rest = p.substr(i + 1);
        if (c == '<' && (rest.starts_with(start) || rest.starts_with(end) || inside)) {
            // From here everything is dropped up to the next ">". For bold, "a<b>c</b>" gives
            // "ac"; a matching tag that is never closed swallows the rest of the text.
            inside = true;
        } else if (c == '>' && inside) {
            inside = false;
        } else if (!inside) {
            out += c;
        }
    }
    return out;
}

// Collects the first two colour tags whole, in text order: "<color=red>hi</color>" gives
// "<color=red>" and "</color>". The second may also be another opening tag, as pairing is not
// checked.
std::vector<std::string> UIText::getValueTagColor(std::string_view p) {
    std::vector<std::string> tags;
    for (size_t i = 0; i < p.size() && tags.size() < 2; ++i) {
        std::string_view rest = p.substr(i + 1);
        if (p[i] != '<' || !(rest.starts_with("color=") || rest.starts_with("/color>"))) continue;
        size_t close = p.find('>', i);
        // Without a ">" no later tag can be complete either, so the search ends with what it has.
        if (close == std::string_view::npos) break;
        tags.emplace_back(p.substr(i, close - i + 1));
        i = close;
    }
    return tags;
}

// Writes the colour without quotes, unlike UIText::StringColor; StripColorTag and getValueTagColor
// accept both forms, since they match only up to the "=".
std::string TextFormatHelper::GenCanvasColorText(std::string_view text, std::string_view color) {
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string TextFormatHelper::GenCanvasSizeText(std::string_view text, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string TextFormatHelper::GenCanvasItalicText(std::string_view text) {
    return "<i>" + std::string(text) + "</i>";
}
