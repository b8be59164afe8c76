// The stand-in server's scouted friend boss: a scouting answered with a fresh status in the same
// response, attacks spending stamina and taking HP until the boss is dead, the claim paying the
// previewed reward from the table, and the wait before the next scouting; refusals change nothing.
#include <gtest/gtest.h>

#include "KeptStateAsk.h"
#include "net/proto/BattleMessages.h"

namespace {

using e2e::List;
using e2e::Numbers;
using Longs = std::vector<int64_t>;

constexpr int kStatus = 439, kFight = 443, kScout = 444, kSmash = 446, kPush = 1;
constexpr int kMaxSlotId = 7;  // a line-up: six hero ids and the pet

class ScoutStateTest : public e2e::KeptStateTest {
protected:
    Longs Lineup() const { return Longs(kMaxSlotId, 0); }
    // The stamina of a status with a boss; -1 without one.
    int StaminaOf(const devserver::PlayerState::Reply& status) {
        const auto list = List(status);
        return list.aVector().size() >= 2 ? static_cast<int>(list.aVector()[0].aLong()[0]) : -1;
    }
};

TEST_F(ScoutStateTest, AScoutingFindsABossAndItsResponseCarriesTheFreshStatus) {
    const auto before = List(Step(kStatus));
    ASSERT_EQ(before.aVector().size(), 1u);
    EXPECT_EQ(before.aVector()[0].aLong(), (Longs{0}));

    const auto scout = Step(kScout);
    EXPECT_EQ(scout.actionId, kScout);
    EXPECT_TRUE(Numbers(scout).empty());
    ASSERT_EQ(scout.after.size(), 1u);
    EXPECT_EQ(scout.after[0].first, kStatus);
    devserver::PlayerState::Reply status{kStatus, scout.after[0].second};
    const auto list = List(status);
    ASSERT_EQ(list.aVector().size(), 2u);
    const Longs& boss = list.aVector()[0].aLong();
    // [stamina, limit, power, then groups of four from scout.json's first boss].
    ASSERT_EQ(boss.size(), 3u + 2 * 4);
    EXPECT_EQ(boss[1], 999);
    EXPECT_EQ(boss[2], 48000);
    EXPECT_EQ((Longs(boss.begin() + 3, boss.begin() + 7)), (Longs{9001, 60, 90000, 90000}));
    EXPECT_EQ(list.aVector()[1].aLong(), (Longs{1, 25000, 3, 1, 3, 200}));
}

TEST_F(ScoutStateTest, AttacksSpendStaminaUntilTheBossIsDeadAndTheClaimPaysItsReward) {
    Step(kScout);
    const int stamina = StaminaOf(Step(kStatus));
    ASSERT_GE(stamina, 3);
    const int64_t gold = m_State->Gold();

    const auto fight = Step(kFight, Lineup());
    ASSERT_EQ(fight.actionId, kFight);
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(fight.payload));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->battleMode(), 23);
    EXPECT_FALSE(record->aBattle().empty());
    EXPECT_EQ(record->aBonus(), (Longs{1, gold + 1500, 1500}));
    EXPECT_EQ(StaminaOf(Step(kStatus)), stamina - 1);

    // Alive, a claim is refused and changes nothing.
    EXPECT_EQ(Step(kScout).actionId, kPush);
    EXPECT_EQ(StaminaOf(Step(kStatus)), stamina - 1);

    // Two more attacks at 35 % each leave nothing: the sweep of two pays both.
    const auto smash = Step(kSmash, {2, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(smash.actionId, kSmash);
    EXPECT_EQ(Numbers(smash), (Longs{1, gold + 4500, 3000}));
    const Longs boss = List(Step(kStatus)).aVector()[0].aLong();
    for (size_t i = 3; i + 4 <= boss.size(); i += 4) EXPECT_EQ(boss[i + 2], 0) << i;
    EXPECT_EQ(Step(kFight, Lineup()).actionId, kPush);

    const int64_t dust = m_State->Consumable(3);
    const auto claim = Step(kScout);
    ASSERT_EQ(claim.actionId, kScout);
    EXPECT_EQ(Numbers(claim), (Longs{1, gold + 4500 + 25000, 25000, 3, 1, 3, dust + 200, 200}));
    EXPECT_EQ(m_State->Consumable(3), dust + 200);
    ASSERT_EQ(claim.after.size(), 1u);
    const auto wait = List(devserver::PlayerState::Reply{kStatus, claim.after[0].second});
    ASSERT_EQ(wait.aVector().size(), 1u);
    EXPECT_GT(wait.aVector()[0].aLong()[0], 0);
    // Scouting again waits for the cooldown.
    EXPECT_EQ(Step(kScout).actionId, kPush);
}

TEST_F(ScoutStateTest, WhatCannotBeDoneIsRefused) {
    struct Case {
        const char* name;
        int action;
        Longs numbers;
    };
    const Case cases[] = {
        {"a battle without a boss", kFight, Longs(7, 0)},
        {"a sweep without a boss", kSmash, {1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Step(c.action, c.numbers).actionId, kPush) << c.name;
    Step(kScout);
    const int stamina = StaminaOf(Step(kStatus));
    const Case withBoss[] = {
        {"a sweep of 0", kSmash, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a sweep without a count", kSmash, {}},
        {"a sweep beyond the stamina", kSmash, {stamina + 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : withBoss) EXPECT_EQ(Step(c.action, c.numbers).actionId, kPush) << c.name;
    EXPECT_EQ(StaminaOf(Step(kStatus)), stamina);
}

}  // namespace
