#include <gtest/gtest.h>

#include <string>

#include "NestedJson.h"
#include "engine/JsonIndex.h"

namespace {

using engine::jsonindex::Json;
using engine::jsonindex::Read;
using engine::jsonindex::Value;

TEST(JsonIndexTest, ReadsBackTheCompactTextTheTreeWrote) {
    struct Case {
        std::string text;
        std::string dump;
    };
    const Case cases[] = {
        // Members by key, a repeated key's last value.
        {R"({"b": 1, "a": 2, "b": 3})", R"({"a":2,"b":3})"},
        // Decimals keep a point; exponents outside -4..15 are written d.ddde+XX.
        {"[1.0, 1e2, 12.50, -0.0, -0, 0.0001, 0.00001, 1e16, 123456789012345678901]",
         "[1.0,100.0,12.5,-0.0,0,0.0001,1e-05,1e+16,1.2345678901234568e+20]"},
        // Integers by sign and range.
        {"[18446744073709551615, -9223372036854775808, 18446744073709551616]",
         "[18446744073709551615,-9223372036854775808,1.8446744073709552e+19]"},
        // Escapes read and written again; text outside ASCII as it is.
        {R"(["a\"b\\c\/d\b\f\n\r\t\u0001", "\u00e9\ud83d\ude00"])",
         "[\"a\\\"b\\\\c/d\\b\\f\\n\\r\\t\\u0001\",\"\xc3\xa9\xf0\x9f\x98\x80\"]"},
        // A byte order mark at the start is skipped; a NUL byte ends the text.
        {"\xEF\xBB\xBF[true]", "[true]"},
        {std::string("[null]\0garbage", 14), "[null]"},
        {" 7 ", "7"},
        {R"("text")", R"("text")"},
        // Escapes unescaped in place, before and after the first eight bytes, in keys too; each UTF-8
        // form at the edges of its range.
        {R"({"k\u0065y": "0123456789\n", "abcdefghij\tk": "\u0000x\ud800\udc00y"})",
         "{\"abcdefghij\\tk\":\"\\u0000x\xf0\x90\x80\x80y\",\"key\":\"0123456789\\n\"}"},
        {"[\"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\"]",
         "[\"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\"]"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto doc = Read(c.text, &error);
        ASSERT_TRUE(doc) << c.text << ": " << error;
        EXPECT_EQ(doc->dump(), c.dump) << c.text;
    }
}

