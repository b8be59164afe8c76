/*
 * Checks the hero tables: parsing hero rows, their body-part skills, star links, fusion sets, and
 * the upgrade, stone, breeding and name tables. Hero parsing leans on tables loaded earlier into
 * DbManager, so load order changes the result. Other tests skip parsing and put heroes straight
 * into the shared list with dbfixture::AddHero. Look-ups return either the table's own row or a
 * copy, and the tests state which, because a change to a row is seen by later readers.
 */
#include <gtest/gtest.h>

#include "content/BinaryTable.h"
#include "content/TableFixture.h"
#include "engine/Random.h"
#include "heroes/HeroStoneModel.h"
#include "items/BreedCost.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStarLink.h"
#include "state/models/UpgradeHeroData.h"

namespace {

using engine::LogType;

class DbHeroTablesTest : public TableFixture {
protected:
    // The legacy JSON hero form with the max-level and body-part skill tables in place.
    DbManager::List<HeroModel> ParseHeroes() {
        // Both tables must be loaded before the heroes: ParseDbHeroes takes only the hero text but
        // reads star limits and part skills from what is already loaded. Without them star 9 is
        // not lowered to 7 and the skill lists stay empty.
        db().LoadDbHeroMaxLevelData(File("db_hero_max_level.json"));
        db().LoadDbBodyPartSkill(File("db_res_body_skill.json"));
        return DbManager::ParseDbHeroes(File("db_heroes.json"));
    }
};

TEST_F(DbHeroTablesTest, JsonHeroRowsFollowTheStarTierAndPointRules) {
    auto heroes = ParseHeroes();
    ASSERT_EQ(heroes.size(), 3u);
    struct Expect {
        int key;
        std::string name;
        int release;
        HeroFaction faction;
        HeroClass cls;
        int star, maxTier, maxLevel, level;
        int64_t attack, hp, hpMax, rageMax;
        float skillDamage, hpScale, attackScale;
        size_t points;
    };
    // The stats show whether the point list was long enough. With 20 points the first hero gets
    // attack 10 and hp 12; with 19 or 0 points the others stay at attack 100, hp 100, hpMax 200
    // and rageMax 100.
    const Expect cases[] = {
        // Star 9 above the last row's 7: a 7-star hero at tier 6; 20 points set the stats.
        {1, "Ash", 1, HeroFaction::DARK, HeroClass::WARRIOR, 7, 6, 200, 200, 10, 12, 1600, 180, 5.5f, 1.5f, 0,
         20},
        // "absyss" and "priest"; 19 points set no stats; "0" as text is a number.
        {2, "Bo", 0, HeroFaction::ABYSS, HeroClass::SUPPORT, 3, 1, 40, 40, 100, 100, 200, 100, 0, 0, 0, 19},
        // Unknown names; star 0 becomes 1, which no row has.
        {3, "Cy", 1, HeroFaction::UNKNOWN, HeroClass::UNKNOWN, 1, 6, 200, 200, 100, 100, 200, 100, 0, 0, 0,
         0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const HeroModel& h = *heroes[i];
        // Adds the hero key to a failure message, since the checks below are shared by the three
        // heroes.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(h.m_HeroKey, c.key);
        EXPECT_EQ(h.m_HeroName, c.name);
        EXPECT_EQ(h.m_Release, c.release);
        EXPECT_EQ(h.m_Faction, c.faction);
        EXPECT_EQ(h.m_Class, c.cls);
        EXPECT_EQ(h.m_Star, c.star);
        EXPECT_EQ(h.m_MaxTier, c.maxTier);
        EXPECT_EQ(h.m_MaxLevel, c.maxLevel);
        EXPECT_EQ(h.m_Level, c.level);
        EXPECT_EQ(h.mp_Attack, c.attack);
        EXPECT_EQ(h.mp_Hp, c.hp);
        EXPECT_EQ(h.mp_HpMax, c.hpMax);
        EXPECT_EQ(h.mp_RageMax, c.rageMax);
        EXPECT_FLOAT_EQ(h.mp_SkillDamage, c.skillDamage);
        EXPECT_FLOAT_EQ(h.mp_HpScale, c.hpScale);
        EXPECT_FLOAT_EQ(h.mp_AttackScale, c.attackScale);  // "x" is no decimal
        EXPECT_EQ(h.lstMaxPoint->size(), c.points);
    }
}

TEST_F(DbHeroTablesTest, BodyPartsAndTheirSkillsInWeaponHatTailEyeOrder) {
    auto heroes = ParseHeroes();
    const HeroModel& ash = *heroes[0];
    // Of these eight parts just hat 301, tail 401, eye 501 and weapon 601 bring skills. The skill
    // list starts with the weapon although it comes last here, so 9001 belongs to 601.
    EXPECT_EQ(std::vector<int>({ash.bodyColor, ash.shirtID, ash.genEar, ash.genHat, ash.genMouth, ash.genTail,
                                ash.genEye, ash.genWeapon}),
              std::vector<int>({2, 3, 111, 301, 121, 401, 501, 601}));
    // Weapon 601 takes the first of its two rows.
    EXPECT_EQ(*ash.m_ListSkillId, std::vector<int>({9001, 9002, 9003, 9004}));
    // Village "-1": no body-part skills.
    EXPECT_TRUE(heroes[1]->m_ListSkillId->empty());
    // Hat 0 has no row: the weapon's skill stays, the gene lines name the hero, the row stays.
    EXPECT_EQ(*heroes[2]->m_ListSkillId, std::vector<int>({9001}));
    // The hero is the one with key 3; a missing part is logged and skipped without dropping the
    // skills of other parts.
    EXPECT_TRUE(log.Contains(LogType::Error, "0 3"));
    EXPECT_TRUE(log.Contains(LogType::Error, "============== Gen Hat Bug: 0 ------ 3"));
    EXPECT_TRUE(log.Contains(LogType::Error, "============== Gen Eye Bug: 999 ------ 3"));
}

TEST_F(DbHeroTablesTest, WithoutMaxLevelRowsOnlyTheStarIsSet) {
    auto heroes = DbManager::ParseDbHeroes(File("db_heroes.json"));
    // With no rows to compare against, star 9 is kept as written, and the maximum level is 100
    // where the loaded tables gave this hero 200.
    EXPECT_EQ(heroes[0]->m_Star, 9);
    EXPECT_EQ(heroes[0]->m_MaxLevel, 100);
    EXPECT_EQ(heroes[0]->m_MaxTier, 6);
    // No body-part skill rows: no skills and no gene lines.
    EXPECT_TRUE(heroes[2]->m_ListSkillId->empty());
    EXPECT_FALSE(log.Contains("Gen Hat Bug"));
}

TEST_F(DbHeroTablesTest, BinaryHeroTableReplacesTheListOrLogsAndStaysEmpty) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 5;
    hero->m_HeroName = "Eve";
    // The same pointer is written twice on purpose: the table stores one record per list entry, so
    // two rows come back.
    const auto bytes = BinaryTable::WriteHeroes({hero, hero});
    ASSERT_TRUE(db().LoadDbHeroesBin(bytes));
    ASSERT_EQ(db().m_ListHeroModel.size(), 2u);
    EXPECT_EQ(db().m_ListHeroModel[0]->m_HeroName, "Eve");
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Number heroes in db: 2"));

    // Corrupt bytes: logged, an empty table, and the step itself goes on.
    engine::Bytes corrupt(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    // The two heroes of the earlier load are gone afterwards, so a failed read does not leave old
    // rows behind. The return value is still true, which means a caller has to look at the list or
    // the log to notice.
    EXPECT_TRUE(db().LoadDbHeroesBin(corrupt));
    EXPECT_TRUE(db().m_ListHeroModel.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to deserialize. Reason: "));
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Number heroes in db: 0"));
}

TEST_F(DbHeroTablesTest, MaxLevelCostFallsBackToTheCostCell) {
    ASSERT_TRUE(db().LoadDbHeroMaxLevelData(File("db_hero_max_level.json")));
    const auto& rows = db().m_ListHeroMaxLevelData;
    ASSERT_EQ(rows.size(), 6u);
    // The first number is the position in the list, not the row's m_ID that the look-ups below are
    // checked by.
    const std::pair<int, int> costs[] = {{0, 5}, {1, 12}, {2, 0}, {3, 7}};
    for (auto [row, cost] : costs) EXPECT_EQ(rows[row]->m_Cost, cost) << row;
    EXPECT_EQ(rows[0]->m_TypeCost, "icon_promotion_stone");
    // Last match for star and tier; copies for the list.
    EXPECT_EQ(db().GetMaxLevelByStar(5)->m_ID, 4);
    EXPECT_EQ(db().GetMaxLevelByTier(6)->m_ID, 6);
    EXPECT_EQ(db().GetMaxLevelByStar(2), nullptr);
    auto copies = db().GetListHeroMaxLevel();
    ASSERT_EQ(copies.size(), 6u);
    // A different pointer shows that callers get their own rows and can change them without
    // touching the table.
    EXPECT_NE(copies[0], rows[0]);
}

TEST_F(DbHeroTablesTest, StarLinksTakeTheFirstMatchingRow) {
    // Key 5 stands in the first two rows, so its look-ups must answer from the first: 10, 6 and 4,
    // not 0, 60 and 40.
    ASSERT_TRUE(db().LoadDbHeroStarLink(
        R"([{"id_4star": 4, "id_5star": 5, "id_6star": 6, "id_10star": 10},
            {"id_4star": 40, "id_5star": 5, "id_6star": 60, "id_10star": 0},
            {"id_4star": 41, "id_5star": 51, "id_6star": 61, "id_10star": 0}])"));
    struct Case {
        // A member pointer lets one case table drive look-ups that differ only in the column they
        // search and the column they return.
        int (DbManager::*lookup)(int) const;
        int key;
        int expected;
    };
    const Case cases[] = {
        {&DbManager::GetKeyHero10StarFromHero5Star, 5, 10},
        {&DbManager::GetKeyHero10StarFromHero6Star, 60, 0},
        {&DbManager::GetKeyHero5StarFromHero4Star, 40, 5},
        {&DbManager::GetKeyHero5StarFromHero10Star, 10, 5},
        {&DbManager::GetKeyHero5StarFromHero6789Star, 6, 5},
        {&DbManager::GetKeyHero6StarFromHero5Star, 5, 6},
        {&DbManager::GetKeyHero4StarFromHero5Star, 5, 4},
        {&DbManager::GetKeyHero4StarFromHero5Star, 99, -1},
    };
    for (const auto& c : cases) EXPECT_EQ((db().*c.lookup)(c.key), c.expected) << c.key;
}

TEST_F(DbHeroTablesTest, AwakeningTo10StarsNeedsAReleasedLinkedHero) {
    // Key 6 leads to hero 10, which is released, so it can awaken. Key 7 links to 0, key 8 leads
    // to the unreleased hero 11, and key 9 has no link at all.
    db().LoadDbHeroStarLink(R"([{"id_6star": 6, "id_10star": 10}, {"id_6star": 7, "id_10star": 0},
                                {"id_6star": 8, "id_10star": 11}])");
    dbfixture::AddHero(10, 10, HeroFaction::DARK)->m_Release = 1;
    dbfixture::AddHero(11, 10, HeroFaction::DARK)->m_Release = 0;
    const std::pair<int, bool> cases[] = {{6, true}, {7, false}, {8, false}, {9, false}};
    for (auto [key, can] : cases) EXPECT_EQ(db().CanAwakenTo10Star(key), can) << key;
}

TEST_F(DbHeroTablesTest, FusionSetsOfFiveAndSixStarHeroes) {
    // The links decide the first slot of a set: hero 5 needs its 4-star form 4, and hero 6 needs
    // its 5-star form 5. Hero 55 has 0 in that column, so it gets no set.
    db().LoadDbHeroStarLink(
        R"([{"id_4star": 4, "id_5star": 5, "id_6star": 6}, {"id_4star": 0, "id_5star": 55}])");
    dbfixture::AddHero(5, 5, HeroFaction::FOREST);
    dbfixture::AddHero(6, 6, HeroFaction::DARK);
    dbfixture::AddHero(55, 5, HeroFaction::DARK);
    dbfixture::AddHero(66, 6, HeroFaction::DARK);
    dbfixture::AddHero(4, 4, HeroFaction::DARK);
    auto five = db().GetFusingHeroSet(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->m_LstFusingSlotData.size(), 3u);
    EXPECT_EQ(five->m_LstFusingSlotData[0].m_HeroKey, 4);
    // The second slot asks for the faction of the hero being made, FOREST, and not for that of the
    // 4-star hero 4, which is DARK.
    EXPECT_EQ(five->m_LstFusingSlotData[1].m_HeroFaction, HeroFaction::FOREST);
    EXPECT_EQ(five->m_LstFusingSlotData[2].m_NumberRequire, 4);
    auto six = db().GetFusingHeroSet(6);
    ASSERT_NE(six, nullptr);
    ASSERT_EQ(six->m_LstFusingSlotData.size(), 2u);
    EXPECT_EQ(six->m_LstFusingSlotData[0].m_HeroKey, 5);
    EXPECT_EQ(six->m_LstFusingSlotData[1].m_NumberRequire, 4);
    // A link of key 0, a 6-star key without a link, a 4-star hero, an unknown key.
    for (int key : {55, 66, 4, 77}) EXPECT_EQ(db().GetFusingHeroSet(key), nullptr) << key;
}

TEST_F(DbHeroTablesTest, HeroLookUpsSharedClonedOrDefault) {
    auto ash = dbfixture::AddHero(1, 5, HeroFaction::DARK, "Ash");
    // This look-up hands out the table's own row, so writing to the result changes the hero for
    // everyone.
    EXPECT_EQ(db().GetHeroModel(1), ash);
    auto copy = db().GetHeroMaxModelCopy(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ash);
    // Because the list is shared, adding a skill through the clone would also change the row.
    EXPECT_EQ(copy->m_ListSkillId, ash->m_ListSkillId);  // a clone shares its lists
    // Key 0 gives a blank model with key -1, whereas an unknown key gives null, so a null check
    // alone does not catch the first case.
    EXPECT_EQ(db().GetHeroModelCopy(0)->m_HeroKey, -1);
    // The key has to be compared in 64 bits: the low 32 bits of 2^40 are all zero, so a cut key
    // would look like key 0 and return the blank model.
    EXPECT_EQ(db().GetHeroModelCopy(int64_t{1} << 40), nullptr);
    EXPECT_EQ(db().CountTotalHeroModel(), 1);
    EXPECT_EQ(db().GetHeroKeyFusingUsingMatterialHero(1), -1);
}

TEST_F(DbHeroTablesTest, MonsterHeroTakesItsClassFromTheWeaponGene) {
    // The gene table has to be in place before GetMonster, which reads the class from it. Gene 601
    // turns the warrior into a ranger; gene 12345 yields no class there, so the second hero stays
    // a mage.
    db().LoadDbGen(File("db_gen.json"));
    auto ash = dbfixture::AddHero(1, 5, HeroFaction::DARK);
    ash->m_Class = HeroClass::WARRIOR;
    ash->genWeapon = 601;
    auto bo = dbfixture::AddHero(2, 5, HeroFaction::DARK);
    bo->m_Class = HeroClass::MAGE;
    bo->genWeapon = 12345;
    EXPECT_EQ(db().GetMonster(1)->m_Class, HeroClass::RANGER);
    EXPECT_EQ(ash->m_Class, HeroClass::WARRIOR);  // the table row is not changed
    EXPECT_EQ(db().GetMonster(2)->m_Class, HeroClass::MAGE);
    EXPECT_EQ(db().GetMonster(3), nullptr);
}

TEST_F(DbHeroTablesTest, UpgradeAndStoneAndBreedingRows) {
    // Level 2 appears twice and the first row wins, so the gold cost is 10 and not 99. The
    // breeding table further down goes the other way.
    ASSERT_TRUE(db().LoadDbUpgradeHeroData(
        R"([{"level": 2, "gold": 10, "spirit": 20, "upgrade_gold": 30, "upgrade_stones": 40}, {"level": 2, "gold": 99}])"));
    auto level = db().GetLevelUpgradeRequirement(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_GoldCost, 10);
    EXPECT_EQ(level->m_TierUpgradeStoneCost, 40);
    EXPECT_EQ(db().GetLevelUpgradeRequirement(3), nullptr);

    ASSERT_TRUE(db().LoadDbHeroStone(File("db_hero_stone.json")));
    auto stone = db().GetHeroStoneModelCopy(7);
    ASSERT_NE(stone, nullptr);
    EXPECT_NE(stone, db().m_ListHeroStoneModel[0]);
    EXPECT_EQ(stone->m_StoneName, "Ember");
    EXPECT_EQ(stone->m_ConvertPelkCost, 4);
    EXPECT_EQ(stone->m_LevelMax, 10);
    ASSERT_EQ(stone->m_Effects->size(), 2u);  // effect2 is empty
    EXPECT_EQ((*stone->m_Effects)[1].m_PointModels[0].points, std::vector<int>({2, 50}));
    ASSERT_EQ(stone->m_LstDataEpic->size(), 2u);
    EXPECT_EQ((*stone->m_LstDataEpic)[0].m_HeroFaction, HeroFaction::FOREST);  // table code 3
    // 5000000000 does not fit in 32 bits, which is why the upgrade list holds int64_t.
    EXPECT_EQ((*stone->m_LstDataEpic)[0].m_ListDataUpgrade, std::vector<int64_t>({3, 1001, 5000000000}));
    EXPECT_TRUE((*stone->m_LstDataEpic)[1].m_ListDataConvert.empty());
    // A stone without effects still has a list, just an empty one, so it can be read without a
    // null check.
    EXPECT_EQ(db().GetHeroStoneModelCopy(8)->m_Effects->size(), 0u);
    EXPECT_EQ(db().GetHeroStoneModelCopy(99), nullptr);

    // Each fee cell packs two values split by a comma. " 150 , 3" gives a first cost of 150 once
    // the spaces are dropped, and "1001,40" gives "40" as the second type.
    ASSERT_TRUE(db().LoadDbBreedCost(
        R"([{"id": 1, "breed_num": 0, "fee_cost": "100,2", "fee_type": "1001,3"},
            {"id": 2, "breed_num": 0, "fee_cost": " 150 , 3", "fee_type": "1001,40"}])"));
    auto breed = db().GetBreedCostByBreedNum(0);
    ASSERT_NE(breed, nullptr);
    EXPECT_EQ(breed->id, 2);  // last match
    EXPECT_EQ(breed->m_Cost1, 150);
    EXPECT_EQ(breed->m_TypeCost2Name, "40");
    EXPECT_EQ(db().GetBreedCostByBreedNum(1), nullptr);
    // A fee cell that cannot be decoded stops the load, unlike a plain number cell, which falls
    // back to a default.
    EXPECT_THROW(db().LoadDbBreedCost(R"([{"fee_cost": "1.5,2", "fee_type": "a,b"}])"), std::exception);
}

TEST_F(DbHeroTablesTest, RandomNameCanPickEveryNameTheLastOneToo) {
    ASSERT_TRUE(db().LoadDbCharacterName(R"([{"name": "Ash"}, {"name": "Bo"}])"));
    // Scripted draws are used in order: the first picks the name, the second the number after the
    // underscore. Index 1 of two names must reach "Bo", the last one.
    engine::Random::Script({1, 99999});
    EXPECT_EQ(db().GetRandomCharacterName(), "Bo_99999");
    engine::Random::Script({0, 0});
    EXPECT_EQ(db().GetRandomCharacterName(), "Ash_0");
    ASSERT_TRUE(db().LoadDbCharacterName(R"([{"name": "Solo"}])"));
    // One scripted value is enough for a single name, and it becomes the suffix, not an index.
    engine::Random::Script({7});
    EXPECT_EQ(db().GetRandomCharacterName(), "Solo_7");
    // Blank text counts as an empty table: the load succeeds, "Solo" is dropped, and the pick
    // returns an empty string.
    ASSERT_TRUE(db().LoadDbCharacterName("  \n"));
    EXPECT_EQ(db().GetRandomCharacterName(), "");
}

}  // namespace
