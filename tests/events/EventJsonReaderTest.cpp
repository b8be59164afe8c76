/*
 * Fixes how loosely typed JSON fields are read. Most cases place one value under the key "k" and
 * compare what the typed readers make of it. A value that does not fit the asked type gives zero,
 * false, an empty result or null instead of an exception, so callers cannot tell it from a missing
 * key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "events/EventJsonReader.h"

namespace {

using nlohmann::json;
namespace R = EventJsonReader;

json Object(const char* text) { return json::parse(text); }

// A fraction is refused, not cut: 1.5 reads as 0, while 4.0 is whole and reads as 4. Range is
// checked per type, so 2147483648, one above the int maximum, gives Int 0 but survives in Long.
// Text is parsed too, with spaces around it allowed.
TEST(EventJsonReaderTest, NumbersFollowTheReadingRules) {
    const struct {
        const char* value;  // the value of "k", or nullptr for a missing key
        int asInt;
        int64_t asLong;
        float asFloat;
    } cases[] = {
        {"12", 12, 12, 12.f},
        {"\"12\"", 12, 12, 12.f},
        {"\" 7 \"", 7, 7, 7.f},
        {"-3", -3, -3, -3.f},
        {"1.5", 0, 0, 1.5f},
        {"\"1.5\"", 0, 0, 1.5f},
        {"4.0", 4, 4, 4.f},
        {"2147483647", 2147483647, 2147483647, 2147483647.f},
        {"2147483648", 0, 2147483648LL, 2147483648.f},
        {"-2147483649", 0, -2147483649LL, -2147483649.f},
        {"9223372036854775807", 0, INT64_MAX, 9223372036854775807.f},
        {"18446744073709551615", 0, 0, 18446744073709551615.f},
        {"\"abc\"", 0, 0, 0.f},
        {"\"\"", 0, 0, 0.f},
        {"true", 0, 0, 0.f},
        {"null", 0, 0, 0.f},
        {"[1]", 0, 0, 0.f},
        {nullptr, 0, 0, 0.f},
    };
    for (const auto& c : cases) {
        const std::string text = c.value ? std::string("{\"k\": ") + c.value + "}" : std::string("{}");
        SCOPED_TRACE(text);
        const json j = json::parse(text);
        EXPECT_EQ(R::Int(j, "k"), c.asInt);
        EXPECT_EQ(R::Long(j, "k"), c.asLong);
        // Compares with a small tolerance, since a float cannot hold the largest values exactly.
        EXPECT_FLOAT_EQ(R::Float(j, "k"), c.asFloat);
    }
}

// The number 0 and the text "0" both read as true; besides false itself, only empty text, null and
// a missing key give false.
TEST(EventJsonReaderTest, BoolsAreTrueAndFalseInAnyCaseElseTrueForAnyText) {
    const struct {
        const char* value;
        bool expected;
    } cases[] = {
        {"true", true},   {"false", false}, {"\"True\"", true}, {"\"FALSE\"", false},
        {"0", true},      {"1", true},      {"\"0\"", true},    {"\"\"", false},
        {"\"no\"", true}, {"null", false},  {nullptr, false},
    };
    for (const auto& c : cases) {
        const std::string text = c.value ? std::string("{\"k\": ") + c.value + "}" : std::string("{}");
        EXPECT_EQ(R::Bool(json::parse(text), "k"), c.expected) << text;
    }
}

// An element that does not fit becomes 0 and keeps its place, so later positions do not shift:
// 3000000000 is 0 as an int but whole as a long.
TEST(EventJsonReaderTest, ArrayTextsHoldTheirNumbersAsAString) {
    const struct {
        const char* object;
        std::vector<int> asInt;
        std::vector<int64_t> asLong;
    } cases[] = {
        {R"({"k": "[1, 2, 3]"})", {1, 2, 3}, {1, 2, 3}},
        {R"({"k": "[3000000000, \"4\", 1.5]"})", {0, 4, 0}, {3000000000LL, 4, 0}},
        {R"({"k": ""})", {}, {}},
        {R"({})", {}, {}},
        {R"({"k": [1, 2]})", {}, {}},  // a real array is no array text
        {R"({"k": "{\"a\": 1}"})", {}, {}},
        {R"({"k": "not json"})", {}, {}},
    };
    for (const auto& c : cases) {
        const json j = json::parse(c.object);
        EXPECT_EQ(R::IntArrayText(j, "k"), c.asInt) << c.object;
        EXPECT_EQ(R::LongArrayText(j, "k"), c.asLong) << c.object;
    }
}

TEST(EventJsonReaderTest, AReplyThatIsNoObjectReadsAsIfEveryKeyWereAbsent) {
    for (const char* text : {"[1, 2]", "\"text\"", "12", "null"}) {
        const json j = json::parse(text);
        EXPECT_EQ(R::Text(j, "k"), "") << text;
        EXPECT_EQ(R::Int(j, "k"), 0) << text;
        EXPECT_FALSE(R::Bool(j, "k")) << text;
        EXPECT_EQ(R::Array(j, "k"), nullptr) << text;
    }
    // Text does not convert a number, although the number readers do accept text. Markup comes
    // through unchanged.
    EXPECT_EQ(R::Text(Object(R"({"k": 5})"), "k"), "");
    EXPECT_EQ(R::Text(Object(R"({"k": "<b>x</b>"})"), "k"), "<b>x</b>");
}

}  // namespace
