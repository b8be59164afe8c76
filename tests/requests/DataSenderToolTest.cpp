// Battle-test and tool requests: line-up rules, replays, live battles, the two test-battle layouts, the
// tool battle and the workspace, each as it leaves through the network controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "formation/ModePlay.h"
#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"
#include "tools/BattleHeroTest.h"
#include "tools/RelicTest.h"

using namespace requesttest;

namespace {

constexpr int64_t kHero = 5'000'000'123;
constexpr int64_t kHero2 = (int64_t{1} << 40) + 7;
// Too wide for 32 bits, where it would become 410,065,409.
constexpr int64_t kBattle = 9'000'000'001;

// The default record's 17 points.
const std::vector<int64_t> kDefaultPoints = {1000, 50, 3000, 100, 0, 0,    0,  0,   0,
                                             0,    0,  0,    0,   0, 1000, 50, 3000};

// Gives the 17 points consecutive values, so a dropped, repeated or swapped point changes the
// payload. Base 1 gives 1 to 17, base 100 gives 100 to 116.
BattleHeroTest HeroWithPoints(int base) {
    BattleHeroTest hero;
    for (int i = 0; i < BattleHeroTest::POINT_COUNT; ++i) hero.point[i] = base + i;
    return hero;
}

// The expected side of HeroWithPoints: both must use base + i, or the comparisons would fail for a
// reason that has nothing to do with the sender.
std::vector<int64_t> PointsFrom(int base) {
    std::vector<int64_t> points;
    for (int i = 0; i < BattleHeroTest::POINT_COUNT; ++i) points.push_back(base + i);
    return points;
}

// Flattens the parts in the order given. An empty part adds nothing, and no marker is left where
// two parts meet.
std::vector<int64_t> Join(std::vector<std::vector<int64_t>> parts) {
    std::vector<int64_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Expected action for the payload with one more level of nesting: a list of teams, each a list of
// heroes, each a vector of numbers.
ExpectedAction BigVectors(int32_t id, std::vector<pbdson::ListCommonVector> bigVector) {
    ExpectedAction expected;
    expected.id = id;
    expected.kind = Payload::BigList;
    expected.bigVector = std::move(bigVector);
    return expected;
}

// The two lists are parallel: relicId[i] goes with number[i]. Relics({4, 9}, {0, 2}) therefore
// means none of relic 4 and two of relic 9.
RelicTest Relics(std::vector<int32_t> ids, std::vector<int32_t> counts) {
    RelicTest relics;
    relics.relicId = std::move(ids);
    relics.number = std::move(counts);
    return relics;
}

class DataSenderToolTest : public RequestTableTest {};

// A mode is sent as its enum number and logged by name, so MODE_CAMPAIGN is 2 in the payload. A
// value without a name, such as 40, is logged as the number itself. For replays the id's type
// picks the overload: a number goes into the numbers, while a text goes into the strings and its
// type argument does not change the request.
TEST_F(DataSenderToolTest, LineUpRulesAndReplays) {
    ExpectEach({
        {"ModePlay",
         [](DataSender& s) { s.ModePlay(ModePlay::MODE_CAMPAIGN, 12); },
         Longs(279, {2, 12}),
         {"Mode battle: MODE_CAMPAIGN--- data: 12"}},
        {"ModePlay last mode",
         [](DataSender& s) { s.ModePlay(ModePlay::MODE_TRIALCHAMPION_NEWBIE, -1); },
         Longs(279, {28, -1}),
         {"Mode battle: MODE_TRIALCHAMPION_NEWBIE--- data: -1"}},
        {"ModePlay unnamed",
         [](DataSender& s) { s.ModePlay(static_cast<ModePlay>(40), 0); },
         Longs(279, {40, 0}),
         {"Mode battle: 40--- data: 0"}},
        // A number id picks the new replay for type 1 and the old one otherwise; a text id always 91.
        {"replayBattle type 1", [](DataSender& s) { s.replayBattle(1, kBattle); }, Longs(93, {kBattle})},
        {"replayBattle type 0", [](DataSender& s) { s.replayBattle(0, kBattle); }, Longs(97, {kBattle})},
        {"replayBattle type 2", [](DataSender& s) { s.replayBattle(2, int64_t{5}); }, Longs(97, {5})},
        {"replayBattle text type 1", [](DataSender& s) { s.replayBattle(1, std::string("65a1f0")); },
         Longs(91, {}, {"65a1f0"})},
        {"replayBattle text type 0", [](DataSender& s) { s.replayBattle(0, std::string("65a1f0")); },
         Longs(91, {}, {"65a1f0"})},
        {"LiveStreamBattle", [](DataSender& s) { s.LiveStreamBattle(2, 41, 42); }, Longs(90, {2, 41, 42})},
    });
}

// One call becomes two actions with the same id 89, each repeating the leading 2 and naming one
// player. The test looks at the flushed batch directly because there are two actions to compare.
TEST_F(DataSenderToolTest, LiveStreamInfoAsksForEachPlayerInTheSameBatch) {
    sender->LiveStreamInfor(2, 41, 42);
    const SentRequests sent = Flush();
    ASSERT_EQ(sent.actions.size(), 2u);
    EXPECT_TRUE(Matches(sent.actions[0], Longs(89, {2, 41})));
    EXPECT_TRUE(Matches(sent.actions[1], Longs(89, {2, 42})));
    ASSERT_EQ(http->Count(), 1u);
    // The repeated id is listed twice in the path, not merged into one.
    EXPECT_EQ(http->At(0).url, "http://game.test/i/89_89/42");
}

// A hero here is 12 fields, from faction to tier, followed by the 17 points. The look fields of
// the first hero run from 7 to 14 without a repeat, so two that changed places would be noticed.
TEST_F(DataSenderToolTest, SecondTestBattleKeepsEveryPlaceAndEmptyPlacesGoEmpty) {
    BattleHeroTest first = HeroWithPoints(1);
    first.faction = 2;
    first.bodyColor = 7;
    first.shirtID = 8;
    first.genEar = 9;
    first.genHat = 10;
    first.genMouth = 11;
    first.genTail = 12;
    first.genEye = 13;
    first.genWeapon = 14;
    first.star = 3;
    first.level = 40;
    first.tier = 2;
    first.m_HeroKey = 555;  // not part of this layout
    BattleHeroTest plain;   // a new record
    // A null pointer marks an empty place in a team.
    const BattleHeroTest* nobody = nullptr;

    pbdson::ListCommonVector team1;
    // The null in the middle becomes an empty vector and is not skipped; otherwise the third hero
    // would move up into the second place. The untouched record shows the defaults: faction 0,
    // eight times -1, star 1, level 1 and tier 0, then the default points.
    team1.aVector() = {Common(Join({{2, 7, 8, 9, 10, 11, 12, 13, 14, 3, 40, 2}, PointsFrom(1)})), Common({}),
                       Common(Join({{0, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 0}, kDefaultPoints}))};
    pbdson::ListCommonVector team2;
    team2.aVector() = {Common(Join({{0, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 0}, kDefaultPoints}))};
    const ExpectedAction expected = BigVectors(87, {team1, team2});
    // Checks the expected data itself: 12 + 17 = 29. A miscounted literal above fails here, not as
    // a payload mismatch.
    ASSERT_EQ(team1.aVector()[0].aLong().size(), 29u);

    ExpectEach({{"TestBattleV2",
                 [&](DataSender& s) {
                     // The teams hold pointers to the local records, which have to stay alive
                     // until the table has run.
                     s.TestBattleV2({&first, nobody, &plain}, {&plain});
                 },
                 expected}});
}

// Both teams remain in the payload as empty lists, so the second team is still at index 1.
TEST_F(DataSenderToolTest, SecondTestBattleWithEmptyTeamsSendsTwoEmptyTeamLists) {
    ExpectEach({{"TestBattleV2 empty", [](DataSender& s) { s.TestBattleV2({}, {}); },
                 BigVectors(87, {pbdson::ListCommonVector{}, pbdson::ListCommonVector{}})}});
}

// This layout differs from TestBattleV2: each hero is key, position and star, then 17 points and
// five times -1, which makes 25 numbers, and the heroes of a team share one flat vector.
TEST_F(DataSenderToolTest, FirstTestBattleLaysOutTimeTeamsPetsAndRelics) {
    // 2023-11-15 05:13:20.123 local time, seven hours east of UTC.
    SetUtcNowMs(1'700'000'000'123);
    // Must be set before the call, because the time sent counts local time, not UTC.
    engine::Clock::SetLocalOffsetMinutes(7 * 60);
    // Ticks of 100 ns since the start of year 1: 621,355,968,000,000,000 up to 1970, plus
    // (1,700,000,000,123 + 25,200,000) ms times 10,000, where 25,200,000 ms are the seven hours.
    constexpr int64_t kTicks = 638356220001230000;

    BattleHeroTest a = HeroWithPoints(1);
    a.m_HeroKey = 101;
    a.pos = 0;
    a.star = 5;
    a.level = 99;  // not part of this layout
    BattleHeroTest b = HeroWithPoints(100);
    b.m_HeroKey = 202;
    b.pos = 3;
    b.star = 6;
    const std::vector<int64_t> team1 = Join({{101, 0, 5},
                                             PointsFrom(1),
                                             {-1, -1, -1, -1, -1},
                                             {202, 3, 6},
                                             PointsFrom(100),
                                             {-1, -1, -1, -1, -1}});
    // Two heroes of 25 numbers each; a wrong literal above stops the test here.
    ASSERT_EQ(team1.size(), 50u);
    const std::vector<int64_t> team2 = Join({{202, 3, 6}, PointsFrom(100), {-1, -1, -1, -1, -1}});

    // Builds the expected log text: commas between the numbers, none at the end, and an empty
    // string for an empty list.
    auto joined = [](const std::vector<int64_t>& v) {
        std::string s;
        for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
        return s;
    };
    ExpectEach(
        {{"TestBattle",
          [&](DataSender& s) {
              // Relics are sent as id and count pairs, and a count of zero or less drops the pair:
              // {4, 9} with {0, 2} leaves 9, 2, and {3, 5, 6} with {1, -2, 4} leaves 3, 1, 6, 4.
              // The pet arguments 0 and 17 each open a vector of their own, followed by the same
              // five numbers. Each of the seven vectors also has its own log text, in the same
              // order.
              s.TestBattle({a, b}, {b}, 0, 17, Relics({4, 9}, {0, 2}), Relics({3, 5, 6}, {1, -2, 4}));
          },
          Vectors(88, {Common({kTicks}), Common(team1), Common(team2), Common({0, 120, 30, 30, 30, 30}),
                       Common({17, 120, 30, 30, 30, 30}), Common({9, 2}), Common({3, 1, 6, 4})}),
          {std::to_string(kTicks), joined(team1), joined(team2), "0,120,30,30,30,30", "17,120,30,30,30,30",
           "9,2", "3,1,6,4"}}});
}

// The vectors are told apart by position, so empty teams and relics must still take their places.
// Relics({4}, {0}) loses its only pair and ends up the same as an empty RelicTest.
TEST_F(DataSenderToolTest, FirstTestBattleWithNoHeroesOrRelicsKeepsAllSevenVectors) {
    SetUtcNowMs(0);
    // Set explicitly so that the expected ticks do not depend on an earlier offset; seven hours
    // left over would add 252,000,000,000.
    engine::Clock::SetLocalOffsetMinutes(0);
    constexpr int64_t kEpochTicks = 621355968000000000;
    ExpectEach({{"TestBattle empty",
                 [](DataSender& s) { s.TestBattle({}, {}, 0, 0, RelicTest{}, Relics({4}, {0})); },
                 Vectors(88, {Common({kEpochTicks}), Common({}), Common({}), Common({0, 120, 30, 30, 30, 30}),
                              Common({0, 120, 30, 30, 30, 30}), Common({}), Common({})}),
                 {std::to_string(kEpochTicks), "", "", "0,120,30,30,30,30", "0,120,30,30,30,30", "", ""}}});
}

// The closing 0 is part of each team's vector but not of its log line, so an empty team sends a
// single 0 and logs only the heading. ToolBattleAttackV2 uses the same action 824 with five
// vectors instead of two: the teams, a vector for its extra number and two for the relics.
TEST_F(DataSenderToolTest, ToolBattleAttacksEndEachTeamWithZero) {
    ExpectEach({
        {"ToolBattleAttack",
         [](DataSender& s) {
             s.ToolBattleAttack({kHero, 12}, {kHero2});
         },
         Vectors(824, {Common({kHero, 12, 0}), Common({kHero2, 0})}),
         {"Attack  Team 1:_5000000123_12", "Attack  Team 2:_1099511627783"}},
        {"ToolBattleAttack empty teams",
         [](DataSender& s) { s.ToolBattleAttack({}, {}); },
         Vectors(824, {Common({0}), Common({0})}),
         {"Attack  Team 1:", "Attack  Team 2:"}},
        {"ToolBattleAttackV2",
         [](DataSender& s) {
             // The relic with count 0 is dropped here too, leaving 9, 2, and the empty set still
             // sends its vector.
             s.ToolBattleAttackV2({kHero}, {7, 8}, 1, Relics({4, 9}, {0, 2}), RelicTest{});
         },
         Vectors(824, {Common({kHero, 0}), Common({7, 8, 0}), Common({1}), Common({9, 2}), Common({})}),
         {"Attack  Team 1:_5000000123", "Attack  Team 2:_7_8"}},
    });
}

// Removing one hero and removing a list share action 822, so a single id is just a one-number
// list. The saved workspace travels as one string with no numbers beside it, and its quotes and
// brackets must come through unchanged.
TEST_F(DataSenderToolTest, ToolBattlePoolEquipmentAndWorkspace) {
    ExpectEach({
        {"ToolBattleGetStatus", [](DataSender& s) { s.ToolBattleGetStatus(); }, NoPayload(820)},
        {"ToolBattleGetHeroes", [](DataSender& s) { s.ToolBattleGetHeroes(); }, NoPayload(825)},
        {"ToolBattleAdd",
         [](DataSender& s) {
             s.ToolBattleAdd({kHero, 3});
         },
         Longs(821, {kHero, 3}),
         {"----- Tool battle add heroes: 5000000123,3"}},
        {"ToolBattleRemove one", [](DataSender& s) { s.ToolBattleRemove(kHero2); }, Longs(822, {kHero2})},
        {"ToolBattleRemove list",
         [](DataSender& s) {
             s.ToolBattleRemove(std::vector<int64_t>{kHero, kHero2});
         },
         Longs(822, {kHero, kHero2})},
        {"ToolBattleEuip",
         [](DataSender& s) { s.ToolBattleEuip(kHero, 31, 41, 2, 0); },
         Longs(823, {kHero, 31, 41, 2, 0}),
         {"Send Equipment : HeroID 5000000123 -- ArtifactID 31 -- AmuletID 41 -- AmuletEffect 2 -- "
          "AmuletIndex 0"}},
        {"BattleToolSaveData", [](DataSender& s) { s.BattleToolSaveData(R"({"arrTeamCached":[]})"); },
         Longs(826, {}, {R"({"arrTeamCached":[]})"})},
        {"BattleToolGetDataCache", [](DataSender& s) { s.BattleToolGetDataCache(); }, NoPayload(827)},
        {"BattleToolGetTreasureInfo",
         [](DataSender& s) {
             s.BattleToolGetTreasureInfo({kHero, kHero2});
         },
         Longs(828, {kHero, kHero2})},
        {"BattleToolChangeGenHero",
         [](DataSender& s) {
             // The hero id goes in front of the list, and -1 is kept in its place like the other
             // values: 1 + 3 = 4 numbers.
             s.BattleToolChangeGenHero(kHero, {1, -1, 3});
         },
         Longs(829, {kHero, 1, -1, 3})},
    });
}

// The table row for ToolBattleEuip gives only the text, so the log type is checked separately
// here. Five different arguments also show which value lands behind which label.
TEST_F(DataSenderToolTest, EquipmentLineIsAnErrorLine) {
    sender->ToolBattleEuip(1, 2, 3, 4, 5);
    EXPECT_TRUE(log.Contains(
        engine::LogType::Error,
        "Send Equipment : HeroID 1 -- ArtifactID 2 -- AmuletID 3 -- AmuletEffect 4 -- AmuletIndex 5"));
}

}  // namespace
