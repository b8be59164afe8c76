/*
 * Checks the item tables: equipment, artifacts, consumables, shards, sets, gems, avatars and
 * frames, from JSON text to the look-ups on DbManager. Some results mix tables, as hero shards and
 * avatars are built from the hero list, so those tests add heroes first. Copy look-ups give a new
 * item, while plain ones mostly give the table's row. The last tests cover malformed input, first
 * per table and then through the whole loader, where the parse phase must stop at the failing
 * step.
 */
#include <gtest/gtest.h>

#include "content/DbLoaderFixture.h"
#include "content/TableFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/bonus/BonusRecords.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"

namespace {

class DbItemTablesTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // With these keys set, a label comes back as its key in braces, such as {LBL_SHARD}, so
        // the expected names below do not depend on a language.
        dbfixture::UseKeyTexts({"LBL_SHARD", "LBL_AVATAR_CONDITIONS_DEFAULT"});
    }
};

TEST_F(DbItemTablesTest, EquipmentTypeAndColourMaps) {
    ASSERT_TRUE(db().LoadDbItemEquipment(File("db_item_equipment.json")));
    struct Case {
        int key;
        EquipmentType type;
        int colour;
    };
    // Keys 204, 205 and 206 share the type ACCESSORY and differ in colour alone, so the two values
    // have to be checked separately.
    const Case cases[] = {{201, EquipmentType::WEAPON, 1},    {202, EquipmentType::ARMOR, 2},
                          {203, EquipmentType::SHOES, 3},     {204, EquipmentType::ACCESSORY, 4},
                          {205, EquipmentType::ACCESSORY, 5}, {206, EquipmentType::ACCESSORY, 6},
                          {207, EquipmentType::WEAPON, 1}};
    for (const auto& c : cases) {
        auto item = db().GetItemEquipment(c.key);
        ASSERT_NE(item, nullptr) << c.key;
        EXPECT_EQ(item->m_Type, c.type) << c.key;
        EXPECT_EQ(static_cast<int>(item->m_Quality), c.colour) << c.key;
    }
    auto sword = db().GetItemEquipment(201);
    EXPECT_EQ(sword->m_ItemName, "Sword");  // first match
    EXPECT_EQ(*sword->m_DropPosition, std::vector<int>({1, 2}));
    ASSERT_EQ(sword->lstPoint->size(), 1u);
    EXPECT_EQ((*sword->lstPoint)[0].clazz, 2);
    EXPECT_EQ((*sword->lstPoint)[0].points, std::vector<int>({0, 100, 9, 5}));
    EXPECT_EQ(sword->m_MaterialNumber, 4);
    EXPECT_TRUE(sword->m_ItemDesc.empty());
    auto copy = db().GetItemEquipmentCopy(201);
    // The number is -1 in a copy, so a caller that needs an amount has to set it.
    EXPECT_EQ(copy->m_Number, -1);
    EXPECT_EQ(copy->m_DropPosition, sword->m_DropPosition);  // lists stay the row's
    // Eight rows for seven distinct keys: the second row of key 201 stays in the list even though
    // the look-up does not reach it.
    EXPECT_EQ(db().GetListItemEquipment().size(), 8u);
}

TEST_F(DbItemTablesTest, ArtifactQualityAndStarsFromFilledEffects) {
    ASSERT_TRUE(db().LoadDbItemArtifact(File("db_item_baovat.json")));
    const std::pair<int, ArtifactType> types[] = {{301, ArtifactType::BLUE}, {302, ArtifactType::BLUE},
                                                  {303, ArtifactType::BLUE}, {304, ArtifactType::BLUE},
                                                  {305, ArtifactType::RED},  {306, ArtifactType::PURPLE}};
    for (auto [key, type] : types) EXPECT_EQ(db().GetItemArtifact(key)->m_Type, type) << key;
    auto orb = db().GetItemArtifact(301);
    EXPECT_EQ(orb->GetMaxStar(), 2);  // an empty array adds no star
    EXPECT_EQ(*orb->m_ListSellPrice, std::vector<int>({10, 20}));
    EXPECT_TRUE(db().GetItemArtifact(302)->m_ListSellPrice->empty());
    // The result must hold copies raised to their highest star. Artifact 301 shows star 2 here
    // while its row still says 1, and five of the six keys appear.
    auto all = db().GetAllArtifactMaxStar();
    ASSERT_EQ(all.size(), 5u);  // 302 is not released
    EXPECT_EQ(all[0]->m_ItemKey, 301);
    EXPECT_EQ(all[0]->m_Star, 2);
    EXPECT_EQ(orb->m_Star, 1);  // the rows keep their star
    EXPECT_EQ(db().GetItemArtifactCopy(301)->m_Number, -1);
}

