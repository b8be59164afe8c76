/*
 * Pins down how one cell of a JSON table row is turned into an int, long, decimal, text or array,
 * and what comes back when the cell has the wrong shape. Most checks read the shared row kRow,
 * which holds one key per cell shape, while the number test builds its own row of range edges. Bad
 * cells fall back to a default without failing, whereas a malformed table throws from ParseTable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/DbCells.h"

namespace {

using namespace dbcells;

// Parsed during static initialisation, before the tests run, so a typo in this literal throws
// before a single test can report it.
const Json kRow = ParseTable(R"({
    "int": 12, "intText": "12", "neg": "-3", "half": 12.5, "halfText": "12.5", "word": "x", "null": null,
    "nullText": "null", "big": "3000000000", "long": 3000000000, "dec": "1.25", "decNum": 0.5,
    "flag": true, "arr": [1, 2], "arrText": "[3, 4]", "emptyText": "", "obj": {"a": 1}, "spaced": " 7 "
})");

TEST(DbCells, WholeNumbersFromNumbersAndTexts) {
    // A fraction is refused, not cut: 12.5 reads as 0, not 12. 3000000000 is above the int maximum
    // of 2147483647, so it also gives 0 instead of a wrapped value, while CellLong below reads it
    // whole.
    const std::pair<const char*, int> cases[] = {
        {"int", 12}, {"intText", 12},  {"neg", -3},    {"half", 0}, {"halfText", 0},
        {"word", 0}, {"null", 0},      {"missing", 0}, {"big", 0},  {"long", 0},
        {"arr", 0},  {"emptyText", 0}, {"spaced", 7}};
    for (const auto& [key, value] : cases) EXPECT_EQ(CellInt(kRow, key), value) << key;
    EXPECT_EQ(CellLong(kRow, "big"), 3000000000LL);
    EXPECT_EQ(CellLong(kRow, "long"), 3000000000LL);
    EXPECT_EQ(CellInt(kRow, "missing", -1), -1);
}

// A number cell reads as its written text does (a whole number in range, the decimal it spells), at the
// edges of each type's range and for decimals that look whole.
TEST(DbCells, NumberCellsReadAsTheirText) {
    const Json row = ParseTable(R"({"a": 2147483647, "b": 2147483648, "c": -2147483648, "d": -2147483649,
        "e": 9223372036854775807, "f": 9223372036854775808, "g": 18446744073709551615, "h": -9223372036854775808,
        "i": 100.0, "j": 1e2, "k": -0.0, "l": 0.1, "m": 1.7976931348623157e308, "n": 5e-324, "o": -0,
        "p": 123456789012345678901234567890, "q": 9007199254740993, "r": 2.5e-3})");
    for (const Value& cell : row) {
        const std::string text = tablejson::NumberText(cell);
        const std::string key(cell.key());
        EXPECT_EQ(CellInt(row, key, -7), ParseWhole<int>(text).value_or(-7)) << key;
        // Both sides use -7 as fallback, so a cell refused by one path and accepted by the other
        // shows up as a mismatch.
        EXPECT_EQ(CellLong(row, key, -7), ParseWhole<int64_t>(text).value_or(-7)) << key;
        const double decimal = CellDecimal(row, key, -7);
        const double fromText = ParseDecimal(text).value_or(-7);
        EXPECT_EQ(decimal, fromText) << key;
        // -0.0 compares equal to 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(decimal), std::signbit(fromText)) << key;
    }
    EXPECT_EQ(CellInt(row, "a"), 2147483647);
    EXPECT_EQ(CellInt(row, "b", -1), -1);
    EXPECT_EQ(CellLong(row, "f", -1), -1);
    // 100.0 has a whole value but is spelt as a decimal, so the int reader refuses it.
    EXPECT_EQ(CellInt(row, "i", -1), -1);
}

TEST(DbCells, DecimalsUseThePoint) {
    EXPECT_DOUBLE_EQ(CellDecimal(kRow, "dec"), 1.25);
    EXPECT_DOUBLE_EQ(CellDecimal(kRow, "decNum"), 0.5);
    EXPECT_DOUBLE_EQ(CellDecimal(kRow, "int"), 12);
    EXPECT_DOUBLE_EQ(CellDecimal(kRow, "word"), 0);
    EXPECT_DOUBLE_EQ(CellDecimal(kRow, "missing"), 0);
    EXPECT_FLOAT_EQ(CellFloat(kRow, "dec"), 1.25f);
}

TEST(DbCells, TextsAndOptionalTexts) {
    EXPECT_EQ(CellText(kRow, "word"), "x");
    EXPECT_EQ(CellText(kRow, "int"), "12");
    EXPECT_EQ(CellText(kRow, "null"), "null");
    EXPECT_EQ(CellText(kRow, "flag"), "true");
    EXPECT_EQ(CellText(kRow, "arr"), "");
    EXPECT_EQ(CellText(kRow, "obj"), "");
    EXPECT_EQ(CellText(kRow, "missing"), "");
    // The optional form is how a caller tells a missing cell from an empty one; CellText gives ""
    // for both.
    EXPECT_EQ(CellOptText(kRow, "missing"), std::nullopt);
    EXPECT_EQ(CellOptText(kRow, "emptyText"), "");
    EXPECT_TRUE(IsNullText(kRow, "null"));
    EXPECT_TRUE(IsNullText(kRow, "nullText"));
    EXPECT_FALSE(IsNullText(kRow, "missing"));
    EXPECT_EQ(CellText(Json::array(), "word"), "");  // a row that is no object reads as empty
}

TEST(DbCells, ArraysDirectOrWrittenAsText) {
    EXPECT_EQ(CellArray(kRow, "arr"), ParseTable("[1,2]"));
    EXPECT_EQ(CellArray(kRow, "arrText"), ParseTable("[3,4]"));
    // An unreadable or non-array cell gives an empty array, not an exception.
    for (const char* key : {"emptyText", "missing", "word", "obj", "int"})
        EXPECT_TRUE(CellArray(kRow, key).empty()) << key;
}

TEST(DbCells, MalformedTableThrowsSoTheStepFails) {
    EXPECT_THROW(ParseTable("[{"), std::exception);
    EXPECT_TRUE(ParseTable("[]").is_array());
    // Nesting beyond the limit is refused before anything walks it.
    const int depth = tablejson::kMaxDepth;
    // The limit is inclusive: kMaxDepth brackets parse and one more throws.
    EXPECT_NO_THROW(ParseTable(std::string(depth, '[') + std::string(depth, ']')));
    EXPECT_THROW(ParseTable(std::string(depth + 1, '[') + std::string(depth + 1, ']')), std::exception);
    EXPECT_THROW(ParseTable(std::string(1000000, '[')), std::exception);
}

}  // namespace
