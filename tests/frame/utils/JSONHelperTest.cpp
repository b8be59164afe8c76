/*
 * Checks reading JSON arrays into vectors, and a small wrapper that logs the length of a byte
 * array. ParseArrayLong converts element by element, while getJsonArray rejects the whole array
 * when one element does not fit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "frame/utils/ByteArrayWrapper.h"
#include "frame/utils/JSONHelper.h"

namespace {

class JSONHelperTest : public engine::testing::EngineFixture {};

// The field table in JsonFields ties JSON names to members, so a type can be read without any
// other code.
struct VipBenefit {
    int32_t level = 0;
    std::string desc;
    static auto JsonFields() {
        return std::tuple(engine::json::Field("level", &VipBenefit::level),
                          engine::json::Field("desc", &VipBenefit::desc));
    }
};

TEST_F(JSONHelperTest, ArraysOfLongs) {
    EXPECT_EQ(JSONHelper::ParseArrayLong("[5, 7]"), (std::vector<int64_t>{5, 7}));
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; reading through one would change
    // the last digit.
    EXPECT_EQ(JSONHelper::ParseArrayLong("[9007199254740993,-1]"),
              (std::vector<int64_t>{9007199254740993LL, -1}));
    // Fractions are cut, numeric strings are parsed, true is 1, and what has no number becomes 0
    // without losing its place.
    EXPECT_EQ(JSONHelper::ParseArrayLong("[2.9, \"12\", \"x\", true, null]"),
              (std::vector<int64_t>{2, 12, 0, 1, 0}));
    // A plain 7 is valid JSON but no array, so it gives an empty result like the broken inputs.
    for (const char* bad : {"", "  ", "{\"a\":1}", "[1,", "7", "[]"})
        EXPECT_TRUE(JSONHelper::ParseArrayLong(bad).empty()) << bad;
}

TEST_F(JSONHelperTest, WrapperReadsTopLevelArrays) {
    using W = JsonHelper::Wrapper<int32_t>;
    W w;
    w.array = {1, 2};
    EXPECT_EQ(engine::json::Record<W>::ToJson(w), "{\"array\":[1,2]}");

    EXPECT_EQ(JsonHelper::getJsonArray<int32_t>("[3,4,5]"), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_TRUE(JsonHelper::getJsonArray<int32_t>("[]").empty());
    // The second row has no desc, so the member keeps its default.
    std::vector<VipBenefit> rows =
        JsonHelper::getJsonArray<VipBenefit>(R"([{"level":1,"desc":"a"},{"level":2}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].desc, "a");
    EXPECT_EQ(rows[1].level, 2);
    EXPECT_EQ(rows[1].desc, "");

    EXPECT_TRUE(JsonHelper::getJsonArray<int32_t>("[1,\"x\"]").empty());
    EXPECT_TRUE(JsonHelper::getJsonArray<int32_t>("not json").empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "JsonRecord"));
}

TEST_F(JSONHelperTest, ByteArrayLength) {
    // An absent array is told apart from one that has bytes.
    ByteArrayWrapper(std::nullopt).PrintLength();
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Null byte array"));
    ByteArrayWrapper(engine::Bytes{1, 2, 3}).PrintLength();
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Length array: 3"));
}

}  // namespace