TEST_F(DbItemTablesTest, ConsumablePreviewsAndTheirWholeNumbers) {
    // A preview is a list written as text: [1, 250] becomes one reward with the amount 250. Empty
    // text, an empty list and a missing cell all mean no preview.
    ASSERT_TRUE(db().LoadDbItemConsumable(
        R"([{"id": 1, "name": "Box", "desc": "opens", "type": 3, "preview": "[1, 250]"},
            {"id": 2, "preview": ""}, {"id": 3, "preview": "[]"}, {"id": 4},
            {"id": 5, "preview": "[1, 4294967396]"}])"));
    auto box = db().GetItemConsumable(1);
    ASSERT_TRUE(box->HasPreview());
    ASSERT_EQ(box->m_BonusPreview->m_LstBonusConsumable.size(), 1u);
    EXPECT_EQ(box->m_BonusPreview->m_LstBonusConsumable[0].m_NumberAdd, 250);
    EXPECT_EQ(box->m_TypeConsume, ItemConsumable::TYPE_CONSUME_CHOOSE_ONE);
    EXPECT_EQ(box->m_ShortDesc, "");  // no "short_desc": the default
    for (int key : {2, 3, 4}) EXPECT_FALSE(db().GetItemConsumable(key)->HasPreview()) << key;
    // A value above 2^31 reaches the reward decoder whole, and the consumable's amount stays whole.
    auto big = db().GetItemConsumable(5);
    ASSERT_TRUE(big->HasPreview());
    // 4294967396 is 2^32 + 100, so an amount cut to 32 bits anywhere on the way would arrive as
    // 100.
    EXPECT_EQ(big->m_BonusPreview->m_LstBonusConsumable[0].m_NumberAdd, 4294967396);
}

TEST_F(DbItemTablesTest, ShardRowsAndTheTwoHeroBuiltShards) {
    ASSERT_TRUE(db().LoadDbItemShard(
        R"([{"id": 15, "type": 2, "name": "row shard", "star": 4, "number_merge": 7},
            {"id": 10005, "type": 2, "name": "random 5", "star": 5}, {"id": 6001, "type": 3, "name": "art"}])"));
    // For type 3 the id is no hero, so the hero key is -1; for type 2 the row's id doubles as the
    // hero key.
    EXPECT_EQ(db().GetItemShard(6001)->m_HeroKey, -1);
    EXPECT_EQ(db().GetItemShard(15)->m_HeroKey, 15);
    EXPECT_EQ(db().GetItemShardCopy(15)->m_Number, -1);
    // Hero 15 has the same key as the shard row above, so the checks below can tell a shard built
    // from the hero from the one read from the table.
    dbfixture::AddHero(15, 4, HeroFaction::FOREST, "Fern");

    auto copy = db().GetItemShardCopy(15, ItemShard::TYPE_SHARD_HERO);
    EXPECT_EQ(copy->m_ItemKey, 15);
    EXPECT_EQ(copy->m_HeroKey, 15);
    EXPECT_EQ(copy->m_Star, 4);
    // The 30 comes from the hero's four stars; the table row with the same id says 7, so the row
    // was not used.
    EXPECT_EQ(copy->m_RequireToMerge, 30);
    EXPECT_EQ(copy->m_Faction, HeroFaction::FOREST);
    EXPECT_EQ(copy->m_ItemName, "{LBL_SHARD} Fern");

    auto shared = db().GetItemShard(15, ItemShard::TYPE_SHARD_HERO);
    // The plain look-up builds a poorer shard than the copy: no item key, no faction, and the name
    // parts in the other order. The two are not interchangeable.
    EXPECT_EQ(shared->m_ItemKey, -1);
    EXPECT_EQ(shared->m_HeroKey, 15);
    EXPECT_EQ(shared->m_Faction, HeroFaction::UNKNOWN);
    EXPECT_EQ(shared->m_ItemName, "Fern {LBL_SHARD}");
    EXPECT_EQ(shared->m_ShortDesc, shared->m_ItemName);

    // Above 9999 the rows are searched instead.
    EXPECT_EQ(db().GetItemShardCopy(10005, ItemShard::TYPE_SHARD_HERO)->m_ItemName, "random 5");
    // The same pointer shows that a key this high returns the table's row itself, not a newly
    // built shard.
    EXPECT_EQ(db().GetItemShard(10005, ItemShard::TYPE_SHARD_HERO), db().GetItemShard(10005));
    // Stars 3, 4 and 5 have real costs; the stars on either side, 2 and 6, get 9999.
    const std::pair<int, int> needs[] = {{2, 9999}, {3, 20}, {4, 30}, {5, 50}, {6, 9999}};
    for (auto [star, need] : needs) EXPECT_EQ(db().GetNumShardToSummonHero(star), need) << star;
}

