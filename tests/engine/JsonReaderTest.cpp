/*
 * Checks that JSON reading refuses text that is malformed or nested too deeply, giving back a
 * discarded document and a reason, and that text and byte input produce the same document.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "NestedJson.h"
#include "engine/JsonReader.h"

namespace {

TEST(JsonReaderTest, DocumentsDeeperThanTheLimitAreRefusedWhileRead) {
    struct Case {
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {NestedJson(engine::kMaxJsonDepth, false), true},
        {NestedJson(engine::kMaxJsonDepth, true), true},
        {NestedJson(engine::kMaxJsonDepth + 1, false), false},
        {NestedJson(engine::kMaxJsonDepth + 1, true), false},
        // Deep enough to exhaust the stack of a recursive copy or print.
        {"{\"assets\":[],\"x\":" + NestedJson(200000, false) + "}", false},
        {"[" + NestedJson(100000, true) + ",1]", false},
    };
    for (const Case& c : cases) {
        // The deep texts run to hundreds of thousands of characters, so a failure shows just their
        // start.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        const nlohmann::json doc = engine::ReadJson(c.text, &error);
        EXPECT_EQ(!doc.is_discarded(), c.read);
        if (!c.read) {
            EXPECT_EQ(error, "nested deeper than 64 levels");
        }
        // The ordered reader has to apply the same limit.
        const nlohmann::ordered_json ordered = engine::ReadOrderedJson(c.text);
        EXPECT_EQ(!ordered.is_discarded(), c.read);
    }
}

TEST(JsonReaderTest, BadTextIsDiscardedWithItsReason) {
    // A second value after the first, as in 1 2, is refused too, and so is a comment while
    // comments are off, the default.
    for (const char* text : {"", "{", "[1,]", "1 2", "{\"a\":1} x", "// c\n[1]"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(engine::ReadJson(text, &error).is_discarded());
        EXPECT_FALSE(error.empty());
    }
    // Comments only where the caller allows them.
    EXPECT_EQ(engine::ReadJson("// c\n[1, /* two */ 2]", nullptr, true), nlohmann::json({1, 2}));
}

TEST(JsonReaderTest, ReadsTextAndBytesAlike) {
    // b stands before a on purpose: nlohmann::json sorts its members by key, so finding b first
    // shows that the ordered form kept the written order.
    const std::string text = R"({"b": [1, {"c": "d"}], "a": 2})";
    const nlohmann::json doc = engine::ReadJson(text);
    EXPECT_EQ(doc, nlohmann::json::parse(text));
    EXPECT_EQ(engine::ReadJson(engine::Bytes(text.begin(), text.end())), doc);
    // The ordered form keeps the members as written.
    EXPECT_EQ(engine::ReadOrderedJson(text).begin().key(), "b");
}

}  // namespace