TEST(JsonIndexTest, RefusesMalformedTextAnywhereInTheDocument) {
    const std::string cases[] = {
        "",
        "   ",
        "[1,]",
        "[1 2]",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "[01]",
        "[1.]",
        "[-]",
        "[.5]",
        "[1e]",
        "[tru]",
        "[nul]",
        "[truex]",
        "[1]x",
        "[1] [2]",
        "\"a\" \"b\"",
        "[\"a\tb\"]",
        "{\"a\nb\":1}",
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\ud800"])",
        R"(["\udc00"])",
        R"(["\ud800\u0041"])",
        "[1e999]",
        "[\"unclosed]",
        "[\xff]",
        "[\"\xc3\x28\"]",
        // Overlong forms, surrogates and code points past U+10FFFF written as UTF-8, a sequence cut
        // short by the closing quote, a lone continuation byte.
        "[\"\xc1\xbf\"]",
        "[\"\xe0\x9f\xbf\"]",
        "[\"\xed\xa0\x80\"]",
        "[\"\xf0\x8f\xbf\xbf\"]",
        "[\"\xf4\x90\x80\x80\"]",
        "[\"\xf5\x80\x80\x80\"]",
        "[\"\xe2\x82\"]",
        "[\"ab\x80\"]",
        "{\"\xff\": 1}",
        "[\"12345678\\q\"]",
        "[\"unclosed\\\"]",
        "[true false]",
        "[nulls]",
        "{\"a\": 1 \"b\": 2}",
        "{1: 2}",
        std::string("[\"a\0\"]", 6),
        // An unread member is checked as much as a read one.
        R"([{"id": 1, "skip": [1 2]}])",
        // Keys are checked as values are; nothing may follow a text but a separator.
        R"({"\x": 1})",
        R"({"\udc00": 1})",
        R"({"\ud800\u0041": 1})",
        "{\"a\x01\": 1}",
        R"({"a"x: 1})",
        R"(["a"x])",
        R"({"k": "v"x})",
        R"(["a""b"])",
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(Read(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonIndexTest, NestingIsBoundedAtTheLimit) {
    for (bool objects : {false, true}) {
        EXPECT_TRUE(Read(NestedJson(engine::kMaxJsonDepth, objects)));
        std::string error;
        EXPECT_FALSE(Read(NestedJson(engine::kMaxJsonDepth + 1, objects), &error));
        EXPECT_EQ(error, "nested deeper than 64 levels");
    }
    // Far deeper than any stack would take, inside a member nobody reads.
    std::string error;
    EXPECT_FALSE(Read("{\"a\":1,\"x\":" + NestedJson(200000, false) + "}", &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
}

TEST(JsonIndexTest, ValuesWalkInPlace) {
    const Json doc = *Read(R"({"rows": [{"id": 1}, 2, "x", null, [3, 4]], "z": {}, "a": false})");
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc.size(), 3u);
    std::string keys;
    for (const Value& member : doc) keys += std::string(member.key()) + ",";
    EXPECT_EQ(keys, "a,rows,z,");
    const Value* rows = doc.member("rows");
    ASSERT_TRUE(rows && rows->is_array());
    EXPECT_EQ(rows->size(), 5u);
    EXPECT_EQ((*rows)[0].member("id")->integer(), 1);
    EXPECT_EQ((*rows)[2].str(), "x");
    EXPECT_EQ((*rows)[4].dump(), "[3,4]");
    EXPECT_THROW((*rows)[5], std::out_of_range);
    EXPECT_EQ(doc.member("missing"), nullptr);
    EXPECT_EQ((*rows)[1].member("id"), nullptr);  // no object
    // A scalar walks once as itself, null not at all.
    EXPECT_EQ(std::distance((*rows)[1].begin(), (*rows)[1].end()), 1);
    EXPECT_EQ(std::distance((*rows)[3].begin(), (*rows)[3].end()), 0);
    // A value taken out keeps its document alive.
    Json kept = [] {
        const Json inner = *Read(R"({"list": [5, 6]})");
        return Json(*inner.member("list"));
    }();
    EXPECT_EQ(kept.dump(), "[5,6]");
}

TEST(JsonIndexTest, MemberLookUpFindsTheLastOfARepeatedKeyPastNestedValues) {
    const Json doc = *Read(
        R"({"id": 1, "list": [1, [2, 3], {"id": 9}], "name": "a", "id": 2, "deep": {"id": 8}, "z": 0})");
    EXPECT_EQ(doc.member("id")->integer(), 2);
    EXPECT_EQ(doc.member("list")->size(), 3u);
    EXPECT_EQ(doc.member("name")->str(), "a");
    EXPECT_EQ(doc.member("deep")->member("id")->integer(), 8);
    EXPECT_EQ(doc.member("z")->integer(), 0);
    EXPECT_EQ(doc.member("missing"), nullptr);
    EXPECT_EQ(doc.member(""), nullptr);
    // Walking the members by key first changes no look-up; an object reads as no number.
    EXPECT_EQ(doc.size(), 5u);
    EXPECT_EQ(doc.member("id")->integer(), 2);
    EXPECT_EQ(doc.member("deep")->integer(), 0);
    EXPECT_EQ(doc.member("deep")->unsignedInteger(), 0u);
    EXPECT_EQ(Read("{}")->member("id"), nullptr);
    EXPECT_EQ(Read(R"({"": 3})")->member("")->integer(), 3);
}

TEST(JsonIndexTest, NumbersAsTheyWereTyped) {
    const Json doc = *Read("[5, -5, 5.0, 18446744073709551615]");
    EXPECT_TRUE(doc[0].is_number_unsigned());
    EXPECT_TRUE(doc[1].is_number_integer());
    EXPECT_FALSE(doc[1].is_number_unsigned());
    EXPECT_TRUE(doc[2].is_number_float());
    EXPECT_EQ(doc[3].unsignedInteger(), 18446744073709551615ULL);
    EXPECT_TRUE(doc[0] == doc[2]);  // equal by value across kinds
    EXPECT_FALSE(doc[0] == doc[1]);
}

}  // namespace
