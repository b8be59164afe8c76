// The stand-in server's kept guild shrine, skills, summon and boss: refused without a guild, donations
// moving Pelk into the fund, the ranking, draws paid in guild coins, skill levels priced from the table,
// and the boss moving through its states on its clock with fights, fees and the ranking.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "GuildBossState.h"
#include "GuildFundState.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::GuildBook;
using devserver::GuildBossState;
using devserver::GuildFundState;
using devserver::GuildMember;
using e2e::List;
using e2e::Numbers;

constexpr int kPush = 1;
constexpr int64_t kOwnId = 42;

GuildBook SampleGuild(int position) {
    GuildBook book;
    book.guildId = 7;
    book.guildName = "Night Owls";
    book.position = position;
    book.members = {
        {kOwnId, "player", 10, position}, {501, "Ann", 30, 3}, {502, "Bo", 25, 2}, {503, "Cy", 20, 1}};
    return book;
}

template <class Message, class Reply>
Message Read(const Reply& reply) {
    auto message = pbdson::PbMethodSerializer::DeserializeBytes<Message>(std::span(reply.payload));
    EXPECT_TRUE(message.has_value()) << reply.actionId;
    return message ? *message : Message{};
}

TEST(GuildSampleGuildTest, TheSwitchPutsThePlayerInTheSampleGuildAndTakesHimOut) {
    std::string error;
    auto state = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
    ASSERT_NE(state, nullptr) << error;
    state->JoinSampleGuild(3);
    state->WithGuildBook([](GuildBook& book) {
        EXPECT_TRUE(book.InGuild());
        EXPECT_EQ(book.position, 3);
        ASSERT_EQ(book.members.size(), 5u);
        EXPECT_EQ(book.members[0].id, kOwnId);
        int leaders = 0;
        for (const GuildMember& m : book.members) leaders += m.position == 3;
        EXPECT_EQ(leaders, 1);
    });
    EXPECT_EQ(state->Answer(830, {})->actionId, 830);
    state->JoinSampleGuild(-1);
    EXPECT_EQ(state->Answer(830, {})->actionId, kPush);
}

class GuildFundStateTest : public e2e::KeptStateTest {
protected:
    void Join(int position) {
        m_State->WithGuildBook([position](GuildBook& book) { book = SampleGuild(position); });
    }
};

TEST_F(GuildFundStateTest, WithoutAGuildEveryRequestButTheSkillLevelsIsRefused) {
    for (int action : {830, 831, 832, 833, 834, 835, 837, 838, 511, 512, 513, 514, 515}) {
        const auto reply = Step(action, {100});
        EXPECT_EQ(reply.actionId, kPush) << action;
    }
    const auto skills = Numbers(Step(836));
    ASSERT_EQ(skills.size(), 17u);
    EXPECT_GT(skills[0], 0);
}

TEST_F(GuildFundStateTest, ADonationMovesPelkIntoTheFundAndRanksThePlayer) {
    Join(0);
    const int64_t fund = Numbers(Step(830)).at(0);
    // The sample player has too little Pelk for a donation until the event service grants some.
    EXPECT_EQ(Step(831, {100}).actionId, kPush);
    m_State->GrantEventReward({12, 2000});
    const int64_t pelk = m_State->Pelk();
    const int64_t coins = m_State->Consumable(GuildFundState::kGuildCoin);
    EXPECT_EQ(Step(831, {55}).actionId, kPush);  // not one of the donations
    EXPECT_EQ(Numbers(Step(831, {1000})),
              (std::vector<int64_t>{12, pelk - 1000, -1000, 3, 1, 6, coins + 100, 100}));
    EXPECT_EQ(m_State->Pelk(), pelk - 1000);
    EXPECT_EQ(Numbers(Step(830)).at(0), fund + 1000);

    const auto ranking = Read<pbdson::PbListUser>(Step(832));
    ASSERT_EQ(ranking.aUser().size(), 4u);
    // The members' points from the file, the player's from the donation, highest first.
    EXPECT_EQ(ranking.aUser()[0].name(), "Ann");
    EXPECT_EQ(ranking.aUser()[0].info()->aLong().at(0), 4200);
    EXPECT_EQ(ranking.aUser()[2].id(), kOwnId);
    EXPECT_EQ(ranking.aUser()[2].info()->aLong().at(0), 1000);
}

