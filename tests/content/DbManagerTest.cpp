#include <gtest/gtest.h>

#include <memory>

#include "content/DbManager.h"
#include "state/DbFixture.h"
#include "state/models/FusingHeroSet.h"

namespace {

using dbfixture::Db;

class DbManagerTest : public DbFixture {};

TEST_F(DbManagerTest, OneStoreMadeEmptyOnFirstUseAndDroppedAtShutdown) {
    EXPECT_EQ(&DbManager::GetInstance(), &DbManager::GetInstance());
    EXPECT_TRUE(Db().m_ListHeroModel.empty());
    dbfixture::AddHero(1, 3, HeroFaction::DARK);
    // The next access makes a new, empty store, so the hero added above is gone.
    DbManager::ClearInstance();
    EXPECT_TRUE(Db().m_ListHeroModel.empty());
}

TEST_F(DbManagerTest, HeroTemplateOrCloneWithKeyZeroAsANewDefault) {
    auto stored = dbfixture::AddHero(4, 3, HeroFaction::DARK, "Ash");
    EXPECT_EQ(Db().GetHeroModel(4), stored);
    auto copy = Db().GetHeroModelCopy(4);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stored);
    EXPECT_EQ(copy->m_HeroName, "Ash");
    EXPECT_EQ(Db().GetHeroModel(5), nullptr);
    EXPECT_EQ(Db().GetHeroModelCopy(5), nullptr);
    // Key 0 is not treated as a miss. Both getters return a hero whose m_HeroKey is -1, while the
    // unknown key 5 above gives null.
    for (auto hero : {Db().GetHeroModel(0), Db().GetHeroModelCopy(0)}) {
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->m_HeroKey, -1);
    }
}

TEST_F(DbManagerTest, ItemCopiesAreClonesOfTheFirstTemplateWithNoCount) {
    auto consumable = dbfixture::AddConsumable(1001, "Gold");
    consumable->m_Number = 500;
    // A second row with the same key. The lookup stops at the first, so the copy below is named
    // Gold.
    dbfixture::AddConsumable(1001, "Second");
    EXPECT_EQ(Db().GetItemConsumable(1001), consumable);
    auto copy = Db().GetItemConsumableCopy(1001);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, consumable);
    EXPECT_EQ(copy->m_ItemName, "Gold");
    // The template holds 500, so the -1 must have been set on the copy. The line after next
    // confirms that the template keeps its own count.
    EXPECT_EQ(copy->m_Number, -1);
    EXPECT_EQ(consumable->m_Number, 500);
    EXPECT_EQ(Db().GetItemConsumableCopy(1002), nullptr);

    auto equipment = dbfixture::AddEquipment(7);
    auto equipmentCopy = Db().GetItemEquipmentCopy(7);
    EXPECT_EQ(equipmentCopy->m_Number, -1);
    // The clone is shallow, so a change made to this list through a copy also reaches the template
    // and its later copies.
    EXPECT_EQ(equipmentCopy->lstPoint, equipment->lstPoint);  // inner lists stay shared
    EXPECT_EQ(Db().GetItemEquipmentCopy(8), nullptr);

    dbfixture::AddArtifact(5, {10, 20});
    EXPECT_EQ(Db().GetItemArtifactCopy(5)->m_Number, -1);
    EXPECT_EQ(Db().GetItemArtifactCopy(6), nullptr);
}

