/*
 * Checks the Utils helpers that copy, filter, convert, print, shuffle and draw from lists, and
 * those that translate server codes into enums. The tests share an engine fixture, whose log shows
 * what the print helpers wrote. Random results are tested in two ways: by scripting the next
 * draws, or by drawing often enough that a missing or favoured outcome shows up in the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/testing/EngineFixture.h"
#include "frame/utils/Utils.h"

namespace {

class UtilsListTest : public engine::testing::EngineFixture {};

// The angle brackets prove that ConvertListToString goes through ToString, since the bare name
// would print without them.
struct Named {
    std::string name;
    std::string ToString() const { return "<" + name + ">"; }
};

TEST_F(UtilsListTest, CopyFilterAndIndex) {
    std::vector<std::string> letters{"a", "b", "c", "d"};
    std::vector<std::string> copy = Utils::CloneList(letters);
    copy[0] = "z";
    EXPECT_EQ(letters[0], "a");
    // The second list holds indexes to remove: 0 and 2 take out a and c, while 7 and -1 lie
    // outside the list and are ignored.
    EXPECT_EQ(Utils::FilterList(letters, {0, 2, 7, -1}), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Utils::FilterList(letters, {}), letters);

    std::vector<int64_t> three{10, 20, 30};
    EXPECT_EQ(Utils::GetListValue(three, 2), 30);
    // An index past either end returns the default of the element type, 0 or an empty string, so
    // callers can't tell it from a stored default.
    EXPECT_EQ(Utils::GetListValue(three, 3), 0);
    EXPECT_EQ(Utils::GetListValue(three, -1), 0);
    EXPECT_EQ(Utils::GetListValue(letters, 9), "");

    std::vector<std::any> objects = Utils::GenListObject(three);
    ASSERT_EQ(objects.size(), 3u);
    // any_cast needs the exact stored type, so this also shows that the elements stay int64_t.
    EXPECT_EQ(std::any_cast<int64_t>(objects[1]), 20);
}

TEST_F(UtilsListTest, TextsOfListsForJsonAndLogs) {
    std::vector<int64_t> longs{1, 22, 333};
    EXPECT_EQ(Utils::ConvertListToArrayJson(longs), "[1,22,333]");
    EXPECT_EQ(Utils::ConvertListToArrayJson(std::vector<int32_t>{}), "[]");
    // Floats use a short form: 0.1f prints as 0.1 and -2 without a decimal point.
    EXPECT_EQ(Utils::ConvertListToString(std::vector<float>{1.5f, 0.1f, -2}), "[1.5,0.1,-2]");
    EXPECT_EQ(Utils::ConvertListToString(std::vector<Named>{{"x"}, {"y"}}), "[<x>,<y>]");

    Utils::PrintList(longs);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "1,22,333"));
    // The flag moves the line from the Info log to the Error log.
    Utils::PrintArrayInt({4, -5}, true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "4,-5"));
}

TEST_F(UtilsListTest, ListConversionsKeepOrderAndLowBits) {
    EXPECT_EQ(Utils::ListLongToListString({5, -6}), (std::vector<std::string>{"5", "-6"}));
    // Narrowing keeps the low 32 bits: 4294967297 is 2^32 + 1 and becomes 1, and 2147483648 is
    // 2^31 and becomes INT_MIN.
    EXPECT_EQ(Utils::ListLongToListInt({4294967297LL, -1, 2147483648LL}),
              (std::vector<int32_t>{1, -1, INT_MIN}));
    EXPECT_EQ(Utils::ConvertListLongToInt({7}), (std::vector<int32_t>{7}));
    EXPECT_EQ(Utils::ListIntToListLong({-1, INT_MAX}), (std::vector<int64_t>{-1, INT_MAX}));
    EXPECT_EQ(Utils::ConvertListIntToLong({3}), (std::vector<int64_t>{3}));
}

TEST_F(UtilsListTest, RandomIntEdges) {
    // The upper end is excluded, so 5 to 6 can give just 5. An empty or reversed range returns its
    // first argument. Repeating the calls catches a result that varies.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Utils::RandomInt(5, 6), 5);
        EXPECT_EQ(Utils::RandomInt(5, 5), 5);
        EXPECT_EQ(Utils::RandomInt(7, 3), 7);
        EXPECT_EQ(Utils::RandomInt(INT_MAX, INT_MIN), INT_MAX);  // no overflow in to - from
    }
    std::map<int, int> seen;
    // About 100 draws fall on each of -1, 0 and 1, so a missing value points to a wrong range and
    // not to bad luck.
    for (int i = 0; i < 300; ++i) ++seen[Utils::RandomInt(-1, 2)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, -1);
    EXPECT_EQ(seen.rbegin()->first, 1);  // the upper end is excluded

    // The two scripted draws are used in order. A draw must be below the chance to succeed, so 49
    // passes at 50 and 50 fails.
    engine::Random::Script({49, 50});
    EXPECT_TRUE(Utils::GetAChance(50));
    EXPECT_FALSE(Utils::GetAChance(50));
    for (int i = 0; i < 20; ++i) {
        float f = Utils::RandomFloat(2, 3);
        EXPECT_TRUE(f >= 2 && f <= 3) << f;
    }
}

TEST_F(UtilsListTest, RandomListValueReachesEveryElement) {
    // An empty list has nothing to pick and returns the default of the element type.
    EXPECT_EQ(Utils::RandomListValue(std::vector<int32_t>{}), 0);
    EXPECT_EQ(Utils::RandomListValue(std::vector<std::string>{"only"}), "only");
    std::vector<int32_t> values{1, 2, 3, 4, 5};
    std::map<int32_t, int> seen;
    // Five values get about 100 draws each; a pick that could not reach the last index would leave
    // four keys.
    for (int i = 0; i < 500; ++i) ++seen[Utils::RandomListValue(values)];
    EXPECT_EQ(seen.size(), values.size());
}

TEST_F(UtilsListTest, ShuffleListIsAUniformShuffle) {
    std::vector<int32_t> one{1};
    Utils::ShuffleList(one);
    EXPECT_EQ(one, (std::vector<int32_t>{1}));

    // Every order of three elements turns up about equally often (the old swap loop gave one order).
    std::map<std::vector<int32_t>, int> orders;
    // Six orders share 6000 shuffles, so about 1000 each with a standard deviation near 29. The
    // limits of 850 and 1150 lie about five deviations away, which keeps chance failures very
    // rare.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int32_t> list{1, 2, 3};
        Utils::ShuffleList(list);
        ++orders[list];
    }
    // The loop below sees just the orders that occurred, so a missing order has to be caught here.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_TRUE(count > 850 && count < 1150) << count;

    // Two elements: both orders (the old loop always reversed them).
    std::map<std::vector<int32_t>, int> pairs;
    for (int i = 0; i < 100; ++i) {
        std::vector<int32_t> list{1, 2};
        Utils::ShuffleList(list);
        ++pairs[list];
    }
    EXPECT_EQ(pairs.size(), 2u);

    // The repeated 9 matters: sorting afterwards shows that shuffling neither drops, adds nor
    // merges elements.
    std::vector<int32_t> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
    Utils::ShuffleList(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
}

TEST_F(UtilsListTest, ServerCodesMapBothWays) {
    // Codes 1 to 6 must survive the trip to a faction and back, which also proves that no two
    // codes share a faction.
    for (int64_t code = 1; code <= 6; ++code) {
        HeroFaction faction = Utils::ParseFaction(code);
        EXPECT_NE(faction, HeroFaction::UNKNOWN);
        EXPECT_EQ(Utils::ParseFactionToInt(faction), code);
    }
    EXPECT_EQ(Utils::ParseFaction(5), HeroFaction::DARK);
    EXPECT_EQ(Utils::ParseFaction(1), HeroFaction::SHADOW);
    // 4294967297 would become 1 if cut to 32 bits and pass for SHADOW, so the full 64-bit code has
    // to be compared.
    for (int64_t code : {0LL, 7LL, -1LL, 4294967297LL})
        EXPECT_EQ(Utils::ParseFaction(code), HeroFaction::UNKNOWN);
    EXPECT_EQ(Utils::ParseFactionToInt(HeroFaction::UNKNOWN), -1);

    struct ClassCase {
        int64_t code;
        HeroClass heroClass;
    };
    for (const ClassCase& c :
         {ClassCase{1, HeroClass::MAGE}, ClassCase{2, HeroClass::WARRIOR}, ClassCase{3, HeroClass::SUPPORT},
          ClassCase{4, HeroClass::RANGER}, ClassCase{5, HeroClass::ASSASSIN},
          ClassCase{0, HeroClass::UNKNOWN}, ClassCase{6, HeroClass::UNKNOWN},
          ClassCase{4294967297LL, HeroClass::UNKNOWN}}) {
        EXPECT_EQ(Utils::ParseClass(c.code), c.heroClass) << c.code;
    }

    // Guild positions 0 to 3 survive the round trip.
    for (int position = 0; position <= 3; ++position) {
        GuildRole role = Utils::GetGuildRoleFromServerPosition(position);
        EXPECT_EQ(Utils::ToGuildServerPositionFromRole(role), position);
    }
    EXPECT_EQ(Utils::GetGuildRoleFromServerPosition(0), GuildRole::MEMBER);
    EXPECT_EQ(Utils::GetGuildRoleFromServerPosition(3), GuildRole::LEADER);
    EXPECT_EQ(Utils::GetGuildRoleFromServerPosition(-1), GuildRole::NONE);
    EXPECT_EQ(Utils::GetGuildRoleFromServerPosition(4), GuildRole::NONE);
    // NONE shares position 0 with MEMBER, so converting NONE to a position and back yields MEMBER.
    EXPECT_EQ(Utils::ToGuildServerPositionFromRole(GuildRole::NONE), 0);

    EXPECT_EQ(Utils::ReverseDirection(GameDirection::RIGHT), GameDirection::LEFT);
    EXPECT_EQ(Utils::ReverseDirection(GameDirection::LEFT), GameDirection::RIGHT);
}

}  // namespace
