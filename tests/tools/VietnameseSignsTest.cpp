// Folding of precomposed Vietnamese letters by code point, and the lower-casing of the searches.
#include <gtest/gtest.h>

#include <string>

#include "tools/VietnameseSigns.h"

namespace {

TEST(VietnameseSignsTest, PrecomposedLettersFoldToPlainOnesKeepingTheirCase) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"Plain Text 123, no signs!", "Plain Text 123, no signs!"},
        {"", ""},
        {"Trần Hưng Đạo", "Tran Hung Dao"},
        {"ĐĂNG đăng", "DANG dang"},
        {"ỲỴỷỹý", "YYyyy"},
        {"Ôi Ơi Ưu", "Oi Oi Uu"},
        {"aá1ạb", "aa1ab"},
        // A plain letter followed by a combining acute accent (U+0301) is not a table letter.
        {"a\xCC\x81", "a\xCC\x81"},
        // Letters outside the table and bytes that are not UTF-8 pass through.
        {"çñ\xFF\xC3", "çñ\xFF\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(VietnameseSigns::RemoveSign4VietnameseString(c.in), c.out);
    }
}

TEST(VietnameseSignsTest, EveryLetterOfTheTableFoldsToItsPlainLetter) {
    const std::string plain = VietnameseSigns::kVietnameseSigns[0];
    for (int k = 1; k < 15; ++k) {
        const std::string row = VietnameseSigns::kVietnameseSigns[k];
        const std::string folded = VietnameseSigns::RemoveSign4VietnameseString(row);
        EXPECT_EQ(folded, std::string(folded.size(), plain[k - 1])) << row;
    }
}

TEST(VietnameseSignsTest, LoweringKnowsTheCapitalsBeyondAscii) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"ABC xyz 12", "abc xyz 12"},
        {"Đ", "đ"},
        {"ĐẠO ƠN ƯỚC", "đạo ơn ước"},
        {"ÀÉÎÕÜ Ý", "àéîõü ý"},
        {"ŁŹ ŸÐ", "łź ÿð"},
        {"ΑΩ ДЯ Ё", "αω дя ё"},
        {"×÷ ß", "×÷ ß"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(VietnameseSigns::ToLower(c.in), c.out);
    }
    EXPECT_EQ(VietnameseSigns::RemoveSign4VietnameseString(VietnameseSigns::ToLower("Đ")), "d");
}

}  // namespace