TEST_F(DbManagerTest, HeroShardCopyIsBuiltFromTheStaticHero) {
    struct Case {
        int star;
        int require;
    };
    const Case cases[] = {{3, 20}, {4, 30}, {5, 50}, {6, 9999}};
    int key = 1;
    for (const auto& c : cases) {
        // No shard row is added in this test, so the fields come from the hero. A 4-star hero, for
        // example, gives a shard with m_Star 4 that needs 30 to merge.
        dbfixture::AddHero(key, c.star, HeroFaction::FOREST, "Fern");
        auto shard = Db().GetItemShardCopy(key, ItemShard::TYPE_SHARD_HERO);
        ASSERT_NE(shard, nullptr);
        EXPECT_EQ(shard->m_ItemKey, key);
        EXPECT_EQ(shard->m_ShardType, ItemShard::TYPE_SHARD_HERO);
        EXPECT_EQ(shard->m_HeroKey, key);
        EXPECT_EQ(shard->m_Star, c.star);
        EXPECT_EQ(shard->m_Faction, HeroFaction::FOREST);
        EXPECT_EQ(shard->m_RequireToMerge, c.require);
        // The label token stays in the text unresolved, followed by the hero's name.
        EXPECT_EQ(shard->m_ItemName, "{LBL_SHARD} Fern");
        EXPECT_EQ(shard->m_ShortDesc, "{LBL_SHARD} Fern");
        ++key;
    }
    // There is no hero 77, yet the result is not null. It has 3 stars but needs 10 to merge, not
    // the 20 of a known 3-star hero, and its name is empty.
    auto unknown = Db().GetItemShardCopy(77, ItemShard::TYPE_SHARD_HERO);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->m_HeroKey, 77);
    EXPECT_EQ(unknown->m_Star, 3);
    EXPECT_EQ(unknown->m_RequireToMerge, 10);
    EXPECT_EQ(unknown->m_ItemName, "");
}

TEST_F(DbManagerTest, OtherShardCopiesAreClonesOfTheFirstTemplateOfTheKey) {
    auto artifactShard = dbfixture::AddShard(501, ItemShard::TYPE_SHARD_ARTIFACT, 4);
    dbfixture::AddShard(10005, ItemShard::TYPE_SHARD_HERO, 5);
    // Asking for a gem shard still returns the artifact one: the row is found by its key, and the
    // type asked for doesn't filter it.
    auto copy = Db().GetItemShardCopy(501, ItemShard::TYPE_SHARD_GEM);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, artifactShard);
    EXPECT_EQ(copy->m_ShardType, ItemShard::TYPE_SHARD_ARTIFACT);  // its own type
    EXPECT_EQ(copy->m_Star, 4);
    // Key 10005 has a shard row of its own and no hero. The row is cloned, so m_HeroKey is -1 and
    // not 10005 as a shard built from a hero key would have.
    auto random = Db().GetItemShardCopy(10005, ItemShard::TYPE_SHARD_HERO);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->m_Star, 5);
    EXPECT_EQ(random->m_HeroKey, -1);
    EXPECT_EQ(Db().GetItemShardCopy(502, ItemShard::TYPE_SHARD_ARTIFACT), nullptr);
}

