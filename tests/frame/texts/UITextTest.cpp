/*
 * Checks the pure string helpers that wrap text in rich-text tags, strip such tags, pick out
 * colour tags and tidy white space. They need no engine fixture, as strings go in and strings come
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/texts/UIText.h"

namespace {

TEST(UITextTest, MakesTags) {
    // StringColor puts the colour in quotes and GenCanvasColorText does not, so the stripping and
    // searching below have to cope with both forms.
    EXPECT_EQ(UIText::StringColor("x", "#ff0000"), "<color=\"#ff0000\">x</color>");
    EXPECT_EQ(UIText::StringSize("x", 20), "<size=20>x</size>");
    EXPECT_EQ(UIText::StringBoldface("x"), "<b>x</b>");
    EXPECT_EQ(UIText::StringItalics("x"), "<i>x</i>");
    EXPECT_EQ(TextFormatHelper::GenCanvasColorText("x", "#fff"), "<color=#fff>x</color>");
    EXPECT_EQ(TextFormatHelper::GenCanvasSizeText("x", 30), "<size=30>x</size>");
    EXPECT_EQ(TextFormatHelper::GenCanvasItalicText("x"), "<i>x</i>");
}

TEST(UITextTest, StripsTags) {
    struct Case {
        // The strip functions share one signature, which lets a single table drive them.
        std::string (*strip)(std::string_view);
        const char* input;
        const char* output;
    };
    for (const Case& c : {
             Case{UIText::StripBoldTag, "<b>Hi</b>!", "Hi!"},
             Case{UIText::StripBoldTag, "<i>x</i>", "<i>x</i>"},
             Case{UIText::StripBoldTag, "a < b > c", "a < b > c"},
             Case{UIText::StripItalicsTag, "<i>x</i><b>y</b>", "x<b>y</b>"},
             Case{UIText::StripColorTag, "<color=#fff>x</color>", "x"},
             Case{UIText::StripColorTag, "<color=\"#ff0000\">x</color>", "x"},
             // A "<" inside a tag being dropped is dropped with it, up to the next ">".
             Case{UIText::StripColorTag, "<color=<b>>x", ">x"},
             Case{UIText::StripSizeTag, "<size=20>b</size>", "b"},
             Case{UIText::StripHTMLTags, "<b><i>a</i></b> <size=20>b</size>", "a b"},
             Case{UIText::StripHTMLTags, "<color=#0f0><b>ok</b></color>", "ok"},
             Case{UIText::StripHTMLTags, "plain", "plain"},
         }) {
        // A single-tag stripper must leave other tags and loose angle brackets as they are; "a < b
        // > c" comes back unchanged.
        EXPECT_EQ(c.strip(c.input), c.output) << c.input;
    }
}

TEST(UITextTest, FirstTwoColourTags) {
    // The result stops at two matches, here the first opening tag and its closing tag; the second
    // pair is not reported.
    EXPECT_EQ(UIText::getValueTagColor("a<color=#ff0000>b</color><color=#00f>c</color>"),
              (std::vector<std::string>{"<color=#ff0000>", "</color>"}));
    EXPECT_EQ(UIText::getValueTagColor("<b>x</b>"), std::vector<std::string>{});
    EXPECT_EQ(UIText::getValueTagColor("x</color>"), std::vector<std::string>{"</color>"});
}

TEST(UITextTest, CleansWhiteSpace) {
    // Runs of mixed white space shrink to one space, and the outer spaces stay as one each; text
    // made only of line breaks becomes empty.
    EXPECT_EQ(UIText::CleanString("\r\n  a \t\n b  \r\n"), " a b ");
    EXPECT_EQ(UIText::CleanString("\n\n"), "");
    EXPECT_EQ(UIText::CleanString("one"), "one");
}

}  // namespace
