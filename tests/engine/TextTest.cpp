/*
 * Checks how Text measures, wraps and strips markup under the built-in measuring rule, with no
 * font set. The expected sizes follow from that rule: a character is half the font size wide, an
 * East Asian wide one the full size, and a line is 1.2 times the font size high. "Hello" at size
 * 20 is thus 5 * 10 = 50 wide and 24 high. One test uses a new Text per case, another changes a
 * single Text step by step to show that its measurements keep up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAreArray;

namespace {

class TextTest : public engine::testing::EngineFixture {};

TEST_F(TextTest, PreferredSizes) {
    struct Case {
        const char* name;
        const char* text;
        int size;
        bool rich;
        float rectWidth;  // the rectangle the text wraps in
        HorizontalWrapMode wrap;
        // The width is that of the widest line before wrapping, while the height counts lines
        // after wrapping. "one two three" at size 10 in a rectangle 40 wide is 13 * 5 = 65 wide,
        // yet 2 * 12 = 24 high.
        float width, height;
        std::vector<std::string> lines;
    };
    const auto W = HorizontalWrapMode::Wrap;
    const auto O = HorizontalWrapMode::Overflow;
    // Wrapping by numbers, at size 10: "one two" is 7 * 5 = 35 wide, so it fits a width of 35
    // exactly. A width of 20 holds four characters, so the ten-letter word becomes three lines, 36
    // high. The size tag is stripped but does not change the measurement, which stays at the
    // component's font size.
    const Case cases[] = {
        {"one line", "Hello", 20, true, 500, W, 50, 24, {"Hello"}},
        {"empty", "", 20, true, 500, W, 0, 0, {}},
        {"newlines split lines", "ab\ncdef", 10, true, 500, W, 20, 24, {"ab", "cdef"}},
        {"blank line counts", "a\n\nb", 10, true, 500, W, 5, 36, {"a", "", "b"}},
        {"tags take no room", "<b>Hi</b> <color=#ff0000>you</color>", 10, true, 500, W, 30, 12, {"Hi you"}},
        {"tags shown when not rich", "<b>Hi</b>", 10, false, 500, W, 45, 12, {"<b>Hi</b>"}},
        {"size tag", "<size=30>x</size>", 10, true, 500, W, 5, 12, {"x"}},
        {"a lone bracket is text", "a < b", 10, true, 500, W, 25, 12, {"a < b"}},
        {"an escaped bracket opens no tag", "<lt>b>x</b>", 10, true, 500, W, 20, 12, {"<b>x"}},
        {"the escape is text when not rich", "<lt>", 10, false, 500, W, 20, 12, {"<lt>"}},
        {"east asian wide",
         "\xE6\x97\xA5\xE6\x9C\xAC"
         "a",
         10,
         true,
         500,
         W,
         25,
         12,
         {"\xE6\x97\xA5\xE6\x9C\xAC"
          "a"}},
        {"wraps at spaces", "one two three", 10, true, 40, W, 65, 24, {"one two", "three"}},
        {"exact fit stays on the line", "one two", 10, true, 35, W, 35, 12, {"one two"}},
        {"overflow does not wrap", "one two three", 10, true, 40, O, 65, 12, {"one two three"}},
        {"long word breaks between characters",
         "abcdefghij",
         10,
         true,
         20,
         W,
         50,
         36,
         {"abcd", "efgh", "ij"}},
        {"zero-width rectangle does not wrap", "one two", 10, true, 0, W, 35, 12, {"one two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = uitest::Box(c.name, nullptr, {0, 0, c.rectWidth, 100});
        Text* t = o->Add<Text>();
        t->SetFontSize(c.size);
        t->SetRichText(c.rich);
        t->SetHorizontalOverflow(c.wrap);
        t->SetText(c.text);
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(t->preferredHeight(), c.height);
        // LayoutLines is given the width directly and does not look at the wrap mode here, so
        // overflow is expressed as 0, which means no wrapping.
        float wrapAt = c.wrap == W ? c.rectWidth : 0;
        EXPECT_THAT(t->LayoutLines(wrapAt), ElementsAreArray(c.lines));
    }
}

TEST_F(TextTest, TextIsKeptVerbatim) {
    Text* t = uitest::Box("T", nullptr, {0, 0, 100, 20})->Add<Text>();
    t->SetText("<color=#fff>5</color> gold");
    EXPECT_EQ(t->text(), "<color=#fff>5</color> gold");
    EXPECT_EQ(t->displayedText(), "5 gold");
}

TEST_F(TextTest, InstalledMetricsReplaceTheHeadlessRule) {
    // Makes each character as wide as the font size, so "abc" at 10 measures 30.
    TextMetrics::Install([](char32_t, float size, const Font*) { return size; });
    Text* t = uitest::Box("T", nullptr, {0, 0, 100, 20})->Add<Text>();
    t->SetFontSize(10);
    t->SetText("abc");
    EXPECT_FLOAT_EQ(t->preferredWidth(), 30);
    // The installed function is shared by all Text objects, so it has to be removed before other
    // tests measure. The text itself has not changed since the last reading, yet its width must
    // now drop to 3 * 5 = 15.
    TextMetrics::Reset();
    EXPECT_FLOAT_EQ(t->preferredWidth(), 15);
}

TEST_F(TextTest, OneTextMeasuredAgainFollowsEachChangeOfWhatItShows) {
    SceneObject* o = uitest::Box("T", nullptr, {0, 0, 40, 100});
    Text* t = o->Add<Text>();
    t->SetFontSize(10);
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    t->SetText("one two three");
    EXPECT_FLOAT_EQ(t->preferredWidth(), 65);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 24);
    struct Step {
        const char* name;
        std::function<void()> change;
        float width, height;
    };
    // The steps build on one another, so their order matters. After the size becomes 20 a
    // character is 10 wide. With rich text off, "<b>on</b>" is nine characters, 90 wide, and a
    // width of 40 holds four of them: three lines of 24 make 72. With tags active again "on" is 20
    // wide on one line, and narrowing the rectangle to 10 puts each letter on its own line, 48
    // high.
    const Step steps[] = {
        {"text", [&] { t->SetText("one"); }, 15, 12},
        {"font size", [&] { t->SetFontSize(20); }, 30, 24},
        {"rich text off",
         [&] {
             t->SetText("<b>on</b>");
             t->SetRichText(false);
         },
         90, 72},
        {"rich text on", [&] { t->SetRichText(true); }, 20, 24},
        {"rectangle width", [&] { o->transform()->SetSize(Transform::Axis::Horizontal, 10); }, 20, 48},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_FLOAT_EQ(t->preferredWidth(), step.width);
        EXPECT_FLOAT_EQ(t->preferredHeight(), step.height);
    }
}

}  // namespace