TEST_F(GuildFundStateTest, DrawsArePaidInGuildCoinsAndGiveThePoolInTurn) {
    Join(0);
    EXPECT_EQ(Numbers(Step(833)), (std::vector<int64_t>{1, 10, 500}));
    EXPECT_EQ(List(Step(834)).aVector().size(), 5u);
    const int64_t coins = m_State->Consumable(GuildFundState::kGuildCoin);
    ASSERT_GE(coins, 500);
    const int64_t scrolls = m_State->Consumable(14);
    const auto reply = Numbers(Step(835, {1}));
    EXPECT_EQ(reply, (std::vector<int64_t>{3, 1, 6, coins - 500, -500, 3, 1, 14, scrolls + 1, 1}));
    EXPECT_EQ(Step(835, {3}).actionId, kPush);   // not a draw count
    EXPECT_EQ(Step(835, {10}).actionId, kPush);  // 5000 coins are more than the player has
    EXPECT_EQ(m_State->Consumable(GuildFundState::kGuildCoin), coins - 500);
}

TEST_F(GuildFundStateTest, SkillLevelsRiseAtTheTablesPrices) {
    Join(0);
    const auto before = Numbers(Step(836));
    ASSERT_EQ(before.size(), 17u);
    const int64_t spirit = m_State->Consumable(GuildFundState::kSpirit);
    const int64_t stones = m_State->Consumable(GuildFundState::kPromotionStone);
    // Place 0 at level 1 costs the table's spirit of level 1 (200).
    EXPECT_EQ(Numbers(Step(837, {0})), (std::vector<int64_t>{0, 2, 3, 1, 1, spirit - 200, -200}));
    EXPECT_EQ(Numbers(Step(836)).at(1), 2);
    // Place 11 is a main skill not learned: 837 refuses it, 838 learns it once for the table's stones;
    // places 3 and 7 start learned.
    EXPECT_EQ(before.at(4), 1);
    EXPECT_EQ(before.at(8), 1);
    EXPECT_EQ(Step(837, {11}).actionId, kPush);
    EXPECT_EQ(Numbers(Step(838, {11})), (std::vector<int64_t>{11, 1, 3, 1, 2, stones - 4, -4}));
    EXPECT_EQ(Step(838, {11}).actionId, kPush);
    EXPECT_EQ(Step(838, {15}).actionId, kPush);  // locked
    EXPECT_EQ(Numbers(Step(836)).at(12), 1);
    // A locked place, a place off the board and a normal place at its maximum are refused.
    EXPECT_EQ(Step(837, {12}).actionId, kPush);
    EXPECT_EQ(Step(837, {16}).actionId, kPush);
    for (int i = 0; i < 3; ++i) Step(837, {0});
    EXPECT_EQ(Numbers(Step(836)).at(1), 5);
    EXPECT_EQ(Step(837, {0}).actionId, kPush);
}

class GuildBossStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::map<int, int64_t> bag;
        m_fund.Load(KESTROW_DATA_DIR, bag, 0);
        m_boss.Load(KESTROW_DATA_DIR, 0);
        m_consumables[GuildFundState::kGuildCoin] = 100;
    }
    GuildBossState::Reply Ask(int action, int64_t now, const GuildBook& guild) {
        return m_boss.Answer(action, guild, kOwnId, {m_gold, m_pelk, m_consumables}, m_fund, now);
    }
    std::vector<int64_t> Head(int64_t now, const GuildBook& guild, size_t vector = 0) {
        return List(Ask(511, now, guild)).aVector().at(vector).aLong();
    }
    GuildFundState m_fund;
    GuildBossState m_boss;
    int64_t m_gold = 1000, m_pelk = 100;
    std::map<int, int64_t> m_consumables;
};

