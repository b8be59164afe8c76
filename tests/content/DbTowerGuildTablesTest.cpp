/*
 * Checks the loaders of both tower tables, the guild boss stages, and the guild skills with their
 * icons. The tests pass short JSON texts to the loaders and compare the resulting fields, mainly
 * where a key is missing, holds the text "null", is too short or comes twice. Tower look-ups
 * return the first row of an id, while guild skill and icon look-ups return the last match. A
 * malformed tower two row must fail the load, whereas a short guild boss array is filled with
 * zero.
 */
#include <gtest/gtest.h>

#include "content/DbTableRecords.h"
#include "content/TableFixture.h"
#include "guild/GuildSkillData.h"
#include "state/models/SkillModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

class DbTowerGuildTablesTest : public TableFixture {};

TEST_F(DbTowerGuildTablesTest, TowerOneNullTextVersusMissingKey) {
    // Row 1 writes "null" as text where row 2 leaves keys out, so the two cases can be compared
    // field by field. The second row of id 2 differs in its gold.
    ASSERT_TRUE(db().LoadDbTowerLevel(R"([
        {"id": 1, "monster_level": 30, "power": 5000, "min_power": "9000000000", "slot1_id": 11, "slot3_id": "13",
         "gold": 100, "promostone": 2, "hero_shard_id": "null", "item": "null", "item_use": "null", "shard": "null"},
        {"id": 2, "hero_shard_id": 7, "hero_shard_num": 3, "item_use": 5, "item_use_number": 2},
        {"id": 2, "gold": 999}])"));
    // Counts rows, so the repeated id 2 counts twice.
    EXPECT_EQ(db().CountTower1Level(), 3);
    auto first = db().GetTowerLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_TypeTower, 1);
    // The limit comes as text and is larger than a 32-bit integer can hold, so both the field and
    // the parser have to work with 64 bits.
    EXPECT_EQ(first->m_limitPower, 9000000000LL);
    // Each of the six slots keeps its place: slots 1 and 3 are given, and the others hold 0
    // instead of being closed up.
    EXPECT_EQ(first->m_LstMonsterId, (std::vector<int>{11, 0, 13, 0, 0, 0}));
    struct Case {
        // A pointer to member lets one table of cases name a different field in each row, read
        // below from both levels.
        int TowerLevelInfo::*field;
        int levelOne, levelTwo;
    } cases[] = {
        {&TowerLevelInfo::m_HeroShardKey, -1, 7},
        {&TowerLevelInfo::m_HeroShardNumber, 0, 3},
        {&TowerLevelInfo::m_EquipmentKey, -1, 0},
        {&TowerLevelInfo::m_ItemConsumableKey, -1, 5},
        {&TowerLevelInfo::m_ItemConsumableNumber, 0, 2},
        {&TowerLevelInfo::m_ItemShardKey, -1, 0},
        {&TowerLevelInfo::m_Gold, 100, 0},
        {&TowerLevelInfo::m_HeroLevel, 30, 0},
    };
    auto second = db().GetTowerLevel(2);  // first match
    // For the key fields the text "null" gives -1 but a missing key gives 0, as m_EquipmentKey
    // shows with -1 and 0. The expected gold of 0 for level two also proves that the row with 999
    // was not taken.
    for (const auto& c : cases) {
        EXPECT_EQ((*first).*c.field, c.levelOne);
        EXPECT_EQ((*second).*c.field, c.levelTwo);
    }
    EXPECT_EQ(db().GetTowerLevel(9), nullptr);
}

TEST_F(DbTowerGuildTablesTest, TowerTwoNeedsItsTeams) {
    ASSERT_TRUE(db().LoadDbTower2Level(
        R"([{"id": 1, "team1": "[1,2]", "team2": [3], "bonus": "[1,1,5000000000]"}])"));
    auto level = db().GetTower2Level(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_TypeTower, 2);
    // A team may be a JSON array or a text that holds one: team1 is the text "[1,2]" and team2 a
    // real array, and both are read alike.
    EXPECT_EQ(level->m_LstMonsterId, (std::vector<int>{1, 2}));
    EXPECT_EQ(level->m_LstMonsterId2, (std::vector<int>{3}));
    EXPECT_TRUE(level->m_LstDataBonusDaily.empty());
    EXPECT_EQ(level->m_LstDataBonusWin, (std::vector<int64_t>{1, 1, 5000000000LL}));
    // The first text lacks team2 and the second has a bonus that is not a list.
    for (const char* bad :
         {R"([{"id": 1, "team1": "[1]"}])", R"([{"id": 1, "team1": "[1]", "team2": "[2]", "bonus": "x"}])"}) {
        // A refusal may come as a false result or as an exception; both end in ok == false, so the
        // test does not depend on which one the loader uses.
        bool ok = true;
        try {
            ok = db().LoadDbTower2Level(bad);
        } catch (const std::exception&) {
            ok = false;
        }
        EXPECT_FALSE(ok) << bad;
    }
}

