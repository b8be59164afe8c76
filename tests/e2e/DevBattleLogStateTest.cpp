// The stand-in battle-log server's kept state: groups, attacks and their logs, rows, battle pairs, per-turn
// hero rows, new groups and the refusals, asked directly.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "DevBattleLogState.h"
#include "KeptStateAsk.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"

namespace {

using devserver::DevBattleLogState;
using Longs = std::vector<int64_t>;

// GoogleTest builds a new fixture for each test, so groups and attacks made in one never show in
// another. The tests follow ids from reply to reply: 11001 or 11008 gives a log id, 11005 turns it
// into rows, a row's id asks for its battle pairs, and a battle's id asks for its hero rows or
// replay. A refused ask still has a reply, with action id 1.
class DevBattleLogStateTest : public ::testing::Test {
protected:
    void SetUp() override { state.Load(KESTROW_DATA_DIR); }
    // The numbers are handed over twice, as they are and inside the serialized request, while the
    // texts travel only in the request. ASSERT cannot be used in a function that returns a value,
    // so a missing reply is recorded as a failure and the caller goes on with a default Reply.
    DevBattleLogState::Reply Step(int action, Longs numbers = {}, std::vector<std::string> texts = {}) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        v.aString() = std::move(texts);
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
        std::vector<uint8_t> request(bytes->begin(), bytes->end());
        auto reply = state.Answer(action, numbers, request);
        EXPECT_TRUE(reply.has_value()) << action;
        return reply ? *reply : DevBattleLogState::Reply{};
    }
    // A payload that does not decode becomes an empty list, so the callers' size checks fail
    // before anything is indexed.
    static pbdson::PbListUser Users(const DevBattleLogState::Reply& reply) {
        auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListUser>(std::span(reply.payload));
        return list ? *list : pbdson::PbListUser{};
    }
    DevBattleLogState state;
};

TEST_F(DevBattleLogStateTest, GroupsThreeAndSeven) {
    const auto reply = Step(11000);
    EXPECT_EQ(reply.actionId, 11000);
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply.payload));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->aLong(), (Longs{3, 7}));
    ASSERT_EQ(v->aString().size(), 2u);
}

TEST_F(DevBattleLogStateTest, AttackLogRowsBattlesAndHeroRows) {
    const Longs attack = e2e::Numbers(Step(11001, {1001, 3, 4}));
    ASSERT_EQ(attack.size(), 1u);
    const auto history = Users(Step(11005, attack));
    ASSERT_EQ(history.aUser().size(), 4u);  // the attacker and group 3's three members
    // The attacker's info holds the log id alone; the rows start at index 1.
    EXPECT_EQ(history.aUser()[0].info()->aLong(), attack);
    EXPECT_EQ(history.aUser()[0].team().size(), 3u);
    for (size_t i = 1; i < history.aUser().size(); ++i) {
        // A row's info is its id, its wins and its number of battles, here the 4 attacks asked
        // for.
        const Longs info = history.aUser()[i].info()->aLong();
        ASSERT_EQ(info.size(), 3u);
        EXPECT_EQ(info[2], 4);
        const Longs pairs = e2e::Numbers(Step(11003, {info[0]}));
        // Four battles give eight numbers, a battle id and an outcome for each, hence the steps of
        // two below.
        ASSERT_EQ(pairs.size(), 8u);
        int64_t wins = 0;
        for (size_t p = 0; p < pairs.size(); p += 2) {
            // Battle ids need more than 32 bits, so one cut down to 32 would fail here.
            EXPECT_GT(pairs[p], int64_t{1} << 32);
            wins += pairs[p + 1] == 1;
        }
        EXPECT_EQ(wins, info[1]);
        // One battle's hero rows: both sides, one value per turn.
        const auto rows = e2e::List(Step(11004, {pairs[0]}));
        const size_t heroes = history.aUser()[0].team().size() + history.aUser()[i].team().size();
        ASSERT_EQ(rows.aVector().size(), heroes);
        // Three leading numbers, the third being the side (1 for the attacker, 2 for the other),
        // then one for each of six turns; index 3 is thus the first turn.
        EXPECT_EQ(rows.aVector()[0].aLong().size(), 3u + 6u);
        EXPECT_EQ(rows.aVector()[0].aLong()[2], 1);
        EXPECT_EQ(rows.aVector().back().aLong()[2], 2);
        // The row's summary sums its battles turn by turn.
        const auto sums = e2e::List(Step(11002, {info[0]}));
        ASSERT_EQ(sums.aVector().size(), heroes);
        int64_t first = 0;
        for (size_t p = 0; p < pairs.size(); p += 2)
            first += e2e::List(Step(11004, {pairs[p]})).aVector()[0].aLong()[3];
        EXPECT_EQ(sums.aVector()[0].aLong()[3], first);
        // The replay of a battle is a record.
        const auto replay = Step(11007, {pairs[0]});
        EXPECT_EQ(replay.actionId, 11007);
        EXPECT_TRUE(pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(
            std::span(replay.payload)));
    }
}

TEST_F(DevBattleLogStateTest, TowerAttackHasOneRow) {
    const Longs log = e2e::Numbers(Step(11008, {2, 1001, 30, 5}));
    ASSERT_EQ(log.size(), 1u);
    const auto history = Users(Step(11005, log));
    ASSERT_EQ(history.aUser().size(), 2u);
    // The name carries the first and third numbers asked, and the fourth, 5, comes back as the
    // row's battle count.
    EXPECT_EQ(history.aUser()[1].name(), "Tower 2 - 30");
    EXPECT_EQ(history.aUser()[1].info()->aLong()[2], 5);
}

TEST_F(DevBattleLogStateTest, NewGroupIsListed) {
    const auto added = Step(11006, {2001, 2003}, {"x"});
    EXPECT_EQ(added.actionId, 11006);
    const auto status = Step(11000);
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(status.payload));
    ASSERT_TRUE(v);
    // The new group takes id 8, and its text comes last, in line with the ids.
    EXPECT_EQ(v->aLong(), (Longs{3, 7, 8}));
    EXPECT_EQ(v->aString().back(), "x");
    const Longs log = e2e::Numbers(Step(11001, {1001, 8, 1}));
    // The attacker plus the new group's two members, 2001 and 2003.
    EXPECT_EQ(Users(Step(11005, log)).aUser().size(), 3u);
}

TEST_F(DevBattleLogStateTest, RefusedAsks) {
    const struct {
        int action;
        Longs numbers;
        std::vector<std::string> texts;
    } cases[] = {
        {11001, {9999, 3, 1}, {}},  // unknown user
        {11001, {1001, 5, 1}, {}},  // unknown group
        {11001, {1001, 3, 0}, {}},  // no attacks
        {11001, {1001, 3, 51}, {}},
        {11001, {1001}, {}},
        {11002, {777}, {}},
        {11003, {}, {}},
        {11004, {5}, {}},
        {11005, {1}, {}},
        {11006, {5, 9}, {}},  // no description
        {11006, {}, {"x"}},
        {11007, {123}, {}},
        {11008, {0, 1001, 30, 5}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Step(c.action, c.numbers, c.texts).actionId, 1) << c.action;
    // Two of the refused asks are 11006, so a count still at 2 shows that neither was stored.
    EXPECT_EQ(state.Groups().size(), 2u);
}

}  // namespace