TEST_F(GuildBossStateTest, TheBossMovesThroughItsStatesOnItsClock) {
    const GuildBook leader = SampleGuild(3), member = SampleGuild(1);
    // The sample boss starts in fights for an hour.
    auto head = Head(10, member);
    EXPECT_EQ(head[0], 2);
    EXPECT_EQ(head[1], 3590);
    EXPECT_EQ(List(Ask(511, 10, member)).aVector().at(2).aLong(), (std::vector<int64_t>{9001}));
    // Then it closes, with no boss and no progress shown.
    head = Head(3600, member);
    EXPECT_EQ(head[0], 0);
    EXPECT_EQ(head[2], 0);
    EXPECT_TRUE(List(Ask(511, 3600, member)).aVector().at(2).aLong().empty());
    // Only the leader opens it, paying 30% of the fund.
    EXPECT_EQ(Ask(515, 3601, member).actionId, kPush);
    const int64_t fund = m_fund.Fund();
    EXPECT_EQ(Ask(515, 3601, leader).actionId, 515);
    EXPECT_EQ(m_fund.Fund(), fund - fund * 30 / 100);
    EXPECT_EQ(Ask(515, 3601, leader).actionId, kPush);
    head = Head(3602, member);
    EXPECT_EQ(head[0], 1);
    EXPECT_EQ(head[1], 2);
    EXPECT_EQ(Ask(514, 3602, member).actionId, kPush);  // no fights while only opened
    EXPECT_EQ(Head(3604, member)[0], 2);
}

TEST_F(GuildBossStateTest, FightsCountDownPayTheirFeeAndRankThePlayer) {
    const GuildBook member = SampleGuild(1);
    EXPECT_EQ(Head(5, member, 1), (std::vector<int64_t>{3, 3, 0}));
    const int64_t coins = m_consumables[GuildFundState::kGuildCoin];
    auto record = Read<pbdson::PbListBattleResult>(Ask(514, 5, member));
    EXPECT_EQ(record.battleMode(), 6);
    ASSERT_TRUE(record.info().has_value());
    EXPECT_EQ(record.info()->aLong(), (std::vector<int64_t>{2, 20, 3, 100}));
    EXPECT_EQ(record.aBonus(), (std::vector<int64_t>{1, 1100, 100, 3, 1, 6, coins + 5, 5}));
    record = Read<pbdson::PbListBattleResult>(Ask(514, 6, member));
    EXPECT_EQ(record.info()->aLong(), (std::vector<int64_t>{1, 50, 3, 80}));
    m_pelk = 10;
    EXPECT_EQ(Ask(514, 7, member).actionId, kPush);  // the fee is more than the Pelk
    m_pelk = 60;
    EXPECT_EQ(Read<pbdson::PbListBattleResult>(Ask(514, 7, member)).info()->aLong(),
              (std::vector<int64_t>{0, 50, 3, 10}));
    EXPECT_EQ(Ask(514, 8, member).actionId, kPush);  // out of fights
    auto head = Head(8, member);
    EXPECT_EQ(head[3], 120000 + 64000 + 21000 + 3 * 45000);

    // Lowest damage first, so the player's 135000 comes last.
    const auto top = Read<pbdson::PbListUser>(Ask(512, 8, member));
    ASSERT_EQ(top.aUser().size(), 4u);
    EXPECT_EQ(top.aUser().back().id(), kOwnId);
    EXPECT_EQ(top.aUser().front().name(), "Cy");
}

TEST_F(GuildBossStateTest, TheRankRewardsComeFromTheBossTable) {
    const auto big = Read<pbdson::BigListCommonVector>(Ask(513, 1, SampleGuild(1)));
    ASSERT_EQ(big.bigVector().size(), 2u);
    const auto& rows = big.bigVector()[0].aVector();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].aString().at(0), "1");
    EXPECT_EQ(rows[0].aLong(), (std::vector<int64_t>{3, 1, 6, 1, 1, 10}));
    EXPECT_EQ(rows[3].aString().at(0), "4-10");
    EXPECT_EQ(big.bigVector()[1].aVector().at(0).aLong().at(0), 100);
}

}  // namespace
