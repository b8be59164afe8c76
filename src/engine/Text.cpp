/*
 * Turns a text into lines and sizes for layout. The text is decoded to code points, stripped of
 * tags under richText, split at newlines and, for a positive width, wrapped word by word.
 * Character widths come from TextMetrics::Advance, which an installed function can take over.
 * Preferred sizes are remembered in per-thread slots and reused while their inputs and the metrics
 * generation still match.
 */
#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/Shutdown.h"
#include "engine/TextUtf8.h"
#include "engine/Transform.h"

namespace engine {

namespace {

TextMetrics::AdvanceFn& InstalledAdvance() {
    static TextMetrics::AdvanceFn fn;
    static const bool hooked = (RegisterShutdownHook([] { TextMetrics::Reset(); }), true);
    (void)hooked;
    return fn;
}

// Changes whenever the measuring function does, so measures remembered before no longer match.
uint64_t& MetricsGeneration() {
    static uint64_t generation = 0;
    return generation;
}

// A text's last measure and what it was taken of: layout asks a text its preferred sizes several times
// a pass, and each ask would decode, wrap and encode the whole text again.
struct Measured {
    std::string text;
    const Font* font = nullptr;
    int fontSize = 0;
    bool richText = false;
    float width = 0;
    uint64_t generation = 0;
    float value = 0;

