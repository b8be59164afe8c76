/*
 * Feeds small hand-written JSON tables to the database loaders and checks the records and lookups
 * that come out of them, covering arena rewards, relics, ranks and mine upgrades. Each test loads
 * its table first and then queries the same db() object, so a later load of a table replaces what
 * an earlier one left. The cases concentrate on the edges: missing cells, repeated ids, ranks or
 * levels outside the table, and blank text.
 */
#include <gtest/gtest.h>

#include "arena/ArenaRecords.h"
#include "campaign/IslandUpgradeModels.h"
#include "content/DbTableRecords.h"
#include "content/TableFixture.h"
#include "modes/MFRelicInfo.h"
#include "state/bonus/BonusModel.h"
#include "state/context/Constants.h"

namespace {

class DbArenaTablesTest : public TableFixture {};

TEST_F(DbArenaTablesTest, DailyRewardByLimit) {
    ASSERT_TRUE(db().LoadArenaRewardConfig(R"({"daily_time_up": 21,
        "daily_reward": [{"rank": "1", "limit_rank": 1, "diamonds": 50, "magic_dust": 3, "glory_coin": 9},
                         {"rank": "2-3", "limit_rank": 3, "diamonds": 40}, {"rank": "4-10", "limit_rank": 10},
                         {"rank": "11-50", "limit_rank": 50}],
        "trial_of_champion_reward": [{"rank": "1", "limit_rank": 1, "diamonds": 5}]})"));
    EXPECT_EQ(Constants::daily_Time_Up, 21);
    struct Case {
        int rank;
        int rowIndex;  // -1 = null
    } cases[] = {{1, 0}, {2, 1}, {11, 3}, {50, 3}, {51, -1}};
    for (const auto& c : cases) {
        // The match is the first row whose limit_rank is not below the rank: 2 falls in the row
        // with limit 3, 11 in the row with limit 50, and 51 is past the last limit and gives null.
        auto row = db().GetRewardDailyArenaByRank(c.rank);
        if (c.rowIndex < 0) {
            EXPECT_EQ(row, nullptr) << c.rank;
        } else {
            EXPECT_EQ(row, db().listDailyReward[c.rowIndex]) << c.rank;
        }
    }
    // This row has only a diamonds cell, yet its bonus holds three entries, so code that reads
    // them by position can rely on the order.
    const auto& second = db().listDailyReward[1]->bonus->m_LstBonusConsumable;
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].m_ItemKey, 3);
    EXPECT_EQ(second[1].m_NumberAdd, 0);  // no "magic_dust" cell, still an entry
    EXPECT_EQ(second[0].m_NumberCurrent, -1);
    const auto& trial = db().listTrailOfChampionReward[0]->bonus->m_LstBonusConsumable;
    // Trial rows build two entries where daily rows build three, so positions do not carry over
    // between the two lists.
    ASSERT_EQ(trial.size(), 2u);
    EXPECT_EQ(trial[1].m_ItemKey, 19);
    // The JSON has no season section; the load still succeeds and leaves that list empty.
    EXPECT_TRUE(db().listSeasonReward.empty());
}

TEST_F(DbArenaTablesTest, AllStarsRowsNeedTheirRewards) {
    ASSERT_TRUE(db().LoadAllStarsPointPerHour(R"([{"rank": "1-3", "point_per_hour": 20}])"));
    EXPECT_EQ(db().m_ListAllStarsPointPerHour.at(0)->m_PointPerHour, 20);
    ASSERT_TRUE(db().LoadAllStarsSeasonRewards(R"([{"point": "0-100", "rewards": "[1,1,500]"}])"));
    ASSERT_NE(db().m_ListAllStarsSeasonRewards.at(0)->m_BmRewards, nullptr);
    // One row lacks its rewards and the other holds text that is no reward list.
    for (const char* bad : {R"([{"rank": "1"}])", R"([{"rank": "1", "rewards": "x"}])"}) {
        bool ok = true;
        // A loader may refuse a row by returning false or by throwing, and the test accepts both.
        try {
            ok = db().LoadAllStarsKnockOutRewards(bad);
        } catch (const std::exception&) {
            ok = false;
        }
        EXPECT_FALSE(ok) << bad;
    }
}

