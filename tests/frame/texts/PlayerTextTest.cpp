// Text other players wrote: plain on its own labels, and shown as written inside the client's tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "frame/texts/PlayerText.h"

namespace {

class PlayerTextTest : public engine::testing::UiFixture {};

TEST_F(PlayerTextTest, APlainLabelShowsTagsAsWritten) {
    auto* label = engine::SceneObject::CreateUi("Name")->Add<engine::Text>();
    // Rich text is on by default, so the check after SetPlain proves that the call switched it
    // off.
    ASSERT_TRUE(label->richText());
    PlayerText::SetPlain(label, "<color=red>Bob</color>");
    EXPECT_FALSE(label->richText());
    EXPECT_EQ(label->displayedText(), "<color=red>Bob</color>");
    // A null label is accepted and skipped, so callers need not test for one.
    PlayerText::SetPlain(nullptr, "skipped");
}

TEST_F(PlayerTextTest, EscapedInsideTheClientsTagsEveryBracketShows) {
    struct Case {
        std::string player;
        std::string shown;
    };
    // displayedText() is what remains after the label has read its tags. The client's color tag
    // must vanish while each bracket the player typed stays. "<lt>" looks like markup itself and
    // still has to come out as those four characters, and the doubled "<<" must not let the second
    // bracket open a tag.
    const std::vector<Case> cases = {
        {"Bob", "1. Bob"},
        {"<b>Bob</b>", "1. <b>Bob</b>"},
        {"<color=#ff0000>x", "1. <color=#ff0000>x"},
        {"a < b > c", "1. a < b > c"},
        {"<lt>", "1. <lt>"},
        {"<<size=40>", "1. <<size=40>"},
        {"", "1. "},
    };
    auto* label = engine::SceneObject::CreateUi("Row")->Add<engine::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        label->SetText("<color=#674F2C>1. " + PlayerText::Escape(c.player) + "</color>");
        EXPECT_EQ(label->displayedText(), c.shown);
    }
}

TEST_F(PlayerTextTest, PlayerTextIsOneLineWithoutControlCharacters) {
    struct Case {
        const char* name;
        std::string written;
        std::string shown;
    };
    // Two rules are at work: valid control characters and line separators are dropped, while each
    // malformed byte turns into one replacement character (ef bf bd). So the overlong c0 8a gives
    // two of them and e0 82 85 gives three; neither is decoded to the character it imitates. The
    // no-break space (c2 a0) sits just past the C1 range, and the ellipsis (e2 80 a6) shares two
    // bytes with the line separator, so both guard against dropping too much. Literals are split
    // where the next letter is a hex digit, because "\x9fb" would read as one escape.
    const std::vector<Case> cases = {
        {"tags stay text", "<color=red>Bob</color>", "<color=red>Bob</color>"},
        {"a line break", "Bob\nthe Second", "Bobthe Second"},
        {"a carriage return and a tab", "Bo\r\tb", "Bob"},
        {"a NUL does not cut it", std::string("Bo\0b", 4), "Bob"},
        {"escape and delete", "\x1b[31mBob\x7f", "[31mBob"},
        {"C1 controls",
         "Bo\xc2\x85\xc2\x9f"
         "b",
         "Bob"},
        {"line and paragraph separators",
         "Bo\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "Bob"},
        {"letters of other scripts stay", "Ng\xc6\xb0\xe1\xbb\x9di \xc2\xa0\xe2\x80\xa6",
         "Ng\xc6\xb0\xe1\xbb\x9di \xc2\xa0\xe2\x80\xa6"},
        {"a cut sequence at the end", "Bob\xc2", "Bob\xef\xbf\xbd"},
        {"an overlong line break",
         "Bob\xc0\x8a"
         "Evil",
         "Bob\xef\xbf\xbd\xef\xbf\xbd"
         "Evil"},
        {"an overlong NUL",
         "Bo\xc0\x80"
         "b",
         "Bo\xef\xbf\xbd\xef\xbf\xbd"
         "b"},
        {"an overlong C1 control",
         "Bo\xe0\x82\x85"
         "b",
         "Bo\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
         "b"},
        {"a surrogate",
         "Bo\xed\xa0\x80"
         "b",
         "Bo\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
         "b"},
    };
    auto* label = engine::SceneObject::CreateUi("Name")->Add<engine::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OneLine and a label filled by SetPlain must agree, so the same cleaning applies
        // whichever way the text arrives. Escape is checked for line breaks as well, since escaped
        // text goes into rich labels without passing through SetPlain.
        EXPECT_EQ(PlayerText::OneLine(c.written), c.shown);
        PlayerText::SetPlain(label, c.written);
        EXPECT_EQ(label->displayedText(), c.shown);
        EXPECT_EQ(PlayerText::Escape(c.written).find('\n'), std::string::npos);
        EXPECT_EQ(label->LayoutLines(0).size(), 1u);
    }
}

// Overlong forms of "<" and ">" around a tag: the row reads them as replacement characters, never as a
// tag, and shows the player's text on one line.
TEST_F(PlayerTextTest, OverlongBracketsInAnEscapedRowAreNoTag) {
    auto* label = engine::SceneObject::CreateUi("Row")->Add<engine::Text>();
    const std::string player =
        "\xc0\xbc"
        "color=red\xc0\xbe"
        "Bob\xc0\xbc/color\xc0\xbe";
    label->SetText("<color=#674F2C>1. " + PlayerText::Escape(player) + "</color>");
    // Each overlong bracket is two bad bytes, such as c0 bc, so it shows as two replacement
    // characters.
    const std::string r = "\xef\xbf\xbd\xef\xbf\xbd";
    EXPECT_EQ(label->displayedText(), "1. " + r + "color=red" + r + "Bob" + r + "/color" + r);
    EXPECT_EQ(label->LayoutLines(0).size(), 1u);
}

}  // namespace