TEST_F(DbItemTablesTest, SetsUpgradeRowsAndGemSets) {
    // Item 202 belongs to both sets and resolves to the earlier one. The member list may be an
    // array or the same array written as text.
    ASSERT_TRUE(db().LoadDbEquipmentSet(
        R"([{"name": "Wolf", "set": [201, 202], "effect": [{"point": [0, 5]}]},
            {"name": "Bear", "set": "[202, 203]", "effect": "[]"}])"));
    EXPECT_EQ(db().GetEquipmentSet(202)->m_SetName, "Wolf");  // earlier set
    EXPECT_EQ(db().GetEquipmentSet(203)->m_SetName, "Bear");
    EXPECT_EQ(db().GetEquipmentSet(999), nullptr);
    EXPECT_EQ(db().GetEquipmentSet(201)->m_LstPointEffect[0].points, std::vector<int>({0, 5}));

    ASSERT_TRUE(db().LoadDbArtifactUpdateData(
        R"([{"quality": 7, "base_value": 1}, {"quality": 1, "base_value": 2}, {"quality": 6, "max_star": 9}])"));
    EXPECT_EQ(db().GetArtifactUpgradeInfo(ArtifactType::BLUE)->m_BaseValue,
              1);  // 7 reads as blue, first wins
    EXPECT_EQ(db().GetArtifactUpgradeInfo(ArtifactType::RED)->m_MaxStar, 9);
    EXPECT_EQ(db().GetArtifactUpgradeInfo(ArtifactType::GREEN), nullptr);

    // Here a repeated id takes the later name, the reverse of the equipment sets above, and an
    // unknown id gives an empty name.
    ASSERT_TRUE(db().LoadDbSetGem(R"([{"idSet": 1, "name": "A"}, {"idSet": 1, "name": "B"}])"));
    EXPECT_EQ(db().GetSetGemNameById(1), "B");  // later name
    EXPECT_EQ(db().GetSetGemNameById(2), "");
}

TEST_F(DbItemTablesTest, AvatarsMergeWithReleasedHeroes) {
    // Ash and Ben share spine key 101 so that one avatar has two candidates. Cat's key 777 is not
    // in the file, and Hidden is left unreleased so that 888 must not appear.
    auto ash = dbfixture::AddHero(1, 5, HeroFaction::DARK, "Ash");
    ash->m_Release = 1;
    ash->m_SpineKey = 101;
    auto ben = dbfixture::AddHero(2, 5, HeroFaction::DARK, "Ben");
    ben->m_Release = 1;
    ben->m_SpineKey = 101;
    auto cat = dbfixture::AddHero(3, 5, HeroFaction::DARK, "Cat");
    cat->m_Release = 1;
    cat->m_SpineKey = 777;
    auto hidden = dbfixture::AddHero(4, 5, HeroFaction::DARK, "Hidden");
    hidden->m_SpineKey = 888;
    ASSERT_TRUE(db().LoadDbItemAvatar(File("db_res_avatar.json")));
    const auto& avatars = db().m_DstAllAvatarItem;
    // The three are 101 and 500 from the file and 777 from Cat.
    ASSERT_EQ(avatars.size(), 3u);
    // The file's avatar takes the first released hero of its key.
    EXPECT_EQ(avatars.at(101)->m_ItemKey, 1);
    EXPECT_EQ(avatars.at(101)->m_ItemName, "Ash");
    EXPECT_EQ(avatars.at(101)->m_ItemDesc, "d");
    // A hero whose key the file lacks gets an avatar of its own.
    EXPECT_EQ(avatars.at(777)->m_ItemKey, 3);
    EXPECT_EQ(avatars.at(777)->m_SpineId, 777);
    EXPECT_EQ(avatars.at(777)->m_ItemDesc, "{LBL_AVATAR_CONDITIONS_DEFAULT}");
    // An avatar from the file that no released hero uses stays in the map with item key 0.
    EXPECT_EQ(avatars.at(500)->m_ItemKey, 0);
    EXPECT_FALSE(avatars.count(888));
    // Two rows of one avatar id fail the step.
    EXPECT_THROW(db().LoadDbItemAvatar(R"([{"avatar_id": 9}, {"avatar_id": 9}])"), std::exception);

    // Special avatars go to a list of their own, marked with type 1, and take their item key
    // straight from the id cell.
    ASSERT_TRUE(db().LoadDbItemAvatarSpecial(R"([{"id": 4, "name": "Star", "short_desc": "s"}])"));
    EXPECT_EQ(db().m_ListItemSpecialAvatar[0]->m_TypeAvatar, 1);
    EXPECT_EQ(db().m_ListItemSpecialAvatar[0]->m_ItemKey, 4);
}

