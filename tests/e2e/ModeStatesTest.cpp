// The stand-in server's raid zone, sealed land and event raid: each request changes what the next reply
// shows, and what cannot be paid or taken is refused with push 1 and changes nothing.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using e2e::List;
using e2e::Numbers;

class ModeStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
    }
    PlayerState::Reply Step(int action, std::vector<int64_t> numbers) {
        auto reply = m_State->Answer(action, Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(PlayerState::Reply{});
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(ModeStatesTest, TheRaidZoneSpendsDaffodilsAndABeatenIslandLiesInRuins) {
    auto zone = List(Step(417, {}));
    ASSERT_EQ(zone.aVector().size(), 4u);
    EXPECT_EQ(zone.aVector()[0].aLong()[0], 10);
    ASSERT_GE(zone.aVector()[1].aLong().size(), 30u);
    EXPECT_EQ(zone.aVector()[1].aLong()[2], 1);
    EXPECT_EQ(Step(419, {1, 0, 0, 0, 0, 0, 0, 0}).actionId, 419);
    zone = List(Step(417, {}));
    EXPECT_EQ(zone.aVector()[0].aLong()[0], 9);
    EXPECT_EQ(zone.aVector()[1].aLong()[2], 0);
    // The island in ruins refuses; a sweep of another pays its gold three times.
    EXPECT_EQ(Step(419, {1}).actionId, 1);
    const int64_t gold = m_State->Gold();
    const auto swept = Numbers(Step(420, {2, 3}));
    ASSERT_EQ(swept.size(), 4u);
    EXPECT_EQ(swept[0], 2);
    EXPECT_EQ(m_State->Gold(), gold + 3 * 2500);
    EXPECT_EQ(m_State->Consumable(24), 6);
    EXPECT_EQ(Step(420, {2, 7}).actionId, 1);
    // The boss loses HP to a sweep and a friend's assist; an unknown friend is refused.
    EXPECT_EQ(Numbers(Step(420, {900, 1}))[0], 900);
    EXPECT_EQ(Numbers(Step(418, {}))[6], 850000);
    EXPECT_EQ(Step(423, {70001}).actionId, 423);
    EXPECT_EQ(Numbers(Step(418, {}))[8], 2);
    EXPECT_EQ(Step(423, {12345}).actionId, 1);
}

TEST_F(ModeStatesTest, TheSealedLandWinsALevelSweepsClearedOnesAndSellsTurns) {
    auto status = Numbers(Step(650, {}));
    ASSERT_EQ(status.size(), 12u);
    EXPECT_EQ(status[9], 2);  // dark
    EXPECT_EQ(Step(652, {5, 0, 0, 0, 0, 0, 0, 0}).actionId, 652);
    status = Numbers(Step(650, {}));
    EXPECT_EQ(status[9], 3);
    EXPECT_EQ(status[4], 2);
    // Level 3 is the one to fight: only levels below it sweep.
    EXPECT_EQ(Step(651, {5, 3, 1}).actionId, 1);
    const auto swept = Numbers(Step(651, {5, 2, 2}));
    ASSERT_FALSE(swept.empty());
    EXPECT_EQ(swept[0], 1);
    const int64_t gem = m_State->Gem();
    EXPECT_EQ(Numbers(Step(653, {0, 2})), (std::vector<int64_t>{gem - 40, 3, 3, 2}));
    EXPECT_EQ(Step(653, {0, 9}).actionId, 1);
    const auto tables = List(Step(654, {}));
    ASSERT_EQ(tables.aVector().size(), 6u);
    EXPECT_EQ(tables.aVector()[0].aLong().size(), 30u);
}

TEST_F(ModeStatesTest, TheEventRaidSpendsTurnsOnBattlesAndSweepsAndSellsMore) {
    auto status = List(Step(316, {1}));
    ASSERT_EQ(status.aVector().size(), 3u);
    EXPECT_EQ(status.aVector()[0].aLong(), (std::vector<int64_t>{3, 5, 5, 20}));
    EXPECT_EQ(Step(317, {1, 0, 0, 0, 0, 0, 0, 0}).actionId, 317);
    EXPECT_EQ(Step(349, {1, 0, 3, 0}).actionId, 349);
    EXPECT_EQ(List(Step(316, {1})).aVector()[0].aLong()[1], 1);
    EXPECT_EQ(Step(349, {1, 0, 2}).actionId, 1);
    const int64_t gem = m_State->Gem();
    EXPECT_EQ(Numbers(Step(318, {1, 2})), (std::vector<int64_t>{1, 3, 5, gem - 40}));
    EXPECT_EQ(Step(318, {1, 2}).actionId, 1);
    // The other villages keep their own turns.
    EXPECT_EQ(List(Step(316, {0})).aVector()[0].aLong()[1], 5);
}

}  // namespace
