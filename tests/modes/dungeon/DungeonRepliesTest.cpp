// What the dungeon reads from the server's replies, each read within its reply: the status 500 (stage
// monsters from the static tables, the five gene-built heroes, the potions, the waiting merchant), the
// sweep 503, the potion use 510, and the merchants' shop 506.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DungeonTestTables.h"
#include "content/DbManager.h"
#include "engine/testing/EngineFixture.h"
#include "modes/dungeon/DungeonLotionState.h"
#include "modes/dungeon/DungeonMerchant.h"
#include "modes/dungeon/DungeonReplies.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Wraps each inner list in its own vector of the message, in the order given. The position carries
// the meaning for the readers, so an unused place must still be passed as an empty list.
pbdson::ListCommonVector List(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return list;
}

// Encodes through the network controller, so a reader that takes bytes has to decode the message
// before it can read it.
engine::Bytes Bytes(const pbdson::Message& message) { return NetworkController::Selialize(message); }

// [number, star, level, hp, ear, eye, hat, mouth, weapon, tail, shirt, faction, body colour, class]
Longs HeroVector(int64_t number, int64_t hp, int64_t faction = 1, int64_t cls = 1) {
    // Star 5 and level 40 are fixed. The part numbers 11 to 17 and the body colour 18 all differ,
    // so a reader that swaps two places fails the comparison. The faction sits between the shirt
    // and the body colour, which breaks the run.
    return {number, 5, 40, hp, 11, 12, 13, 14, 15, 16, 17, faction, 18, cls};
}

class DungeonRepliesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The rows live in a shared instance, so it is emptied before the test tables go in and
        // again after the test.
        DbManager::ClearInstance();
        dungeontest::InstallTables();
    }
    void TearDown() override {
        DbManager::ClearInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(DungeonRepliesTest, StageMonstersComeInFoursAndMissingRowsAreLeftOut) {
    struct Case {
        Longs vector1;
        std::vector<int> levels;
    };
    // After the leading selected slot, each monster takes four numbers: row id, star, level,
    // health. Nine numbers are 1 + 2 * 4, so two monsters; four numbers leave three after the
    // slot, too few for one.
    const Case cases[] = {
        {{0, 9001, 3, 20, 100, 9002, 4, 21, 57}, {20, 21}},  // nine numbers: two monsters
        {{0, 9001, 3, 20}, {}},                              // four: none
        {{0}, {}},
        {{}, {}},
        {{0, 9001, 3, 20, 100, 7777, 4, 21, 57, 9002, 5, 22, 0}, {20, 22}},  // 7777 has no row
    };
    for (const Case& c : cases) {
        // In the last case the row id 7777 costs its own group of four, and reading goes on at
        // 9002, hence levels 20 and 22.
        const auto heroes = DungeonReplies::ReadStageHeroes(c.vector1);
        std::vector<int> levels;
        for (const auto& h : heroes) levels.push_back(h->m_Level);
        EXPECT_EQ(levels, c.levels) << ::testing::PrintToString(c.vector1);
    }
    const auto two = DungeonReplies::ReadStageHeroes({0, 9001, 3, 20, 100, 9002, 4, 21, 57});
    ASSERT_EQ(two.size(), 2u);
    // The tag is the monster's place counted from zero.
    EXPECT_EQ(two[1]->m_ExtraTag, 1);
    EXPECT_EQ(two[1]->m_Star, 4);
    // The key 3 is not among this monster's own numbers (9002, 4, 21, 57); it comes from the table
    // row.
    EXPECT_EQ(two[1]->m_HeroKey, 3);
    EXPECT_EQ(two[1]->mp_Hp, 57);
    // The group carries no maximum: health is measured against a fixed 100, so 57 means 57 of 100.
    EXPECT_EQ(two[1]->mp_HpMax, 100);
}

TEST_F(DungeonRepliesTest, PlayerHeroesAreGeneBuiltAndAShortVectorIsSkipped) {
    // The heroes start at the fourth vector, after the head, the stage and the potions. Hero 12
    // has four numbers instead of fourteen and is dropped, leaving two of three.
    const auto status = DungeonReplies::ReadStatus(
        List({{3600, 7, 0, 0}, {1}, {}, HeroVector(11, 80), {12, 5, 40, 100}, HeroVector(13, 0, 7, 0)}));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->secondsToClose, 3600);
    EXPECT_EQ(status->stage, 7);
    EXPECT_EQ(status->selectedIndex, 1);
    // The fourth number of the head is the merchant id, and 0 means nobody waits.
    EXPECT_EQ(status->merchant, nullptr);
    ASSERT_EQ(status->playerHeroes.size(), 2u);
    const HeroModel& first = *status->playerHeroes[0];
    EXPECT_EQ(first.m_HeroName, "#11");
    EXPECT_EQ(first.m_ExtraTag, 0);
    EXPECT_EQ(first.m_Star, 5);
    EXPECT_EQ(first.m_Level, 40);
    EXPECT_EQ(first.mp_Hp, 80);
    EXPECT_EQ(first.mp_HpMax, 100);
    EXPECT_EQ((std::vector<int>{first.genEar, first.genEye, first.genHat, first.genMouth, first.genWeapon,
                                first.genTail, first.shirtID, first.bodyColor}),
              (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(first.m_Faction, HeroFaction::SHADOW);
    EXPECT_EQ(first.m_Class, HeroClass::MAGE);
    EXPECT_GE(first.m_HeroKey, 0);
    // The third vector keeps its slot; faction 7 and class 0 are unknown.
    const HeroModel& third = *status->playerHeroes[1];
    // The tag counts slots before the skip, so this hero has tag 2 but list position 1. The two
    // numbers must not be swapped for one another after a skip.
    EXPECT_EQ(third.m_ExtraTag, 2);
    EXPECT_EQ(third.m_Faction, HeroFaction::UNKNOWN);
    EXPECT_EQ(third.m_Class, HeroClass::UNKNOWN);
    EXPECT_TRUE(third.IsDeath());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "------- Dungeon hero skipped, 4 numbers"));
}