TEST_F(DbManagerTest, StarLinksAndFusionRecipes) {
    dbfixture::AddHero(12, 4, HeroFaction::DARK);
    dbfixture::AddHero(22, 5, HeroFaction::DARK);
    dbfixture::AddHero(32, 6, HeroFaction::DARK);
    dbfixture::AddHero(33, 6, HeroFaction::LIGHT);  // no link row
    // The row ties the star ranks together: 12 at 4 stars, 22 at 5 and 32 at 6. Each recipe below
    // uses it to find the hero one star lower.
    dbfixture::AddStarLink(12, 22, 32, 42);
    EXPECT_EQ(Db().GetKeyHero5StarFromHero4Star(12), 22);
    EXPECT_EQ(Db().GetKeyHero5StarFromHero4Star(13), -1);

    auto five = Db().GetFusingHeroSet(22);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->m_HeroKeyFusing, 22);
    ASSERT_EQ(five->m_LstFusingSlotData.size(), 3u);
    // Five stars take three slots: two of hero 12 itself, six 4-star DARK heroes with no fixed key
    // (-1), and four 3-star heroes.
    const auto& s5 = five->m_LstFusingSlotData;
    EXPECT_EQ(s5[0].m_HeroKey, 12);
    EXPECT_EQ(s5[0].m_HeroStar, 4);
    EXPECT_EQ(s5[0].m_NumberRequire, 2);
    EXPECT_EQ(s5[1].m_HeroKey, -1);
    EXPECT_EQ(s5[1].m_HeroFaction, HeroFaction::DARK);
    EXPECT_EQ(s5[1].m_HeroStar, 4);
    EXPECT_EQ(s5[1].m_NumberRequire, 6);
    EXPECT_EQ(s5[2].m_HeroStar, 3);
    EXPECT_EQ(s5[2].m_NumberRequire, 4);

    auto six = Db().GetFusingHeroSet(32);
    ASSERT_NE(six, nullptr);
    // Six stars take two slots: two of hero 22, found through the link row, and four more 5-star
    // heroes.
    ASSERT_EQ(six->m_LstFusingSlotData.size(), 2u);
    EXPECT_EQ(six->m_LstFusingSlotData[0].m_HeroKey, 22);
    EXPECT_EQ(six->m_LstFusingSlotData[0].m_HeroStar, 5);
    EXPECT_EQ(six->m_LstFusingSlotData[0].m_NumberRequire, 2);
    EXPECT_EQ(six->m_LstFusingSlotData[1].m_HeroStar, 5);
    EXPECT_EQ(six->m_LstFusingSlotData[1].m_NumberRequire, 4);

    EXPECT_EQ(Db().GetFusingHeroSet(12), nullptr);  // 4 stars
    EXPECT_EQ(Db().GetFusingHeroSet(33), nullptr);  // no link
    EXPECT_EQ(Db().GetFusingHeroSet(99), nullptr);  // unknown
}

TEST_F(DbManagerTest, MaxLevelRowsByStarAndTierTakeTheLastMatch) {
    dbfixture::AddStandardMaxLevels();
    EXPECT_EQ(Db().GetMaxLevelByStar(5)->m_MaxLevel, 120);
    EXPECT_EQ(Db().GetMaxLevelByTier(6)->m_MaxLevel, 320);
    // The table ends at 15 stars, so 16 has no row and gives null instead of the highest one.
    EXPECT_EQ(Db().GetMaxLevelByStar(16), nullptr);
    auto rows = Db().GetListHeroMaxLevel();
    ASSERT_EQ(rows.size(), Db().m_ListHeroMaxLevelData.size());
    EXPECT_NE(rows[0], Db().m_ListHeroMaxLevelData[0]);  // copies
    EXPECT_EQ(rows.back()->m_Star, 15);
}

TEST_F(DbManagerTest, EquipmentSetOfAKey) {
    dbfixture::AddEquipmentSet("A", {1, 2}, {});
    auto b = dbfixture::AddEquipmentSet("B", {2, 3}, {});
    EXPECT_EQ(Db().GetEquipmentSet(3), b);
    // Key 2 belongs to both sets, and the set added first is returned.
    EXPECT_EQ(Db().GetEquipmentSet(2)->m_SetName, "A");
    EXPECT_EQ(Db().GetEquipmentSet(4), nullptr);
}

TEST_F(DbManagerTest, AvatarFrameCopyFallsBackToTheFirstFrame) {
    EXPECT_EQ(Db().GetAvatarFrameCopy(3), nullptr);  // no table
    auto first = dbfixture::AddAvatarFrame(1, 11);
    auto third = dbfixture::AddAvatarFrame(3, 33);
    auto found = Db().GetAvatarFrameCopy(3);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, third);
    EXPECT_EQ(found->m_BgrId, 33);
    // With rows in the table, an unknown key gets a clone of the first frame. The m_ItemKey of the
    // result can therefore differ from the key asked for, here 1 instead of 9.
    auto fallback = Db().GetAvatarFrameCopy(9);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->m_ItemKey, 1);
    EXPECT_NE(fallback, first);
}

}  // namespace
