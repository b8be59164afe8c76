/*
 * Checks the list helpers for equipment, gems, shards, artifacts and consumables: sorting, finding
 * by key, counting unused pieces and filtering. Small builder functions make the items, and Keys
 * turns a list into its item keys so that a whole order can be compared at once. Look-ups and
 * several filters return either the stored objects or clones, which the tests tell apart by
 * comparing pointers. The look-ups do not all agree on which duplicate wins or on what a failed
 * search returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/DbFixture.h"
#include "state/items/CollectionItemHelper.h"

namespace {

using H = CollectionItemHelper;

class CollectionItemHelperTest : public DbFixture {};

// The defaults describe one unused piece, so a test spells out the counts only where they matter.
std::shared_ptr<ItemEquipment> Equipment(int key, EquipmentQuality quality, int star, EquipmentType type,
                                         int64_t number = 1, int used = 0) {
    auto e = std::make_shared<ItemEquipment>();
    e->m_ItemKey = key;
    e->m_Quality = quality;
    e->m_Star = star;
    e->m_Type = type;
    e->m_Number = number;
    e->m_NumberUsed = used;
    return e;
}

std::shared_ptr<ItemGem> Gem(int key, EquipmentQuality quality = EquipmentQuality::GRAY, int setType = 1,
                             HeroClass heroClass = HeroClass::MAGE) {
    auto g = std::make_shared<ItemGem>();
    g->m_ItemKey = key;
    g->m_Quality = quality;
    g->m_SetType = setType;
    g->m_Class = heroClass;
    g->m_Number = 1;
    return g;
}

// The star set here belongs to the shard itself and is separate from the star of the hero in the
// tables. The star filter reads this one, while the sort of hero shards uses the hero's.
std::shared_ptr<ItemShard> Shard(int key, int type, int star = 3) {
    auto s = std::make_shared<ItemShard>();
    s->SetShardKeyAndType(key, type);
    s->m_Star = star;
    return s;
}

std::shared_ptr<ItemArtifact> Artifact(int key, ArtifactType type, int star, int number = 1, int used = 0) {
    auto a = std::make_shared<ItemArtifact>();
    a->m_ItemKey = key;
    a->m_Type = type;
    a->m_Star = star;
    a->m_Number = number;
    a->m_NumberUsed = used;
    return a;
}

// Follows each pointer without a check, so the list must not contain null.
template <class T>
std::vector<int> Keys(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<int> keys;
    for (const auto& item : list) keys.push_back(item->m_ItemKey);
    return keys;
}

// ---- Sorts

TEST_F(CollectionItemHelperTest, EquipmentByQualityThenStarThenType) {
    // Higher quality comes first, so the purple item 2 leads although it has one star, and the
    // gray item 5 is last despite nine. Among the blue ones, 4 wins with six stars; 1 and 3 tie at
    // five, and the type puts WEAPON before SHOES.
    H::List<ItemEquipment> list = {
        Equipment(1, EquipmentQuality::BLUE, 5, EquipmentType::WEAPON),
        Equipment(2, EquipmentQuality::PURPLE, 1, EquipmentType::ACCESSORY),
        Equipment(3, EquipmentQuality::BLUE, 5, EquipmentType::SHOES),
        Equipment(4, EquipmentQuality::BLUE, 6, EquipmentType::ACCESSORY),
        Equipment(5, EquipmentQuality::GRAY, 9, EquipmentType::WEAPON),
    };
    H::SortListEquipment(list);
    EXPECT_EQ(Keys(list), (std::vector<int>{2, 4, 1, 3, 5}));
}

TEST_F(CollectionItemHelperTest, GemsByQualityAndArtifactsByTypeThenStar) {
    H::List<ItemGem> gems = {Gem(1, EquipmentQuality::GREEN), Gem(2, EquipmentQuality::RED),
                             Gem(3, EquipmentQuality::BLUE)};
    H::SortListGem(gems);
    EXPECT_EQ(Keys(gems), (std::vector<int>{2, 3, 1}));

    // Type outranks star: the red artifact with one star precedes both blue ones, which then
    // follow with six stars before five.
    H::List<ItemArtifact> artifacts = {Artifact(1, ArtifactType::BLUE, 5), Artifact(2, ArtifactType::RED, 1),
                                       Artifact(3, ArtifactType::BLUE, 6)};
    H::SortListArtifact(artifacts);
    EXPECT_EQ(Keys(artifacts), (std::vector<int>{2, 3, 1}));
}

TEST_F(CollectionItemHelperTest, ShardsByTypeThenHeroStarAndFactionOrItemKey) {
    // Star and faction are looked up in the hero tables by the shard's key, so the heroes must be
    // added before sorting.
    dbfixture::AddHero(1, 4, HeroFaction::ABYSS);
    dbfixture::AddHero(2, 5, HeroFaction::DARK);
    dbfixture::AddHero(3, 5, HeroFaction::ABYSS);

    H::List<ItemShard> typeFirst = {Shard(1, ItemShard::TYPE_SHARD_HERO),
                                    Shard(9, ItemShard::TYPE_SHARD_GEM)};
    H::SortListShard(typeFirst);
    EXPECT_EQ(Keys(typeFirst), (std::vector<int>{9, 1}));

    // All three shards carry the same star of 3, so this order can come only from the hero tables.
    H::List<ItemShard> heroes = {Shard(1, ItemShard::TYPE_SHARD_HERO), Shard(2, ItemShard::TYPE_SHARD_HERO),
                                 Shard(3, ItemShard::TYPE_SHARD_HERO)};
    H::SortListShard(heroes);
    EXPECT_EQ(Keys(heroes), (std::vector<int>{3, 2, 1}));  // 5 stars first; then ABYSS (6) before DARK (1)

    // Artifact shards of equal type are ordered by item key, the larger first.
    H::List<ItemShard> artifacts = {Shard(501, ItemShard::TYPE_SHARD_ARTIFACT),
                                    Shard(502, ItemShard::TYPE_SHARD_ARTIFACT)};
    H::SortListShard(artifacts);
    EXPECT_EQ(Keys(artifacts), (std::vector<int>{502, 501}));

    // A hero missing from the tables: only the type counts, so neither comes first.
    H::List<ItemShard> unknown = {Shard(77, ItemShard::TYPE_SHARD_HERO),
                                  Shard(2, ItemShard::TYPE_SHARD_HERO)};
    // Hero 2 is known and has five stars, yet it does not move ahead of the unknown 77.
    H::SortListShard(unknown);
    EXPECT_EQ(Keys(unknown), (std::vector<int>{77, 2}));
}

// ---- Look-ups

TEST_F(CollectionItemHelperTest, KeyLookUpsReturnTheStoredObjectOrAClone) {
    // Key 5 appears twice and the first entry wins. Without cloning, the caller gets the list's
    // own object, so the change to m_Number below is visible through the list.
    H::List<ItemEquipment> list = {Equipment(5, EquipmentQuality::GRAY, 1, EquipmentType::WEAPON, 3),
                                   Equipment(5, EquipmentQuality::RED, 1, EquipmentType::WEAPON, 4)};
    auto stored = H::GetEquipmentModelByKey(list, 5, false);
    EXPECT_EQ(stored, list[0]);
    stored->m_Number = 10;
    EXPECT_EQ(list[0]->m_Number, 10);

    // The clone is a separate object with the current values, including the 10 just written. A
    // failed search gives null even when a clone is asked for.
    auto clone = H::GetEquipmentModelByKey(list, 5, true);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, list[0]);
    EXPECT_EQ(clone->m_Number, 10);
    EXPECT_EQ(H::GetEquipmentModelByKey(list, 6, true), nullptr);

    H::List<ItemShard> shards = {Shard(501, ItemShard::TYPE_SHARD_ARTIFACT),
                                 Shard(501, ItemShard::TYPE_SHARD_GEM)};
    EXPECT_EQ(H::GetShardModelByKey(shards, 501, false), shards[0]);
    H::List<ItemArtifact> artifacts = {Artifact(8, ArtifactType::RED, 2), Artifact(8, ArtifactType::RED, 1)};
    EXPECT_EQ(H::GetArtifactModelByKey(artifacts, 8, false), artifacts[0]);
    H::List<ItemConsumable> consumables = {std::make_shared<ItemConsumable>()};
    consumables[0]->m_ItemKey = 1001;
    EXPECT_EQ(H::GetConsumableModelByKey(consumables, 1001, false), consumables[0]);
}

// These two look-ups differ from the ones above: the last duplicate wins, and a failed search
// returns a placeholder whose key is -1. Callers have to test that key, because a null check would
// never detect the miss.
TEST_F(CollectionItemHelperTest, GemAndHeroShardLookUpsTakeTheLastMatchAndNeverGiveNull) {
    H::List<ItemGem> gems = {Gem(7), Gem(9), Gem(7)};
    EXPECT_EQ(H::GetGemModelByKey(gems, 7, false), gems[2]);
    auto gemClone = H::GetGemModelByKey(gems, 7, true);
    EXPECT_NE(gemClone, gems[2]);
    EXPECT_EQ(gemClone->m_ItemKey, 7);
    auto none = H::GetGemModelByKey(gems, 8, false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->m_ItemKey, -1);
    // The key searched for is 4294967303, whose low 32 bits read 7. Cut to an int it would wrongly
    // match a stored gem.
    EXPECT_EQ(H::GetGemModelByKey(gems, 7 + (int64_t{1} << 32), false)->m_ItemKey,
              -1);  // compared as 64 bits

    H::List<ItemShard> shards = {Shard(4, ItemShard::TYPE_SHARD_HERO),
                                 Shard(4, ItemShard::TYPE_SHARD_ARTIFACT)};
    // Only the key is compared, not the shard type: the last match, returned here, is the artifact
    // shard.
    EXPECT_EQ(H::FilterItemShardHeroByKey(shards, 4), shards[1]);
    auto noShard = H::FilterItemShardHeroByKey(shards, 5);
    ASSERT_NE(noShard, nullptr);
    EXPECT_EQ(noShard->m_ItemKey, -1);
}

// ---- Counts

TEST_F(CollectionItemHelperTest, CountsAreUnusedPiecesOfTheFirstMatch) {
    // The first entry gives 7 - 2 = 5. The second has the same key, but its 100 pieces are not
    // added, so duplicates are not summed. An unknown key counts as 0.
    H::List<ItemEquipment> list = {Equipment(5, EquipmentQuality::GRAY, 1, EquipmentType::WEAPON, 7, 2),
                                   Equipment(5, EquipmentQuality::GRAY, 1, EquipmentType::WEAPON, 100, 0)};
    EXPECT_EQ(H::CountItemEquipment(list, 5), 5);
    EXPECT_EQ(H::CountItemEquipment(list, 6), 0);
    // Only the low 32 bits of the count take part.
    list[0]->m_Number = (int64_t{1} << 32) + 9;
    // The stored number is 2^32 + 9, whose low half is 9; less the 2 used pieces that leaves 7.
    EXPECT_EQ(H::CountItemEquipment(list, 5), 7);

    H::List<ItemGem> gems = {Gem(3), Gem(3)};
    gems[0]->m_Number = 4;
    gems[0]->m_NumberUsed = 1;
    // Gems follow the same rule: 4 - 1 = 3, without the single piece of the second gem.
    EXPECT_EQ(H::CountItemGem(gems, 3), 3);
    EXPECT_EQ(H::CountItemGem(gems, 4), 0);
}

// ---- Filters

TEST_F(CollectionItemHelperTest, FiltersKeepOrderAndCloneOnlyWhenAsked) {
    H::List<ItemEquipment> list = {Equipment(1, EquipmentQuality::GRAY, 1, EquipmentType::WEAPON),
                                   Equipment(2, EquipmentQuality::GRAY, 1, EquipmentType::ARMOR),
                                   Equipment(3, EquipmentQuality::GRAY, 1, EquipmentType::WEAPON)};
    auto weapons = H::FilterEquipmentByType(list, EquipmentType::WEAPON, false);
    EXPECT_EQ(Keys(weapons), (std::vector<int>{1, 3}));
    EXPECT_EQ(weapons[0], list[0]);
    auto cloned = H::FilterEquipmentByType(list, EquipmentType::WEAPON, true);
    EXPECT_EQ(Keys(cloned), (std::vector<int>{1, 3}));
    // Changing a cloned result leaves the source list alone, while changing an item from the first
    // call would alter it.
    EXPECT_NE(cloned[0], list[0]);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(CollectionItemHelperTest, ArtifactsWithNothingUnusedAreDropped) {
    // The unused amounts are 2 - 2 = 0, 3 - 2 = 1 and 0 - 0 = 0, so only artifact 2 remains.
    H::List<ItemArtifact> list = {Artifact(1, ArtifactType::RED, 1, 2, 2),
                                  Artifact(2, ArtifactType::RED, 1, 3, 2),
                                  Artifact(3, ArtifactType::RED, 1, 0, 0)};
    EXPECT_EQ(Keys(H::FilteZeroArtifact(list, false)), (std::vector<int>{2}));
    // Artifact 2 is first in the result but second in the source, hence the differing indexes.
    EXPECT_NE(H::FilteZeroArtifact(list, true)[0], list[1]);
}

TEST_F(CollectionItemHelperTest, ShardFilters) {
    H::List<ItemShard> list;
    // The keys straddle the edges of the two accepted ranges, 20000 to 20006 and 30000 to 30006,
    // both ends included. The shards just outside also have four stars, so the choice rests on the
    // key and not on the star.
    for (int key : {19999, 20000, 20006, 20007, 29999, 30000, 30006, 30007, 42}) {
        list.push_back(Shard(key, ItemShard::TYPE_SHARD_HERO, key == 42 ? 5 : 4));
    }
    EXPECT_EQ(Keys(H::FilterListItemShardHero4and5Star(list)),
              (std::vector<int>{20000, 20006, 30000, 30006}));
    EXPECT_EQ(Keys(H::FilterItemShardByStar(list, 5)), (std::vector<int>{42}));
}

TEST_F(CollectionItemHelperTest, GemFilters) {
    // Each filter looks at a single attribute, so gem 3 is found by class and by quality alike,
    // and matches keep their list order.
    H::List<ItemGem> list = {Gem(1, EquipmentQuality::RED, 1, HeroClass::MAGE),
                             Gem(2, EquipmentQuality::BLUE, 2, HeroClass::RANGER),
                             Gem(3, EquipmentQuality::RED, 2, HeroClass::RANGER)};
    EXPECT_EQ(Keys(H::FilterByGemClass(list, HeroClass::RANGER)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Keys(H::FilterByGemQuality(list, EquipmentQuality::RED)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Keys(H::FilterByGemType(list, 1)), (std::vector<int>{1}));
}

}  // namespace
