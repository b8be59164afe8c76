// The stand-in server's labyrinth run: a floor walked row by row (heal, revive, a boss that offers
// relics, the relic, the portal to the next floor), health carried from the fight, revive-all priced in
// consumable 2049, and refusals that change nothing.
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "KeptStateAsk.h"
#include "LabyrinthState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::LabyrinthState;
using e2e::Ask;
using e2e::Numbers;
using Longs = std::vector<int64_t>;

// A reply carries only an action id and raw bytes, so the caller names the message type it
// expects. The result is an optional, which the tests assert before they read from it.
template <class T>
std::optional<T> Decode(const LabyrinthState::Reply& reply) {
    return pbdson::PbMethodSerializer::DeserializeBytes<T>(std::span(reply.payload));
}

class LabyrinthStateTest : public ::testing::Test {
protected:
    // Six heroes are handed over as pairs of key and second number, yet the run's first status
    // lists five. The fights below name heroes by these keys.
    void SetUp() override {
        state.Load({{1001, 11}, {1002, 12}, {1003, 13}, {1004, 14}, {1005, 15}, {1006, 16}});
    }
    // Answer gets the fixture's own map, so an item spent in one step is missing in the next. An
    // accepted step answers with its own action id, a refused one with 1.
    LabyrinthState::Reply Step(int action, Longs numbers = {}) {
        return state.Answer(action, Ask(std::move(numbers)), consumables);
    }
    LabyrinthState state;
    std::map<int, int64_t> consumables;
};

TEST_F(LabyrinthStateTest, AFloorIsWalkedToThePortalWithADifficultyAndTheNextFloorHasAPlainOne) {
    auto status = Decode<pbdson::PbLabyrinth>(Step(610));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->floor(), 1);
    EXPECT_EQ(status->fishingStatus(), 2) << "the first floor asks a difficulty";
    EXPECT_EQ(status->aHero().size(), 5u);
    // validPath counts as 0 or 1 here, so the sum is the number of slots open to the player from
    // row 0.
    int valid = 0;
    for (const auto& stage : status->maps()) valid += stage.validPath();
    EXPECT_EQ(valid, 3) << "the three slots of row 1";

    // The numbers are row and slot. The reply holds 10 numbers, two for each of the 5 heroes, and
    // the player moves to row 1.
    const auto heal = Step(614, {1, 0});
    EXPECT_EQ(heal.actionId, 614);
    EXPECT_EQ(Numbers(heal).size(), 10u) << "pairs of the five heroes";
    EXPECT_EQ(state.Row(), 1);
    // Row 1 is behind the player now.
    EXPECT_EQ(Step(612, {1, 1, 0}).actionId, 1);

    // With nobody to revive the step still counts: it is accepted with an empty list, and the
    // fight on row 3 can follow.
    const auto revive = Step(616, {2, 0});
    EXPECT_EQ(revive.actionId, 616);
    EXPECT_TRUE(Numbers(revive).empty()) << "nobody is dead";

    EXPECT_EQ(Step(615, {0}).actionId, 1) << "not on the last row yet";
    const auto fight = Step(611, {3, 0, 1001, 1002, 0, 0, 0, 0, 0});
    ASSERT_EQ(fight.actionId, 611);
    auto record = Decode<pbdson::PbListBattleResult>(fight);
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->info());
    EXPECT_EQ(record->info()->aLong().size(), 3u);
    EXPECT_EQ(state.Heroes()[0].hp, 75) << "health carried from the fight";

    // The choice is a zero-based index into the three relics of the fight's reply, so 1 takes the
    // second. Taking it uses up the offer.
    const Longs chosen = Numbers(Step(613, {1}));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], record->info()->aLong()[1]);
    EXPECT_EQ(Step(613, {0}).actionId, 1) << "offered once";

    auto next = Decode<pbdson::PbLabyrinth>(Step(615, {1}));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->floor(), 2);
    EXPECT_EQ(next->fishingStatus(), 1);
    EXPECT_EQ(next->relicId(), (std::vector<int32_t>{static_cast<int32_t>(chosen[0])}));
    EXPECT_EQ(next->aHero()[0].info()[0], 75);
}

TEST_F(LabyrinthStateTest, SupportsJoinAtFullHealthAndRevivingAllCostsOneItem) {
    const auto joined = Decode<pbdson::PbHero>(Step(612, {1, 1, 1}));
    ASSERT_TRUE(joined);
    EXPECT_EQ(state.Heroes().size(), 6u);
    EXPECT_EQ(state.Heroes().back().hp, 100);
    EXPECT_EQ(joined->heroId(), state.Heroes().back().heroKey);

    EXPECT_EQ(Step(617).actionId, 1) << "no item";
    // Two are given so that the count left, 1, shows that one was spent and not the whole stack.
    consumables[LabyrinthState::kReviveAllItem] = 2;
    ASSERT_EQ(Step(611, {2, 2, 1001}).actionId, 611);
    const auto all = Decode<pbdson::ListCommonVector>(Step(617));
    ASSERT_TRUE(all);
    ASSERT_EQ(all->aVector().size(), 2u);
    EXPECT_EQ(all->aVector()[0].aLong(), (Longs{3, 1, LabyrinthState::kReviveAllItem, 1, -1}));
    // Six heroes, the joined support included, give 12 numbers at two each.
    EXPECT_EQ(all->aVector()[1].aLong().size(), 12u);
    EXPECT_EQ(consumables[LabyrinthState::kReviveAllItem], 1);
    for (const auto& h : state.Heroes()) EXPECT_EQ(h.hp, 100);
}

TEST_F(LabyrinthStateTest, RequestsOnSlotsOutOfReachOrOfAnotherKindAreRefused) {
    struct Case {
        int action;
        Longs numbers;
    };
    // All cases share one run standing on row 0, so a wrongly accepted one would show in Row().
    // Among them are a row too far ahead, a fight on the healing slot, a support choice of 9, and
    // empty or negative numbers.
    for (const Case& c : {Case{611, {2, 1}}, Case{611, {1, 0}}, Case{612, {1, 2, 0}}, Case{612, {1, 1, 9}},
                          Case{614, {1, 1}}, Case{616, {1, 0}}, Case{611, {}}, Case{614, {-1, -1}}}) {
        const auto reply = Step(c.action, c.numbers);
        EXPECT_EQ(reply.actionId, 1) << c.action;
        EXPECT_EQ(state.Row(), 0) << c.action;
    }
}

}  // namespace