TEST_F(DungeonRepliesTest, PotionsReadTheirPlacesAndAShortVectorReadsZero) {
    // Three HP counts come first, then a count and a maximum for each buff: 4 of 10, 5 of 11, 6 of
    // 12. The counts therefore sit at places 0, 1, 2, 3, 5 and 7.
    pbdson::CommonVector full = nettest::Longs({1, 2, 3, 4, 10, 5, 11, 6, 12});
    full.aString() = {"h1", "h2", "h3", "b1", "b2", "b3"};
    const DungeonReplies::Potions p = DungeonReplies::ReadPotions(full);
    EXPECT_EQ(p.Counts(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(p.buffMax[2], 12);
    EXPECT_EQ(p.hpDesc[1], "h2");
    EXPECT_EQ(p.buffDesc[0], "b1");
    // The fourth number is the first buff's count with its maximum cut off, so the count 1 is kept
    // and the maximum reads 0.
    pbdson::CommonVector shortOne = nettest::Longs({4, 0, 0, 1});
    shortOne.aString() = {"h1"};
    const DungeonReplies::Potions s = DungeonReplies::ReadPotions(shortOne);
    EXPECT_EQ(s.Counts(), (std::vector<int>{4, 0, 0, 1, 0, 0}));
    EXPECT_EQ(s.buffMax[0], 0);
    EXPECT_EQ(s.buffDesc[2], "");
}

TEST_F(DungeonRepliesTest, AMerchantSplitsHisNumbersAtTheFirstSeparator) {
    // Seconds, stage, shop flag and merchant id 2 come first; then the price (1, 500), the
    // separator -1 and the goods (2, 30).
    auto merchant = DungeonMerchant::FromStatusVector({60, 3, 0, 2, 1, 500, -1, 2, 30});
    ASSERT_TRUE(merchant);
    EXPECT_EQ(merchant->m_MerchantId, 2);
    EXPECT_EQ(merchant->m_BonusPrize->ToListModelObject(false).size(), 1u);
    EXPECT_EQ(merchant->m_BonusItem->ToListModelObject(false).size(), 1u);
    // Id 0 gives no merchant even though a complete offer follows, and two numbers end before the
    // id.
    EXPECT_EQ(DungeonMerchant::FromStatusVector({60, 3, 0, 0, 1, 500, -1, 2, 30}), nullptr);
    EXPECT_EQ(DungeonMerchant::FromStatusVector({60, 3}), nullptr);
    // No separator: he waits with an offer that cannot be bought.
    auto unreadable = DungeonMerchant::FromStatusVector({60, 3, 0, 1, 1, 500});
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(unreadable->m_BonusPrize->IsEmpty());
    EXPECT_TRUE(unreadable->m_BonusItem->IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "------- Merchant offer without -1"));
}

TEST_F(DungeonRepliesTest, ShopOffersAreNumberedByPositionAndOffersWithoutSeparatorSkipped) {
    // The second offer has no -1 and is dropped but still uses up position 1, so the third keeps
    // id 2. The leading 9 is not taken as the id.
    const auto items =
        MerchantShopItem::ParseShop(List({{9, 1, 800, -1, 2, 40}, {9, 1, 900}, {9, 2, 50, -1, 1, 9000}}));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].m_ItemId, 0);
    EXPECT_EQ(items[1].m_ItemId, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- ERROR invalid merchant shop item"));
}

TEST_F(DungeonRepliesTest, SweepWantsThreeVectorsAndPotionUseTwoNumbers) {
    // A missing payload gives an empty result, just like a list of two vectors, which lacks the
    // buff counts.
    EXPECT_FALSE(DungeonReplies::ReadSmashed(nullptr));
    const engine::Bytes two = Bytes(List({{1, 100, 50}, {1, 0, 0}}));
    EXPECT_FALSE(DungeonReplies::ReadSmashed(&two));
    const engine::Bytes three = Bytes(List({{1, 100, 50}, {1, 0, 2}, {0, 3}}));
    auto smashed = DungeonReplies::ReadSmashed(&three);
    ASSERT_TRUE(smashed);
    EXPECT_EQ(smashed->reward, (Longs{1, 100, 50}));
    // HP counts {1, 0, 2} are followed by buff counts {0, 3}; the missing last one is filled with
    // 0 to make the six numbers the potion state needs.
    EXPECT_EQ(smashed->potionState->m_ArrLotionNumber, (std::vector<int>{1, 0, 2, 0, 3, 0}));

    const engine::Bytes used = Bytes(nettest::Longs({85, 2}));
    auto use = DungeonReplies::ReadPotionUse(&used);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->hpPercent, 85);
    EXPECT_EQ(use->numberLeft, 2);
    const engine::Bytes cut = Bytes(nettest::Longs({85}));
    EXPECT_FALSE(DungeonReplies::ReadPotionUse(&cut));
    // An empty reward travels as no payload.
    EXPECT_EQ(DungeonReplies::ReadReward(nullptr), Longs{});
}

}  // namespace
