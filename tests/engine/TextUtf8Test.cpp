// Strict UTF-8: every well-formed sequence decodes to its character, every ill-formed one to U+FFFD
// (one for each maximal start of a valid sequence, or each stray byte), and encoding gives back the
// shortest form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextUtf8.h"

namespace {

using engine::utf8::Decode;
using engine::utf8::Encode;

constexpr char32_t R = U'\uFFFD';

TEST(TextUtf8, WellFormedTextDecodesAndEncodesBackToTheSameBytes) {
    // The multi-byte entries sit at the edges of what two, three and four bytes can carry, and on
    // both sides of the surrogate gap. The entry with a zero byte passes its length, since
    // construction from the literal alone would stop at that byte.
    const std::vector<std::string> texts = {
        "",
        "plain ASCII <b>",
        std::string("a\0b", 3),
        "\xC2\x80\xDF\xBF",                                  // U+0080, U+07FF
        "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",  // U+0800, U+D7FF, U+E000, U+FFFF
        "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",                  // U+10000, U+10FFFF
        "Ng\xC6\xB0\xE1\xBB\x9Di \xE2\x80\xA6",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Encode(Decode(text)), text);
    }
    // A round trip would also succeed if decoding and encoding shared the same mistake, so two
    // decoded values are pinned directly.
    EXPECT_EQ(Decode("\xF0\x9F\x98\x80"), std::u32string(1, U'\U0001F600'));
    EXPECT_EQ(Decode("\xED\x9F\xBF"), std::u32string(1, U'\uD7FF'));
}

TEST(TextUtf8, IllFormedSequencesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // The number of R per case follows from which bytes may start a valid sequence. E0 must be
    // followed by A0 to BF, so in E0 80 AF no two bytes belong together and three R result; E2 82
    // is a proper start that was cut short and gives one. Some literals are split because a hex
    // escape would otherwise swallow a following letter such as b or E.
    const std::vector<Case> cases = {
        {"overlong line break",
         "Bob\xC0\x8A"
         "Evil",
         {U'B', U'o', U'b', R, R, U'E', U'v', U'i', U'l'}},
        {"overlong NUL", "\xC0\x80", {R, R}},
        {"overlong brackets",
         "\xC0\xBC"
         "b\xC0\xBE",
         {R, R, U'b', R, R}},
        {"C1 lead", "\xC1\xBF", {R, R}},
        {"three-byte overlong", "\xE0\x80\xAF", {R, R, R}},
        {"four-byte overlong", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"high surrogate", "\xED\xA0\x80", {R, R, R}},
        {"low surrogate", "\xED\xBF\xBF", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead past F4", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"FE and FF", "\xFE\xFF", {R, R}},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"cut at the end", "ab\xE2\x82", {U'a', U'b', R}},
        {"cut by a letter",
         "\xF0\x9F\x98"
         "x",
         {R, U'x'}},
        {"cut by a new lead", "\xE2\x82\xE2\x82\xAC", {R, U'\u20AC'}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode(c.bytes), c.decoded);
    }
}

TEST(TextUtf8, CodePointsNoUtf8CanCarryEncodeAsReplacementCharacters) {
    // Surrogates cannot be written as character escapes, hence the numeric values. Each
    // unencodable value yields one three-byte U+FFFD, and its neighbours are kept.
    EXPECT_EQ(Encode(std::u32string{U'a', char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, U'b'}),
              "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Encode(std::u32string(1, char32_t{0x7FFFFFFF})), "\xEF\xBF\xBD");
}

}  // namespace
