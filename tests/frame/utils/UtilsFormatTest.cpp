/*
 * Pins the exact text the Utils formatters return for shortened amounts, grouped digits,
 * fixed-decimal floats and placeholder patterns, along with blank checks, path tails, hero power
 * and angles. Tables of inputs and expected results go through one function at a time, and the
 * value streamed after a check tells which row failed. The cases use no scene, fixture or shared
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "frame/utils/Utils.h"

namespace {

// One row for FormatK, FormatM and FormatA. With roundUp set the decimals are cut, not raised:
// 12345 gives 12K and 999999 gives 999K.
struct NumberCase {
    int64_t value;
    bool roundUp;
    const char* text;
};

TEST(UtilsFormatTest, ThousandsAndMillions) {
    // Shortening starts at 10000, so 9999 keeps its digits, and so does -20000. Decimals vanish
    // when they round to zero: 10001 is 10.001 and gives 10K.
    for (const NumberCase& c : {NumberCase{9999, false, "9999"}, NumberCase{10000, false, "10K"},
                                NumberCase{12345, false, "12.35K"}, NumberCase{12345, true, "12K"},
                                NumberCase{15500, false, "15.50K"}, NumberCase{10001, false, "10K"},
                                // 10.035f is stored as 10.03499...; its decimal text still rounds up.
                                NumberCase{10035, false, "10.04K"}, NumberCase{999999, false, "1000K"},
                                NumberCase{-20000, false, "-20000"}}) {
        EXPECT_EQ(Utils::FormatK(c.value, c.roundUp), c.text) << c.value << " " << c.roundUp;
    }
    // Amounts below a million fall back to the K form, so 12345 still gives 12.35K here.
    for (const NumberCase& c : {NumberCase{1500000, false, "1.50M"}, NumberCase{2000000, false, "2M"},
                                NumberCase{1234567, false, "1.23M"}, NumberCase{1234567, true, "1M"},
                                NumberCase{999999, true, "999K"}, NumberCase{12345, false, "12.35K"}}) {
        EXPECT_EQ(Utils::FormatM(c.value, c.roundUp), c.text) << c.value << " " << c.roundUp;
    }
    for (const NumberCase& c :
         {NumberCase{1000000, true, "1M"}, NumberCase{999999, true, "999K"}, NumberCase{999, false, "999"}}) {
        EXPECT_EQ(Utils::FormatA(c.value, c.roundUp), c.text) << c.value;
    }
    EXPECT_EQ(Utils::FormatVan(999999), "999999");
    // The unit is ten thousand: 1234567 / 10000 is 123.4567, shown without decimals.
    EXPECT_EQ(Utils::FormatVan(1234567), "123 vạn");
}

TEST(UtilsFormatTest, DigitsSeparatorsAndLeadingZero) {
    EXPECT_EQ(Utils::FormatThreeDot(1234567), "1234567");
    EXPECT_EQ(Utils::FormatThousandSeperator(1234567), "1.234.567");
    EXPECT_EQ(Utils::FormatThousandSeperator(-1000), "-1.000");
    EXPECT_EQ(Utils::FormatThousandSeperator(999), "999");
    EXPECT_EQ(Utils::FormatThousandSeperator(0), "0");
    // The smallest int64 has no positive counterpart, so grouping its digits must not start by
    // negating it.
    EXPECT_EQ(Utils::FormatThousandSeperator(std::numeric_limits<int64_t>::min()),
              "-9.223.372.036.854.775.808");
    EXPECT_EQ(Utils::FormatPrefixZero(7), "07");
    EXPECT_EQ(Utils::FormatPrefixZero(9), "09");
    EXPECT_EQ(Utils::FormatPrefixZero(10), "10");
    // The zero goes in front of the whole text, sign included.
    EXPECT_EQ(Utils::FormatPrefixZero(-3), "0-3");
}

TEST(UtilsFormatTest, FloatsWithFixedDecimals) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // With 0 decimals the value is cut toward zero (-2.7 gives -2), otherwise halves move away
    // from zero (-0.125 gives -0.13). A result of zero loses its minus, 1e10 stops at the int32
    // limits, and -1 decimals acts like 0.
    for (const Case& c : {Case{2.5f, 0, "2"}, Case{-2.7f, 0, "-2"}, Case{2.5f, 2, "2.50"},
                          Case{0.125f, 2, "0.13"}, Case{-0.125f, 2, "-0.13"}, Case{1.005f, 2, "1.01"},
                          Case{-0.001f, 2, "0.00"}, Case{3.14159f, 4, "3.1416"}, Case{9.995f, 2, "10.00"},
                          Case{1e10f, 0, "2147483647"}, Case{-1e10f, -1, "-2147483648"}}) {
        EXPECT_EQ(Utils::FormatFloat(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

TEST(UtilsFormatTest, PowerAngleAndVectors) {
    // Both rows fit the first two values plus a sixth of the third: 100 + 50 + 600 / 6 = 250, and
    // 5 / 6 adds nothing.
    EXPECT_EQ(Utils::CalculateHeroPower(100, 50, 600), 250);
    EXPECT_EQ(Utils::CalculateHeroPower(1, 1, 5), 2);
    // Degrees run counter-clockwise from the x axis within 0 to 360, so straight down is 270 and
    // not -90; z is ignored.
    EXPECT_NEAR(Utils::getAngle({0, 0, 0}, {0, -1, 0}), 270, 1e-3);
    EXPECT_NEAR(Utils::getAngle({0, 0, 0}, {1, 0, 5}), 0, 1e-3);
    EXPECT_NEAR(Utils::getAngle({1, 1, 0}, {0, 1, 0}), 180, 1e-3);
    EXPECT_NEAR(Utils::getAngle({0, 0, 0}, {1, -1, 0}), 315, 1e-3);
    engine::Vec2 v = Utils::ToVector2({1, 2, 3});
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
}

TEST(UtilsFormatTest, PlaceholderPatterns) {
    std::vector<std::string> ab{"a", "b"};
    struct Case {
        const char* pattern;
        std::optional<std::string> text;
    };
    // Indexes are read as numbers, so {00} means {0}, and doubled braces give literal ones. An
    // index outside the list, a format suffix, a sign, a space or an unpaired brace makes the
    // whole result nullopt.
    for (const Case& c : {Case{"{0} and {1}", "a and b"}, Case{"{1}{0}{1}", "bab"}, Case{"{00}", "a"},
                          Case{"{{0}} {{x}}", "{0} {x}"}, Case{"100% %s %d", "100% %s %d"}, Case{"", ""},
                          Case{"{2}", std::nullopt}, Case{"{0:N0}", std::nullopt},
                          Case{"{0,5}", std::nullopt}, Case{"{ 0}", std::nullopt}, Case{"{-1}", std::nullopt},
                          Case{"{}", std::nullopt}, Case{"a } b", std::nullopt}, Case{"{0", std::nullopt},
                          Case{"{99999999999999999999}", std::nullopt}}) {
        EXPECT_EQ(Utils::FormatPattern(c.pattern, ab), c.text) << c.pattern;
    }
}

TEST(UtilsFormatTest, BlankTextsAndPaths) {
    // Blank includes the UTF-8 no-break space (C2 A0) and ideographic space (E3 80 80). A stray or
    // cut-off byte such as FF or C2 counts as text.
    for (const char* blank : {"", "   ", "\t\r\n", "\xC2\xA0", "\xE3\x80\x80 "})
        EXPECT_TRUE(Utils::IsStringEmpty(blank));
    for (const char* text : {" a ", "\xFF", "\xC2"}) EXPECT_FALSE(Utils::IsStringEmpty(text));
    EXPECT_EQ(Utils::TrimWhiteSpace("\xE3\x80\x80 x y\t\xC2\xA0"), "x y");
    EXPECT_EQ(Utils::GetLastPathElement(""), "");
    EXPECT_EQ(Utils::GetLastPathElement("Prefabs/Common/Toast"), "Toast");
    EXPECT_EQ(Utils::GetLastPathElement("Toast"), "Toast");
    EXPECT_EQ(Utils::GetLastPathElement("Prefabs/"), "");
    EXPECT_EQ(Utils::GetLastElementInPath("a/b"), "b");
}

}  // namespace