TEST_F(DbTowerGuildTablesTest, GuildBossParallelArraysAndRankBands) {
    ASSERT_TRUE(db().LoadGuildBossStage2(R"({"monster": [[1, 2], [3], [4]], "killGold": [10, 20],
        "final1Gold": [1], "final1Coin": [2], "final2Gold": [3], "final3Gold": [4], "final10Gold": [5],
        "final15Gold": [6], "final20Gold": [7], "final30Gold": [8], "final30Coin": [9]})"));
    // The number of stages follows "monster", which has three entries, and not the shorter
    // "killGold".
    EXPECT_EQ(db().GetTotalGuildBoss(), 3);
    // Stages are numbered from 1, so stage 3 takes the third monster list, {4}.
    auto third = db().GetGuildBossStage(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_LstMonsterId, (std::vector<int>{4}));
    EXPECT_EQ(third->m_GoldKill, 0);  // "killGold" is short
    auto first = db().GetGuildBossStage(1);
    EXPECT_EQ(first->m_LstMonsterId, (std::vector<int>{1, 2}));
    EXPECT_EQ(first->m_GoldKill, 10);
    struct Case {
        int rank, gold, coin;
    } cases[] = {{-5, 1, 2}, {0, 1, 2},  {1, 1, 2},  {2, 3, 0},  {3, 4, 0},
                 {10, 5, 0}, {11, 6, 0}, {20, 7, 0}, {21, 8, 9}, {500, 8, 9}};
    // Ranks are grouped into bands: 10 still gets the final10 reward, 11 gets final15, and 21 and
    // above get final30. Ranks of 0 and below are paid like rank 1. The pair holds gold first and
    // coin second, and a band without a coin key pays 0 coins.
    for (const auto& c : cases) {
        auto pair = first->GetRewardByRank(c.rank);
        EXPECT_EQ(pair[0], c.gold) << c.rank;
        EXPECT_EQ(pair[1], c.coin) << c.rank;
    }
    ASSERT_TRUE(db().LoadGuildBossStage2("[]"));  // no object: no stages
    EXPECT_EQ(db().GetTotalGuildBoss(), 0);
}

TEST_F(DbTowerGuildTablesTest, GuildSkillTypesAndLastMatches) {
    ASSERT_TRUE(db().LoadDbGuildSkill(R"([
        {"id": 1, "skill_index": 1, "skill_type": 1, "skill_level": 1, "skill_max_level": 30},
        {"id": 2, "skill_index": 1, "skill_type": 2, "skill_level": 2},
        {"id": 3, "skill_index": 2, "skill_type": 3, "skill_level": 1},
        {"id": 4, "skill_index": 2, "skill_type": 4, "skill_level": 1},
        {"id": 5, "skill_index": 3, "skill_type": 5}])"));
    struct Case {
        int id;
        GuildSkillType type;
    } cases[] = {{1, GuildSkillType::ATTACK},
                 {2, GuildSkillType::ARMOR},
                 {3, GuildSkillType::HP},
                 {4, GuildSkillType::MAIN},
                 {5, GuildSkillType::NONE}};
    // The ids run from 1 to 5 in row order, so id - 1 is the row's index. Type 5 has no matching
    // kind and becomes NONE.
    for (const auto& c : cases)
        EXPECT_EQ(db().m_ListGuildSKillData[c.id - 1]->m_GuildSkillType, c.type) << c.id;
    // The rows with the ids 1 and 2 both have index 1, and the later one is returned, unlike the
    // tower look-up.
    EXPECT_EQ(db().GetGuildSkillDataByIndex(1)->m_SkillId, 2);
    EXPECT_EQ(db().GetGuildSkillDataByIndexAndLevel(2, 1)->m_SkillId, 4);  // the pair listed twice
    EXPECT_EQ(db().GetGuildSkillDataByIndexAndLevel(2, 5), nullptr);
    ASSERT_TRUE(db().LoadDbGuildSkillIcon(
        R"([{"skillIndex": 1, "nameIconOn": "a"}, {"skillIndex": 1, "nameIconOn": "b", "nameIconOff": "c"}])"));
    EXPECT_EQ(db().GetGuildSkillIconBySkillIndex(1)->m_PathSkillOn, "b");
    EXPECT_EQ(db().GetGuildSkillIconBySkillIndex(7), nullptr);
    // Fills the skill list directly, without a loader, with two skills of id 9 so that the next
    // line can show the last one winning.
    db().m_ListSkillModel = {std::make_shared<SkillModel>(9, "a", ""),
                             std::make_shared<SkillModel>(9, "b", "")};
    EXPECT_EQ(db().GetSkillByGuildSKillId(9)->m_SkillName, "b");
}

}  // namespace
