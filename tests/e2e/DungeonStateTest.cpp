// The stand-in server's kept dungeon run: no run asks for five heroes (501), a choice of five is answered
// by the pushes 502 and 503 ahead of a status, a fight costs the hero health and a win moves the stage
// and pays its reward as the extra reward, the merchant's stage cannot be fought until he is answered
// (505 pays his price), an HP potion heals up to 100, and the merchants' shop renumbers its offers.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "DungeonState.h"
#include "HeroState.h"
#include "StateTables.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::DungeonState;
using Longs = std::vector<int64_t>;

const Longs kFive = {1011, 1010, 1009, 1008, 1007};

std::optional<pbdson::ListCommonVector> List(const std::vector<uint8_t>& payload) {
    return pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(payload));
}

Longs Numbers(const std::vector<uint8_t>& payload) {
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(payload));
    return v ? v->aLong() : Longs{};
}

class DungeonStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Heroes.Load(devserver::StateTables::ReadJson(std::filesystem::path(KESTROW_DATA_DIR) /
                                                       "devserver/player/player.json"),
                      KESTROW_DATA_DIR);
        m_Dungeon.Load(KESTROW_DATA_DIR);
    }
    DungeonState::Reply Step(int action, Longs numbers = {}) {
        return m_Dungeon.Answer(action, numbers, {m_Gold, m_Gem}, m_Heroes);
    }
    // The stage number and the health of the five heroes of a status.
    static std::pair<int64_t, Longs> Read(const DungeonState::Reply& status) {
        auto list = List(status.payload);
        if (!list || list->aVector().size() < 3) return {};
        Longs health;
        for (size_t i = 3; i < list->aVector().size(); ++i) health.push_back(list->aVector()[i].aLong()[3]);
        return {list->aVector()[0].aLong()[1], health};
    }

    devserver::HeroState m_Heroes;
    DungeonState m_Dungeon;
    int64_t m_Gold = 1000, m_Gem = 10;
};

TEST_F(DungeonStateTest, AChoiceOfFiveIsAnsweredByTheSweepAndAStatus) {
    EXPECT_EQ(Step(500).actionId, 501);
    EXPECT_EQ(Step(502, {1011, 1010}).actionId, 1);
    EXPECT_EQ(Step(502, {1011, 1011, 1010, 1009, 1008}).actionId, 1);
    const DungeonState::Reply chosen = Step(502, kFive);
    ASSERT_EQ(chosen.actionId, 500);
    ASSERT_EQ(chosen.ahead.size(), 2u);
    EXPECT_EQ(chosen.ahead[0].first, 502);
    EXPECT_EQ(chosen.ahead[1].first, 503);
    auto sweep = List(chosen.ahead[1].second);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->aVector().size(), 3u);
    EXPECT_EQ(m_Gold, 1000 + 1500);
    EXPECT_EQ(Read(chosen), (std::pair<int64_t, Longs>{1, {100, 100, 100, 100, 100}}));
    EXPECT_EQ(Step(500).actionId, 500);
    EXPECT_EQ(Step(502, kFive).actionId, 1);  // the run has its heroes
}

TEST_F(DungeonStateTest, FightsCostHealthWinsMoveTheStageAndTheMerchantWaitsForHisAnswer) {
    Step(502, kFive);
    const int64_t gold = m_Gold;
    const DungeonState::Reply fight = Step(504, {0});
    ASSERT_EQ(fight.actionId, 504);
    auto record =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(fight.payload));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->battleMode(), 5);
    EXPECT_EQ(record->teamWin(), 1);
    ASSERT_TRUE(record->info());
    EXPECT_EQ(record->info()->aLong(), (Longs{3, 1, gold + 2000, 2000}));
    // Stage 1 also drops an HP potion of the first kind.
    EXPECT_EQ(m_Dungeon.HpPotions()[0], 1 + 1 + 1);
    EXPECT_EQ(Read(Step(500)), (std::pair<int64_t, Longs>{2, {70, 100, 100, 100, 100}}));

    EXPECT_EQ(Step(510, {0, 0}).actionId, 510);
    EXPECT_EQ(m_Dungeon.Runners()[0].hp, 100);
    EXPECT_EQ(Step(510, {0, 2}).actionId, 1);  // none of the third kind
    Step(504, {0});
    // Stage 3: the merchant of the sample file waits with his price [gold 500] and goods [gem 30].
    auto head = List(Step(500).payload)->aVector()[0].aLong();
    EXPECT_EQ(Longs(head.begin() + 3, head.end()), (Longs{2, 1, 500, -1, 2, 30}));
    EXPECT_EQ(Step(504, {1}).actionId, 1);
    const int64_t before = m_Gold;
    const DungeonState::Reply paid = Step(505, {1});
    ASSERT_EQ(paid.actionId, 505);
    EXPECT_EQ(Numbers(paid.payload), (Longs{1, before - 500, -500, 2, m_Gem, 30}));
    EXPECT_EQ(Step(505, {0}).actionId, 1);  // answered once
    head = List(Step(500).payload)->aVector()[0].aLong();
    EXPECT_EQ(head[3], 0);
    EXPECT_EQ(Step(504, {1}).actionId, 504);
}

TEST_F(DungeonStateTest, AFallenHeroCannotFightNorDrink) {
    Step(502, kFive);
    Step(504, {2});
    Step(504, {2});
    Step(505, {0});  // the merchant of stage 3 sent away
    Step(504, {2});
    Step(504, {2});  // 100 -> 70 -> 40 -> 10 -> 0, a loss
    EXPECT_EQ(m_Dungeon.Runners()[2].hp, 0);
    EXPECT_EQ(Step(504, {2}).actionId, 1);
    EXPECT_EQ(Step(510, {2, 0}).actionId, 1);
    EXPECT_EQ(Step(504, {7}).actionId, 1);
}

TEST_F(DungeonStateTest, TheMerchantsShopSellsByPositionAndRenumbers) {
    auto shop = List(Step(506, {1}).payload);
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->aVector().size(), 3u);
    EXPECT_EQ(Step(507, {1, 1}).actionId, 1);  // 1200 gold is more than the purse holds
    m_Gold = 5000;
    EXPECT_EQ(Step(507, {1, 1}).actionId, 507);
    EXPECT_EQ(m_Gold, 5000 - 1200);
    EXPECT_EQ(m_Gem, 10 + 60);
    m_Gem = 10;
    shop = List(Step(506, {1}).payload);
    ASSERT_EQ(shop->aVector().size(), 2u);
    // The third offer moved up to position 1: 50 gems, more than the purse holds.
    EXPECT_EQ(shop->aVector()[1].aLong(), (Longs{0, 2, 50, -1, 1, 9000}));
    EXPECT_EQ(Step(507, {1, 1}).actionId, 1);
    EXPECT_EQ(Step(507, {1, 2}).actionId, 1);
    EXPECT_EQ(Step(507, {9, 0}).actionId, 1);
}

}  // namespace