    // A fresh slot can match only an empty text, whose measure is 0 as well, so no separate
    // "filled" flag is needed. The text is compared last, as the costliest test.
    bool Matches(const std::string& t, const Font* f, int size, bool rich, float w) const {
        return font == f && fontSize == size && richText == rich && width == w &&
               generation == MetricsGeneration() && text == t;
    }
    void Keep(const std::string& t, const Font* f, int size, bool rich, float w, float v) {
        text = t;
        font = f;
        fontSize = size;
        richText = rich;
        width = w;
        generation = MetricsGeneration();
        value = v;
    }
};

// One slot per text object and question, bounded; a slot whose inputs differ is simply taken again.
Measured& MeasuredSlot(const void* text, int question) {
    thread_local std::unordered_map<const void*, std::array<Measured, 2>> slots;
    // Clearing ends the life of every slot handed out on this thread, so don't hold one across
    // another call of this function.
    if (slots.size() > 8192) slots.clear();
    return slots[text][static_cast<size_t>(question)];
}

// Length of the tag starting at text[i] ('<') when it is one richText understands, else 0.
size_t TagLength(std::u32string_view text, size_t i) {
    size_t close = text.find(U'>', i);
    if (close == std::u32string_view::npos) return 0;
    // For "<b>" at 0, close is 2, the body is "b" and the result is 3. An unknown body, as in "1 <
    // 2 > 0", gives 0 and the "<" is shown as written.
    std::u32string_view body = text.substr(i + 1, close - i - 1);
    static constexpr std::u32string_view kPlain[] = {U"b", U"/b", U"i", U"/i", U"/color", U"/size", U"lt"};
    static constexpr std::u32string_view kValued[] = {U"color=", U"size="};
    bool known = std::find(std::begin(kPlain), std::end(kPlain), body) != std::end(kPlain);
    // A value needs at least one character: "<size=>" is no tag. What the value says is not
    // checked here.
    for (auto prefix : kValued) known = known || (body.size() > prefix.size() && body.starts_with(prefix));
    return known ? close - i + 1 : 0;
}

std::u32string StripTags(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t tag = text[i] == U'<' ? TagLength(text, i) : 0;
        if (tag) {
            // The output is not scanned again, so "<lt>b>" shows as "<b>" and does not become a
            // tag.
            if (text.substr(i, tag) == Text::kEscapedLessThan) out.push_back(U'<');
            i += tag;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

float Width(std::u32string_view s, float size, const Font* font) {
    float w = 0;
    for (char32_t cp : s) w += TextMetrics::Advance(cp, size, font);
    return w;
}

constexpr float kSlack = 1e-3f;  // float sums of exact halves; keeps "fits exactly" fitting

// Greedy wrap of one paragraph at spaces; a word wider than the line breaks between characters.
void WrapParagraph(std::u32string_view para, float width, float size, const Font* font,
                   std::vector<std::u32string>& out) {
    std::u32string line;
    float lineWidth = 0;
    // Tells "no word yet" from "an empty word placed", which an empty line alone cannot; this
    // keeps leading spaces, so " a" stays " a" when it fits.
    bool lineStarted = false;
    float space = TextMetrics::Advance(U' ', size, font);
    size_t start = 0;
    // <= lets the empty last word through: an empty paragraph still yields one blank line, and a
    // trailing space is not lost when it fits.
    while (start <= para.size()) {
        size_t end = para.find(U' ', start);
        if (end == std::u32string_view::npos) end = para.size();
        std::u32string_view word = para.substr(start, end - start);
        float wordWidth = Width(word, size, font);
        // At size 10 and width 20 with the built-in metrics, "ab cde" needs 10 + 5 + 15 = 30, so
        // "cde" starts a new line.
        if (lineStarted && lineWidth + space + wordWidth <= width + kSlack) {
            line.push_back(U' ');
            line.append(word);
            lineWidth += space + wordWidth;
        } else {
            if (lineStarted) out.push_back(line);
            line.clear();
            lineWidth = 0;
            for (char32_t cp : word) {
                float w = TextMetrics::Advance(cp, size, font);
                // The first character is placed even when wider than the line, so no empty line is
                // emitted before it. At size 10 and width 20, "abcdef" breaks into "abcd" and
                // "ef", and a following word may still join "ef".
                if (!line.empty() && lineWidth + w > width + kSlack) {
                    out.push_back(line);
                    line.clear();
                    lineWidth = 0;
                }
                line.push_back(cp);
                lineWidth += w;
            }
            lineStarted = true;
        }
        start = end + 1;
    }
    // The loop emits a line only when the next one begins, so the last is still waiting here.
    out.push_back(line);
}

}  // namespace

bool TextMetrics::IsEastAsianWide(char32_t cp) {
    struct Range {
        char32_t from, to;
    };
    static constexpr Range kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    // Both ends of a range count as wide.
    for (const Range& r : kWide)
        if (cp >= r.from && cp <= r.to) return true;
    return false;
}

float TextMetrics::Advance(char32_t cp, float fontSize, const Font* font) {
    // An installed function decides alone; the wide ranges below are then not consulted.
    if (const auto& fn = InstalledAdvance()) return fn(cp, fontSize, font);
    return fontSize * (IsEastAsianWide(cp) ? 1.f : 0.5f);
}

// Installing an advance function changes widths only; line height keeps this rule.
float TextMetrics::LineHeight(float fontSize) { return 1.2f * fontSize; }

void TextMetrics::Install(AdvanceFn advance) {
    InstalledAdvance() = std::move(advance);
    ++MetricsGeneration();
}

void TextMetrics::Reset() {
    InstalledAdvance() = nullptr;
    ++MetricsGeneration();
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    MarkLayoutDirty();
}

void Text::SetFontSize(int size) {
    if (size == m_fontSize) return;
    // Negative sizes are stored as 0.
    m_fontSize = std::max(0, size);
    MarkLayoutDirty();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    m_font = std::move(font);
    MarkLayoutDirty();
}

void Text::SetRichText(bool on) {
    if (on == m_richText) return;
    m_richText = on;
    MarkLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == m_horizontalOverflow) return;
    m_horizontalOverflow = m;
    MarkLayoutDirty();
}

void Text::SetLineSpacing(float s) {
    m_lineSpacing = s;
    MarkLayoutDirty();
}

std::string Text::displayedText() const {
    if (!m_richText) return m_text;
    return utf8::Encode(StripTags(utf8::Decode(m_text)));
}

std::vector<std::string> Text::LayoutLines(float width) const {
    std::vector<std::string> result;
    // This tests the raw text: "" gives no lines, but "<b></b>" under richText gives one empty
    // line.
    if (m_text.empty()) return result;
    std::u32string shown = utf8::Decode(m_text);
    if (m_richText) shown = StripTags(shown);
    auto size = static_cast<float>(m_fontSize);
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t end = shown.find(U'\n', start);
        std::u32string_view para =
            std::u32string_view(shown).substr(start, end == std::u32string::npos ? end : end - start);
        if (width > 0)
            WrapParagraph(para, width, size, m_font.get(), lines);
        else
            lines.emplace_back(para);
        // Checked after the paragraph is added, so "a\n" gives two lines, "a" and an empty one.
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    for (auto& l : lines) result.push_back(utf8::Encode(l));
    return result;
}

float Text::preferredWidth() const {
    // Slot 0 holds the width and slot 1 the line count, so the two questions do not overwrite each
    // other.
    Measured& known = MeasuredSlot(this, 0);
    if (known.Matches(m_text, m_font.get(), m_fontSize, m_richText, 0)) return known.value;
    float widest = 0;
    // Width 0 splits at newlines only: "ab\ncde" at size 10 measures 10 and 15 with the built-in
    // metrics, so the result is 15.
    for (const auto& line : LayoutLines(0))
        widest = std::max(widest, Width(utf8::Decode(line), static_cast<float>(m_fontSize), m_font.get()));
    known.Keep(m_text, m_font.get(), m_fontSize, m_richText, 0, widest);
    return widest;
}

float Text::preferredHeight() const {
    float width = 0;
    if (m_horizontalOverflow == HorizontalWrapMode::Wrap && transform() && transform()->IsRect())
        width = transform()->rect().width;  // a zero-width rectangle does not wrap
    Measured& known = MeasuredSlot(this, 1);
    // What is remembered is the number of lines, not the height, so a change of line spacing needs
    // no new wrap.
    if (!known.Matches(m_text, m_font.get(), m_fontSize, m_richText, width))
        known.Keep(m_text, m_font.get(), m_fontSize, m_richText, width,
                   static_cast<float>(LayoutLines(width).size()));
    const float lines = known.value;
    // Three lines at size 10 with spacing 1.5 give 3 x 12 x 1.5 = 54.
    return lines * TextMetrics::LineHeight(static_cast<float>(m_fontSize)) * m_lineSpacing;
}

std::unique_ptr<Component> Text::Clone(CloneMap&) const { return std::make_unique<Text>(*this); }

}  // namespace engine
