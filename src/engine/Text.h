#pragma once
// A text drawn in the rectangle. The text is kept verbatim; with richText the tags <b>, <i>,
// <color=...> and <size=...> (and their closing forms) style it and take no room; <lt> shows as "<".
// Headless metrics (TextMetrics): each code point advances 0.5 x size (1.0 x size when East Asian
// wide), a line is 1.2 x size high, wrapping breaks at spaces (a word longer than the line breaks
// between characters).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Graphic.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// How wide glyphs are. The headless rule is built in; a renderer with real fonts may install its own.
class TextMetrics {
public:
    using AdvanceFn = std::function<float(char32_t codePoint, float fontSize, const Font* font)>;
    static float Advance(char32_t codePoint, float fontSize, const Font* font = nullptr);
    static float LineHeight(float fontSize);
    static void Install(AdvanceFn advance);
    static void Reset();
    static bool IsEastAsianWide(char32_t codePoint);
};

class Text : public Graphic {
public:
    // Under richText, shows as one "<" that opens no tag.
    static constexpr std::u32string_view kEscapedLessThan = U"<lt>";

    Text() = default;
    Text(const Text& other) = default;

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    const std::shared_ptr<const Font>& font() const { return m_font; }
    void SetFont(std::shared_ptr<const Font> font);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    bool richText() const { return m_richText; }
    void SetRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { m_verticalOverflow = m; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s);

    // The text as shown: tags removed when richText.
    std::string displayedText() const;
    // Width of the longest line, unwrapped.
    float preferredWidth() const;
    // Height of all lines (0 for an empty text), wrapped at the rectangle's width when
    // horizontalOverflow is Wrap and the width is above 0.
    float preferredHeight() const;
    // The lines as laid out for a given width (<= 0: no wrapping).
    std::vector<std::string> LayoutLines(float width) const;

    std::unique_ptr<Component> Clone(CloneMap& map) const override;

private:
    std::string m_text;
    int m_fontSize = 14;
    std::shared_ptr<const Font> m_font;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    float m_lineSpacing = 1;
};

}  // namespace engine