TEST_F(DbItemTablesTest, FramesSkipUnreleasedRowsAndCopiesFallBackToTheFirst) {
    // This has to run before the load, while there is no first frame to fall back to.
    EXPECT_EQ(db().GetAvatarFrameCopy(1), nullptr);  // no table
    ASSERT_TRUE(db().LoadDbAvatarFrame(File("Db_avatar_frame.json")));
    ASSERT_EQ(db().m_ListAvatarFrame->size(), 2u);
    auto third = db().GetAvatarFrameCopy(3);
    EXPECT_EQ(third->m_BgrId, 13);
    // Accented UTF-8 text must come through the parser unchanged.
    EXPECT_EQ(third->m_TagInfo, "Khung ảnh đại diện");
    auto fallback = db().GetAvatarFrameCopy(2);
    // Key 2 has no frame in the list, so the copy is made from the first one. A caller cannot rely
    // on the returned key being the one it asked for.
    EXPECT_EQ(fallback->m_ItemKey, 1);
    EXPECT_NE(fallback, db().GetAvatarFrameCopy(2));  // a new copy each call
}

TEST_F(DbItemTablesTest, MalformedItemTablesFailTheStep) {
    // The equipment cases are an object in place of the row list, a missing point_desc, a
    // point_desc that is no list, and a point list of odd length. The artifact cases show that an
    // effect of spaces throws, although an empty one is accepted elsewhere, and that an effect
    // must be a list.
    const std::pair<bool (DbManager::*)(const std::string&), const char*> cases[] = {
        {&DbManager::LoadDbItemEquipment, R"({"id": 1})"},
        {&DbManager::LoadDbItemEquipment, R"([{"id": 1}])"},
        {&DbManager::LoadDbItemEquipment, R"([{"id": 1, "point_desc": "{}"}])"},
        {&DbManager::LoadDbItemEquipment, R"([{"id": 1, "point_desc": "[{\"point\": [1, 2, 3]}]"}])"},
        {&DbManager::LoadDbItemArtifact, R"([{"id": 1, "effect1": "   "}])"},
        {&DbManager::LoadDbItemArtifact, R"([{"id": 1, "effect2": "{\"point\": []}"}])"},
        {&DbManager::LoadDbItemConsumable, "[{"},
    };
    for (const auto& [parse, text] : cases) EXPECT_THROW((db().*parse)(text), std::exception) << text;
}

class DbItemLoadTest : public DbLoaderFixture {};

TEST_F(DbItemLoadTest, AMalformedItemFileStopsTheParsePhaseAtItsStep) {
    // A full set of files comes first and one is then replaced, so the equipment step is the one
    // expected to fail. ReadAll has to follow the replacement, as the parse phase works on what
    // was read.
    PutAllFiles();
    dbloader::PutFile("_Pack/Db_En/db_item_equipment", R"([{"id": 1, "point_desc": "not json"}])");
    DbManager& db = DbManager::GetInstance();
    ReadAll(db);
    EXPECT_FALSE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {}));
    // Failed and initialised are separate flags: after a stopped load the first is set and the
    // second stays false, and the step name tells which table broke.
    EXPECT_TRUE(db.HasFailedDb());
    EXPECT_FALSE(db.HasInitDb());
    EXPECT_EQ(db.FailedStepName(), "ItemEquip");
}

}  // namespace
