// The stand-in server's kept towers on a driven clock: turns come back one per period while below
// capacity, bought turns cost the price in gems (refused with push 1 when the gems fall short), a won
// fight spends a turn, pays the floor and moves it, a test fight spends nothing, a replay needs a known
// battle, the daily reward is paid once, and 279 of a tower mode is refused off the current floor.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "TowerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::TowerState;
using e2e::Ask;

constexpr int64_t kStart = 1'000'000;
constexpr int64_t kPeriod = 1800;  // "turnSeconds" of the sample tower file

std::vector<int64_t> Head(const TowerState::Reply& reply) {
    auto list =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload));
    return list && !list->aVector().empty() ? list->aVector()[0].aLong() : std::vector<int64_t>{};
}

std::vector<int64_t> Longs(const TowerState::Reply& reply) {
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply.payload));
    return v ? v->aLong() : std::vector<int64_t>{};
}

class TowerStateTest : public ::testing::Test {
protected:
    void SetUp() override { m_Tower.Load(KESTROW_DATA_DIR, kStart); }
    TowerState::Reply Step(int action, std::vector<int64_t> numbers, int64_t at = kStart) {
        return m_Tower.Answer(action, Ask(std::move(numbers)), {m_Gold, m_Gem}, at);
    }
    // A line-up of one hero, no pet.
    static std::vector<int64_t> LineUp() { return {1011, 0, 0, 0, 0, 0, -1}; }

    TowerState m_Tower;
    int64_t m_Gold = 1000, m_Gem = 25;
};

TEST_F(TowerStateTest, TurnsComeBackOnTheClockUpToCapacity) {
    struct Case {
        int64_t after;
        int64_t turns;
        int64_t secondsLeft;
    };
    // The sample tower 1 starts with 3 of 8 turns.
    const Case cases[] = {{0, 3, kPeriod},
                          {kPeriod - 1, 3, 1},
                          {kPeriod, 4, kPeriod},
                          {3 * kPeriod + 5, 6, kPeriod - 5},
                          {100 * kPeriod, 8, 0}};
    for (const Case& c : cases) {
        const auto head = Head(Step(216, {}, kStart + c.after));
        ASSERT_EQ(head.size(), 4u) << c.after;
        EXPECT_EQ(head[1], c.turns) << c.after;
        EXPECT_EQ(head[2], 8) << c.after;
        EXPECT_EQ(head[3], c.secondsLeft) << c.after;
    }
    // Tower 2 adds its daily flag: 1 while not yet collected.
    const auto head2 = Head(Step(585, {}));
    ASSERT_EQ(head2.size(), 5u);
    EXPECT_EQ(head2[4], 1);
}

TEST_F(TowerStateTest, BoughtTurnsCostTheirPriceAndWhatCannotBePaidIsRefused) {
    EXPECT_EQ(Longs(Step(257, {2})), (std::vector<int64_t>{5, 5, kPeriod}));
    EXPECT_EQ(m_Gem, 5);
    // A count whose price or total would overflow is refused as well.
    for (int64_t n : {int64_t{1}, int64_t{0}, int64_t{-3}, int64_t{0x7fffffffffffffd9}, int64_t{1} << 40}) {
        const TowerState::Reply refused = Step(257, {n});
        EXPECT_EQ(refused.actionId, 1) << n;
    }
    EXPECT_EQ(m_Gem, 5);
    EXPECT_EQ(Head(Step(216, {}))[1], 5);
}

TEST_F(TowerStateTest, AFightSpendsATurnPaysTheFloorAndMovesItATestFightSpendsNothing) {
    const int64_t gold = m_Gold;
    const TowerState::Reply fight = Step(217, LineUp());
    ASSERT_EQ(fight.actionId, 217);
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(fight.payload));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->battleMode(), 3);
    EXPECT_EQ(record->teamWin(), 1);
    EXPECT_EQ(record->aBonus(), (std::vector<int64_t>{1, gold + 100, 100}));  // floor 1's gold
    EXPECT_EQ(m_Gold, gold + 100);
    auto head = Head(Step(216, {}));
    EXPECT_EQ(head[0], 2);
    EXPECT_EQ(head[1], 2);

    EXPECT_EQ(Step(762, {1011, 0, 0, 0, 0, 0, -1, 0}).actionId, 762);
    EXPECT_EQ(Step(217, {0, 0, 0, 0, 0, 0, -1}).actionId, 1);  // no hero
    head = Head(Step(216, {}));
    EXPECT_EQ(head[0], 2);
    EXPECT_EQ(head[1], 2);
    // The last turns spent, the next fight is refused.
    Step(217, LineUp());
    Step(217, LineUp());
    EXPECT_EQ(Step(217, LineUp()).actionId, 1);
}

TEST_F(TowerStateTest, ReplaysNeedAKnownBattleOfTheirTower) {
    const TowerState::Reply replay = Step(258, {710001});
    ASSERT_EQ(replay.actionId, 258);
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(replay.payload));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->battleId(), 710001);
    EXPECT_EQ(Step(584, {710001}).actionId, 1);  // a first-tower battle asked of the second
    EXPECT_EQ(Step(584, {720001}).actionId, 584);
    EXPECT_EQ(Step(258, {5}).actionId, 1);
}

TEST_F(TowerStateTest, TheDailyRewardIsPaidOnce) {
    const int64_t gold = m_Gold;
    const TowerState::Reply daily = Step(586, {});
    ASSERT_EQ(daily.actionId, 586);
    EXPECT_EQ(Longs(daily), (std::vector<int64_t>{1, gold + 100, 100}));
    EXPECT_EQ(Head(Step(585, {}))[4], 0);
    EXPECT_EQ(Step(586, {}).actionId, 1);
    EXPECT_EQ(m_Gold, gold + 100);
}

TEST_F(TowerStateTest, TheTowerRuleIsRefusedOffTheCurrentFloorThroughThePlayerState) {
    std::string error;
    auto state = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
    ASSERT_NE(state, nullptr) << error;
    EXPECT_EQ(state->Answer(279, Ask({3, 1}))->actionId, 279);
    EXPECT_EQ(state->Answer(279, Ask({3, 2}))->actionId, 1);
    EXPECT_EQ(state->Answer(279, Ask({4, 1}))->actionId, 279);
    EXPECT_EQ(state->Answer(216, {})->actionId, 216);
}

}  // namespace