// The "usabled" code decides what "data" means: 4 reads a faction, 5 a class and 1 a hero key. A
// field that is not read stays at ABYSS, ASSASSIN or 0, as rows 6 and 7 show, while a row without
// data gets UNKNOWN for both. Row 1 yields ABYSS, the same as an untouched field, so row 8 is the
// one that proves the faction is read.
TEST_F(DbArenaTablesTest, RelicTargets) {
    ASSERT_TRUE(db().LoadDbMfRelic(R"([
        {"id": 1, "usabled": 4, "data": "[2]"}, {"id": 2, "usabled": 5, "data": "[9]"},
        {"id": 3, "usabled": 1, "data": " [57] "}, {"id": 4, "usabled": 4},
        {"id": 5, "usabled": 5, "data": "[1]"}, {"id": 6, "usabled": 0, "data": "[3]"},
        {"id": 7, "usabled": 4, "data": "[]"}, {"id": 8, "usabled": 4, "data": "[6]"}])"));
    struct Case {
        int id;
        HeroFaction faction;
        HeroClass clazz;
        int heroKey;
    } cases[] = {
        {1, HeroFaction::ABYSS, HeroClass::ASSASSIN, 0},  {2, HeroFaction::ABYSS, HeroClass::UNKNOWN, 0},
        {3, HeroFaction::ABYSS, HeroClass::ASSASSIN, 57}, {4, HeroFaction::UNKNOWN, HeroClass::UNKNOWN, 0},
        {5, HeroFaction::ABYSS, HeroClass::MAGE, 0},      {6, HeroFaction::ABYSS, HeroClass::ASSASSIN, 0},
        {7, HeroFaction::ABYSS, HeroClass::ASSASSIN, 0},  {8, HeroFaction::LIGHT, HeroClass::ASSASSIN, 0},
    };
    for (const auto& c : cases) {
        auto relic = db().GetMfRelicInfo(c.id);
        ASSERT_NE(relic, nullptr) << c.id;
        EXPECT_EQ(relic->m_AffectFaction, c.faction) << c.id;
        EXPECT_EQ(relic->m_AffectClass, c.clazz) << c.id;
        EXPECT_EQ(relic->m_AffectHeroKey, c.heroKey) << c.id;
    }
    // Blank text is accepted as an empty table and clears the eight rows loaded before.
    ASSERT_TRUE(db().LoadDbMfRelic(" "));
    EXPECT_TRUE(db().m_ListMfRelicInfo.empty());
}

TEST_F(DbArenaTablesTest, RanksTokensAndMines) {
    ASSERT_TRUE(db().LoadDbRankData(R"([{"id": 1, "name": "Bronze"}, {"id": 1, "name": "Silver"}])"));
    // With a repeated id the later row wins the lookup, although both rows stay in the list.
    EXPECT_EQ(db().GetRankById(1)->m_Name, "Silver");
    auto missing = db().GetRankById(7);
    // An unknown id gives a placeholder record with id -1 instead of null, so callers have to test
    // the id.
    EXPECT_EQ(missing->m_Id, -1);
    EXPECT_TRUE(missing->m_Name.empty());
    auto copies = db().GetAllRankData();
    ASSERT_EQ(copies.size(), 2u);
    // The returned records are separate objects, not the pointers held in the table.
    EXPECT_NE(copies[0], db().m_ListRankData[0]);

    ASSERT_TRUE(
        db().LoadDbEarnPelkCampaign(R"([{"id_map": 1, "min_earn": 5}, {"id_map": 1, "min_earn": 7}])"));
    EXPECT_EQ(db().GetEarnPelkData(1)->m_MinValue, 7);
    EXPECT_EQ(db().GetEarnPelkData(2)->m_IdMap, -1);

    ASSERT_TRUE(db().LoadCelestialUpgradeConfig(R"({"upgradeMineField": [
        {"reqGold": 6000000000, "goldCapacity": 100, "gemCapacity": 10, "dustCapacity": 1},
        {"goldCapacity": 200}], "upgradeTower": [{"limitPit": 3}]})"));
    // Levels count from 1, so level 1 reads the first row. Types 2, 3 and 4 select gold, gem and
    // dust; a level of 0, a level past the last row or another type gives 0.
    struct Case {
        int level, type, capacity;
    } cases[] = {{1, 2, 100}, {1, 3, 10}, {1, 4, 1}, {2, 2, 200}, {0, 2, 0}, {3, 2, 0}, {1, 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(db().GetCapacityMineByLevelAndType(c.level, c.type), c.capacity)
            << c.level << "/" << c.type;
    // This amount does not fit in 32 bits, so the field and its parsing have to be 64-bit.
    EXPECT_EQ(db().listConfigMineUpgrade[0]->m_ReqGold, 6000000000LL);
    EXPECT_EQ(db().listConfigTowerUpgrade.at(0)->m_LimitPit, 3);
    EXPECT_TRUE(db().listConfigDaffodilUpgrade.empty());
}

}  // namespace
