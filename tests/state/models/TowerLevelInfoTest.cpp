/*
 * Checks how a tower stage turns its reward fields into a bonus model. The win reward list comes
 * first, then the fixed items in a set order, and a fixed item is added only if its key exists in
 * the tables. Each test therefore fills the fixture tables before asking for the reward.
 */
#include <gtest/gtest.h>

#include "state/DbFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

class TowerLevelInfoTest : public DbFixture {};

TEST_F(TowerLevelInfoTest, GoldAloneIsOneExtraConsumable) {
    // Gold is delivered as consumable 1001, so that row must exist for the reward to appear.
    dbfixture::AddConsumable(1001);
    TowerLevelInfo stage;
    stage.m_Gold = 500;

    auto bm = stage.GetRewardWinning();

    ASSERT_NE(bm, nullptr);
    // Extras are kept in their own list and do not count towards this total.
    EXPECT_EQ(bm->GetTotalItemForIterate(), 0);
    ASSERT_EQ(bm->m_LstObjectModelExtra.size(), 1u);
    auto gold = bm->m_LstObjectModelExtra[0].As<ItemConsumable>();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->m_ItemKey, 1001);
    EXPECT_EQ(gold->m_Number, 500);
}

TEST_F(TowerLevelInfoTest, WinRewardThenTheFixedItemsInOrder) {
    dbfixture::AddConsumable(1001);
    dbfixture::AddConsumable(2);
    dbfixture::AddConsumable(9);
    dbfixture::AddHero(7, 4, HeroFaction::LIGHT);
    dbfixture::AddEquipment(2001);
    dbfixture::AddShard(305, ItemShard::TYPE_SHARD_ARTIFACT);
    TowerLevelInfo stage;
    // This pair yields the first model, a consumable with number 100.
    stage.m_LstDataBonusWin = {1, 100};
    stage.m_Gold = 1;
    // Promotion stones become consumable 2, with this field as the amount.
    stage.m_PromotionStone = 2;
    stage.m_HeroShardKey = 7;
    stage.m_HeroShardNumber = 3;
    // Equipment has no number field here; it is granted as a single piece.
    stage.m_EquipmentKey = 2001;
    stage.m_ItemShardKey = 305;
    stage.m_ItemShardNumber = 4;
    stage.m_ItemConsumableKey = 9;
    stage.m_ItemConsumableNumber = 5;

    // Flattens the win reward and the extras into one list: one win entry plus six fixed items
    // gives seven.
    auto models = stage.GetRewardWinning()->ToListModelObject(false);

    ASSERT_EQ(models.size(), 7u);
    EXPECT_EQ(models[0].As<ItemConsumable>()->m_Number, 100);  // the preview first
    EXPECT_EQ(models[1].As<ItemConsumable>()->m_ItemKey, 1001);
    EXPECT_EQ(models[2].As<ItemConsumable>()->m_ItemKey, 2);
    EXPECT_EQ(models[2].As<ItemConsumable>()->m_Number, 2);
    EXPECT_EQ(models[3].As<ItemShard>()->m_ShardType, ItemShard::TYPE_SHARD_HERO);
    EXPECT_EQ(models[3].As<ItemShard>()->m_Number, 3);
    EXPECT_EQ(models[4].As<ItemEquipment>()->m_Number, 1);
    EXPECT_EQ(models[5].As<ItemShard>()->m_ShardType, ItemShard::TYPE_SHARD_ARTIFACT);
    EXPECT_EQ(models[5].As<ItemShard>()->m_Number, 4);
    EXPECT_EQ(models[6].As<ItemConsumable>()->m_Number, 5);
}

TEST_F(TowerLevelInfoTest, KeysTheTablesLackAddNothing) {
    // No rows are added here, so each key set below fails its lookup.
    TowerLevelInfo stage;
    stage.m_Gold = 10;            // no gold in the tables
    stage.m_EquipmentKey = 2001;  // unknown
    stage.m_ItemShardKey = 305;   // unknown artifact shard
    // A zero key adds nothing even though the number is 5.
    stage.m_ItemConsumableKey = 0;
    stage.m_ItemConsumableNumber = 5;

    auto bm = stage.GetRewardWinning();

    EXPECT_TRUE(bm->m_LstObjectModelExtra.empty());
    EXPECT_TRUE(bm->IsEmpty());
}

}  // namespace
