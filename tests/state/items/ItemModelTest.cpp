/*
 * Checks the item model classes on their own, without an inventory: their text forms, counts,
 * cloning, shard identity, artifact stars and composed descriptions. Most tests fill public fields
 * directly and then call one query, so the expected value can be worked out from the lines just
 * above it. Expected strings hold text keys in braces, such as {LBL_ATTACK}, in the places where a
 * label goes. Static table rows matter where equipment looks up its set, and such rows have to be
 * added before the query runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "state/DbFixture.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/ItemVipExp.h"

namespace {

using dbfixture::Point;

class ItemModelTest : public DbFixture {};

// The start of a point line that has no class or faction condition: the colour tag is still
// written, with a single space inside. Lines with a condition put its text between that space and
// the closing tag.
const std::string kHead = "<color=\"#FF3C00\"> </color>";

TEST_F(ItemModelTest, ToStringPerKind) {
    ItemConsumable consumable;
    consumable.m_ItemKey = 1001;
    consumable.m_Number = 50;
    EXPECT_EQ(consumable.ToString(), "Item consumable: 1001 - number:50");

    ItemEquipment equipment;
    equipment.m_ItemKey = 7;
    equipment.m_Number = 2;
    EXPECT_EQ(equipment.ToString(), "Item equipment: 7 - number:2");

    ItemShard shard;
    // The setter fills m_HeroKey too, which is why the hero form prints 42 twice. The artifact
    // form below leaves the hero key out.
    shard.SetShardKeyAndType(42, ItemShard::TYPE_SHARD_HERO);
    shard.m_Number = 5;
    EXPECT_EQ(shard.ToString(), "Item hero shard: 42- heroKey: 42 - number:5");
    shard.SetShardKeyAndType(501, ItemShard::TYPE_SHARD_ARTIFACT);
    EXPECT_EQ(shard.ToString(), "Item artifact shard: 501 - number:5");

    // A gem prints the general "Item model" form, which carries the key and no count.
    ItemGem gem;
    gem.m_ItemKey = 9;
    EXPECT_EQ(gem.ToString(), "Item model: 9");
}

// A gem has an m_Number field as well, yet GetNumber answers 0 for it even when the field is 7.
// Code that wants the count of a gem has to read the field.
TEST_F(ItemModelTest, GetNumberIsTheCountOfStackableKindsOnly) {
    ItemConsumable consumable;
    consumable.m_Number = 3;
    ItemEquipment equipment;
    equipment.m_Number = 4;
    ItemShard shard;
    shard.m_Number = 5;
    ItemArtifact artifact;
    artifact.m_Number = 6;
    ItemGem gem;
    gem.m_Number = 7;
    ItemAvatar avatar;
    ItemVipExp vip;
    // The items are held as pointers to the base class, so the table checks the override that is
    // reached through ItemModel.
    const std::vector<std::pair<const ItemModel*, int64_t>> cases = {
        {&consumable, 3}, {&equipment, 4}, {&shard, 5}, {&artifact, 6}, {&gem, 0}, {&avatar, 0}, {&vip, 0}};
    for (const auto& [item, number] : cases) EXPECT_EQ(item->GetNumber(), number) << item->ToString();
}

// Cloning is shallow. Plain fields such as m_Number become independent, while lists held by shared
// pointer are the same object in both items, so an edit to a list through the clone also shows in
// the original.
TEST_F(ItemModelTest, CloneCopiesFieldsAndSharesLists) {
    ItemEquipment equipment;
    equipment.m_ItemKey = 7;
    equipment.m_Number = 2;
    equipment.lstPoint = std::make_shared<std::vector<PointModel>>(std::vector{Point({0, 10})});
    equipment.m_DropPosition->push_back(3);
    auto clone = CloneOf(equipment);
    ASSERT_NE(clone.get(), &equipment);
    EXPECT_EQ(clone->m_ItemKey, 7);
    EXPECT_EQ(clone->m_Number, 2);
    EXPECT_EQ(clone->lstPoint, equipment.lstPoint);
    EXPECT_EQ(clone->m_DropPosition, equipment.m_DropPosition);
    clone->m_Number = 9;
    EXPECT_EQ(equipment.m_Number, 2);

    ItemArtifact artifact;
    artifact.lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
    auto artifactClone = CloneOf(artifact);
    EXPECT_EQ(artifactClone->lstPoint, artifact.lstPoint);
    EXPECT_EQ(artifactClone->m_ListSellPrice, artifact.m_ListSellPrice);

    ItemGem gem;
    auto gemClone = CloneOf(gem);
    EXPECT_EQ(gemClone->lstPoint, gem.lstPoint);
    EXPECT_EQ(gemClone->lstPointSet, gem.lstPointSet);

    // Through the base: the clone is of the item's own class.
    const ItemModel& asBase = equipment;
    // The static type is ItemModel here, so the cast succeeds only when Clone builds the derived
    // class.
    EXPECT_NE(std::dynamic_pointer_cast<ItemEquipment>(asBase.Clone()), nullptr);
}

// For a hero shard, keys up to 9999 name a hero and are copied to m_HeroKey, while 10000 and 10005
// name none and reset it to -1. Rows that start at 7 tell a reset apart from a value that was left
// alone.
TEST_F(ItemModelTest, SetShardKeyAndTypeSetsTheHeroKeyOfHeroShardsOnly) {
    struct Case {
        int key;
        int type;
        int heroKeyBefore;
        int heroKeyAfter;
    };
    const Case cases[] = {
        {42, ItemShard::TYPE_SHARD_HERO, -1, 42},
        {9999, ItemShard::TYPE_SHARD_HERO, -1, 9999},
        {10000, ItemShard::TYPE_SHARD_HERO, 7, -1},
        {10005, ItemShard::TYPE_SHARD_HERO, 7, -1},
        {501, ItemShard::TYPE_SHARD_ARTIFACT, -1, -1},
        {501, ItemShard::TYPE_SHARD_GEM, 7, 7},  // other types leave it as it was
    };
    for (const auto& c : cases) {
        ItemShard shard;
        shard.m_HeroKey = c.heroKeyBefore;
        shard.SetShardKeyAndType(c.key, c.type);
        EXPECT_EQ(shard.m_ItemKey, c.key);
        EXPECT_EQ(shard.m_ShardType, c.type);
        EXPECT_EQ(shard.m_HeroKey, c.heroKeyAfter) << c.key << "/" << c.type;
    }
}

// Both shards have key 501, so the first comparison fails on the type alone, and it succeeds as
// soon as the types agree.
TEST_F(ItemModelTest, ShardIdentityIsKeyAndType) {
    ItemShard a;
    a.SetShardKeyAndType(501, ItemShard::TYPE_SHARD_ARTIFACT);
    ItemShard b;
    b.SetShardKeyAndType(501, ItemShard::TYPE_SHARD_GEM);
    EXPECT_TRUE(a.IsSame(501, ItemShard::TYPE_SHARD_ARTIFACT));
    EXPECT_FALSE(a.IsSame(b));
    b.m_ShardType = ItemShard::TYPE_SHARD_ARTIFACT;
    EXPECT_TRUE(a.IsSame(b));
}

// Stars count from 1 and the price list from 0, so star 2 reads index 1 and gives 200. A star
// below 1 or beyond the end of the list, an empty list included, gives -1 instead of an
// out-of-range read.
TEST_F(ItemModelTest, ArtifactSellPriceByStar) {
    struct Case {
        int star;
        std::vector<int> prices;
        int price;
    };
    const Case cases[] = {
        {1, {100, 200}, 100}, {2, {100, 200}, 200}, {3, {100, 200}, -1},
        {0, {100, 200}, -1},  {-1, {100}, -1},      {1, {}, -1},
    };
    for (const auto& c : cases) {
        ItemArtifact artifact;
        artifact.m_Star = c.star;
        *artifact.m_ListSellPrice = c.prices;
        EXPECT_EQ(artifact.GetSellPrice(), c.price) << "star " << c.star;
    }
}

// The points are stored per star, and both the effect text and the active faction are taken from
// the entry of m_Star. The lines of an entry are joined by a newline, with none after the last.
TEST_F(ItemModelTest, ArtifactEffectAndActiveFactionFollowTheCurrentStar) {
    ItemArtifact artifact;
    artifact.m_ItemName = "Orb";
    artifact.lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
    (*artifact.lstPoint)[1] = {Point({0, 10}, 0, PointModel::FACTION_SHADOW),
                               Point({1, 5}, 0, PointModel::FACTION_DARK)};
    (*artifact.lstPoint)[2] = {Point({2, 7})};
    EXPECT_EQ(artifact.GetMaxStar(), 2);

    artifact.m_Star = 1;
    EXPECT_EQ(artifact.GetArtifactEffect(HeroFaction::UNKNOWN, HeroClass::UNKNOWN),
              "<color=\"#FF3C00\"> {MISC_2_MSG_AVAIABLE_WITH_FACTION}{LBL_SHADOW}\n</color>10 {LBL_ATTACK}\n"
              "<color=\"#FF3C00\"> {MISC_2_MSG_AVAIABLE_WITH_FACTION}{LBL_DARK}\n</color>5 {LBL_DEFENCE}");
    artifact.SetHeroFactionActive();
    EXPECT_EQ(artifact.m_FactionActiveHero, HeroFaction::DARK);  // the last line decides

    // There is no entry for star 3. The text becomes empty, but the active faction keeps its
    // earlier value, so DARK here is left over from star 1, and an Info line reports the star.
    artifact.m_Star = 3;
    EXPECT_EQ(artifact.GetArtifactEffect(HeroFaction::UNKNOWN, HeroClass::UNKNOWN), "");
    artifact.SetHeroFactionActive();
    EXPECT_EQ(artifact.m_FactionActiveHero, HeroFaction::DARK);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Orb ----- Invalid artifact star: 3"));
}

// Two artifacts are of the same type when key and star both agree. A null argument counts as
// different, so callers may pass an empty slot.
TEST_F(ItemModelTest, ArtifactSameType) {
    ItemArtifact a;
    a.m_ItemKey = 5;
    a.m_Star = 2;
    ItemArtifact b = a;
    EXPECT_TRUE(a.IsSameType(&b));
    b.m_Star = 3;
    EXPECT_FALSE(a.IsSameType(&b));
    EXPECT_FALSE(a.IsSameType(nullptr));
    EXPECT_TRUE(a.IsSameType(5, 2));
}

TEST_F(ItemModelTest, EquipmentFullDescriptionWithAndWithoutASet) {
    ItemEquipment equipment;
    equipment.m_ItemKey = 7;
    equipment.m_TagInfo = "tag";
    equipment.lstPoint =
        std::make_shared<std::vector<PointModel>>(std::vector{Point({0, 10}), Point({3, 2})});
    EXPECT_EQ(equipment.GetFullDesc(), kHead + "10 {LBL_ATTACK}\n" + kHead + "2 {LBL_SPEED}\ntag");

    // Key 7 is a member of this set. The equipment object itself is not changed, so the set must
    // be looked up when the description is built. The set title follows the tag text directly,
    // with no newline between them.
    dbfixture::AddEquipmentSet("Dragon", {6, 7}, {Point({1, 4}), Point({2, 9})});
    EXPECT_EQ(equipment.GetFullDesc(), kHead + "10 {LBL_ATTACK}\n" + kHead + "2 {LBL_SPEED}\ntag" +
                                           "{LBL_POPUP_ITEM_INFO_EQUIPMENT_SET} Dragon\n" + kHead +
                                           "4 {LBL_DEFENCE}\n" + kHead + "9 {LBL_BLOOD}\n");

    // With no points and no tag the separating newline is still written, so an empty item does not
    // give an empty string.
    ItemEquipment bare;
    EXPECT_EQ(bare.GetFullDesc(), "\n");
}

TEST_F(ItemModelTest, OtherKindsDescribeThemselvesWithTheirOwnText) {
    ItemGem gem;  // a gem has no composed description: its own text stands in
    gem.m_ItemDesc = "gem text";
    EXPECT_EQ(gem.GetFullDesc(), "gem text");
    ItemShard shard;
    shard.m_ItemDesc = "shard text";
    EXPECT_EQ(shard.GetFullDesc(), "shard text");
    ItemArtifact artifact;
    artifact.m_ItemDesc = "artifact text";
    EXPECT_EQ(artifact.GetFullDesc(), "artifact text");
}

TEST_F(ItemModelTest, EquipmentSlotNameAndDedicatedClass) {
    const std::pair<EquipmentType, std::string> slots[] = {
        {EquipmentType::ACCESSORY, "{LBL_FORGE_SCENE_ACCESSORY}"},
        {EquipmentType::SHOES, "{LBL_FORGE_SCENE_SHOES}"},
        {EquipmentType::ARMOR, "{LBL_FORGE_SCENE_ARMOR}"},
        {EquipmentType::WEAPON, "{LBL_FORGE_SCENE_WEAPON}"},
        {EquipmentType::UNKNOWN, ""},
    };
    for (const auto& [type, text] : slots) {
        ItemEquipment equipment;
        equipment.m_Type = type;
        EXPECT_EQ(equipment.GetItemTypeInString(), text);
    }

    ItemEquipment equipment;
    EXPECT_EQ(equipment.GetDedicatedHeroClass(), HeroClass::UNKNOWN);
    // The first point has no class and is passed over. The next one names RANGER and decides, so
    // the later MAGE point has no effect.
    equipment.lstPoint = std::make_shared<std::vector<PointModel>>(std::vector{
        Point({0, 1}), Point({0, 1}, PointModel::CLASS_RANGER), Point({0, 1}, PointModel::CLASS_MAGE)});
    EXPECT_EQ(equipment.GetDedicatedHeroClass(), HeroClass::RANGER);
}

// Unused is the plain difference of owned and used with no floor at zero: an artifact with 2 owned
// and 3 used gives -1.
TEST_F(ItemModelTest, UnusedCounts) {
    ItemEquipment equipment;
    equipment.m_Number = 5;
    equipment.m_NumberUsed = 2;
    EXPECT_EQ(equipment.GetNumberUnused(), 3);
    ItemGem gem;
    gem.m_Number = 1;
    gem.m_NumberUsed = 1;
    EXPECT_EQ(gem.GetNumberUnused(), 0);
    ItemArtifact artifact;
    artifact.m_Number = 2;
    artifact.m_NumberUsed = 3;
    EXPECT_EQ(artifact.GetNumberUnused(), -1);
}

// The type of the second argument picks the constructor: a bool goes to m_Check, an int to m_Type.
// Passing an int where a check mark is meant would therefore set the group instead.
TEST_F(ItemModelTest, AvatarConstructors) {
    ItemAvatar frameChoice(12, true, true);
    EXPECT_EQ(frameChoice.m_ItemKey, 12);
    EXPECT_TRUE(frameChoice.m_Check);
    EXPECT_TRUE(frameChoice.m_IsAvatarFrame);
    ItemAvatar grouped(13, 2, false);
    EXPECT_EQ(grouped.m_ItemKey, 13);
    EXPECT_EQ(grouped.m_Type, 2);
    EXPECT_FALSE(grouped.m_Check);
    EXPECT_FALSE(grouped.m_IsAvatarFrame);
    // ShallowCopy follows the same rule as cloning: the plain m_Type is copied, the drop position
    // list is shared.
    auto copy = grouped.ShallowCopy();
    EXPECT_EQ(copy->m_Type, 2);
    EXPECT_EQ(copy->m_DropPosition, grouped.m_DropPosition);
}

}  // namespace
