// The island model from the status reply (its five vectors, short and missing ones, a cut pit group),
// the mine counters, the look-ups, and the level tables' row rule as one table of cases.
#include <gtest/gtest.h>

#include "IslandTestSupport.h"
#include "campaign/CelestialModel.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/island/IslandPopupCommon.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "content/DbManager.h"
#include "engine/testing/EngineFixture.h"

namespace {

using islandtest::Longs;

// The tables sit in the DbManager singleton, which outlives a single test. It is cleared on both
// sides of each test, so rows neither pile up from one test to the next nor reach other fixtures.
class CelestialModelTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before LoadTables: clearing afterwards would throw away the rows just loaded.
        DbManager::ClearInstance();
        islandtest::LoadTables();
    }
    void TearDown() override {
        DbManager::ClearInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(CelestialModelTest, TheStatusFillsEveryPartOfTheModel) {
    CelestialModel island;
    ASSERT_TRUE(island.ApplyStatus(islandtest::SampleStatus()));
    EXPECT_EQ(island.m_TowerLevel, 2);
    // The player's own count is 0 while the farm further down has 3 in its info; the two numbers
    // are kept apart.
    EXPECT_EQ(island.m_NumberDaffodil, 0);
    EXPECT_EQ(island.m_CapacityDaffodil, 20);
    EXPECT_EQ(island.m_LimitPit, 4);
    EXPECT_EQ(island.m_LimitBuyDaffodil, 2);
    EXPECT_EQ(island.m_MaxBuyDaffodil, 5);
    EXPECT_EQ(island.m_FeeBuyDaffodil, 50);
    EXPECT_EQ(island.m_TimeCountdown.time, 65);
    EXPECT_EQ(island.m_TimeSpawnDaffodil, 600);

    // The order is fixed: research house, military house, farm. The other checks here, and the
    // table test below, reach the buildings by index.
    ASSERT_EQ(island.m_ListBuilding.size(), 3u);
    const BuildingModel& agi = *island.m_ListBuilding[0];
    EXPECT_EQ(agi.m_Id, 101);
    EXPECT_EQ(agi.m_Level, 1);
    ASSERT_EQ(agi.m_ListTech.size(), 1u);
    // Each tech carries the type of the building that owns it, 0 in the first house and 1 in the
    // second.
    EXPECT_EQ(agi.m_ListTech[0].m_TypeBuilding, 0);
    EXPECT_TRUE(agi.info.empty());
    const BuildingModel& mili = *island.m_ListBuilding[1];
    ASSERT_EQ(mili.m_ListTech.size(), 2u);
    EXPECT_EQ(mili.m_ListTech[1].m_TypeTech, CelestialModel::TYPE_TECH_HP);
    EXPECT_EQ(mili.m_ListTech[1].m_TypeBuilding, 1);
    const BuildingModel& farm = *island.m_ListBuilding[2];
    EXPECT_EQ(farm.m_TypeBuilding, CelestialModel::TYPE_BUILDING_DAFFODIL);
    EXPECT_TRUE(farm.m_ListTech.empty());
    EXPECT_EQ(farm.info, (Longs{3, 20}));

    ASSERT_EQ(island.m_ListMineModel.size(), 3u);
    // Type -1 marks a pit with nothing built on it. It still takes its place in the list, so the
    // gem mine after it stays at index 2.
    EXPECT_EQ(island.m_ListMineModel[1]->m_TypeMine, -1);
    const MineModel& gem = *island.m_ListMineModel[2];
    EXPECT_EQ(gem.m_IdMine, 3);
    EXPECT_EQ(gem.m_NumberCollected, 7);
    EXPECT_EQ(gem.m_NumbCapacity, 10);
    EXPECT_EQ(island.CountMine(CelestialModel::TYPE_MINE_GEM), 1);
    // Comparing the pointers shows that the look-up hands out the list's own object, so a change
    // made through it changes the model.
    EXPECT_EQ(island.GetMineById(3).get(), island.m_ListMineModel[2].get());
    EXPECT_EQ(island.GetMineById(9), nullptr);
    EXPECT_EQ(island.GetBuildingByType(CelestialModel::TYPE_BUILDING_MILI)->m_Id, 102);
}

TEST_F(CelestialModelTest, ShortAndCutVectorsReadMissingNumbersAsZero) {
    struct Case {
        const char* what;
        std::vector<Longs> vectors;
        bool applied;
        int tower;
        int64_t spawn;
        size_t pits;
        int farmLevel;
    };
    // The first vector gives the tower level at index 0 and the spawn interval at index 8, so {3,
    // 4} yields tower 3 and interval 0. In {105, 5, 2} the last number is the farm's level. Pits
    // come in groups of five: seven numbers make one pit, and the two left over are dropped.
    const Case cases[] = {
        {"four vectors change nothing", {{3, 1, 1, 1, 1, 1, 1, 1, 1}, {}, {}, {}}, false, 7, 0, 0, 0},
        {"a short first vector", {{3, 4}, {}, {}, {105, 5, 2}, {}}, true, 3, 0, 0, 2},
        {"empty building vectors",
         {{1, 0, 0, 0, 0, 0, 0, 0, 60}, {}, {}, {}, {1, 2, 1, 0, 10}},
         true,
         1,
         60,
         1,
         0},
        {"a cut pit group is dropped",
         {{1, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {}, {}, {1, 2, 1, 0, 10, 2, 3}},
         true,
         1,
         0,
         1,
         0},
    };
    for (const Case& c : cases) {
        CelestialModel island;
        // A value that no case sends, so a refused status can be seen to leave the model as it
        // was.
        island.m_TowerLevel = 7;
        EXPECT_EQ(island.ApplyStatus(c.vectors), c.applied) << c.what;
        EXPECT_EQ(island.m_TowerLevel, c.tower) << c.what;
        EXPECT_EQ(island.m_TimeSpawnDaffodil, c.spawn) << c.what;
        EXPECT_EQ(island.m_ListMineModel.size(), c.pits) << c.what;
        // A refused status builds no houses, so the checks by index below would read past the end
        // of the list.
        if (!c.applied) continue;
        // Three buildings exist even when their vectors are empty, and the farm's info is filled
        // up to two zeros.
        ASSERT_EQ(island.m_ListBuilding.size(), 3u) << c.what;
        EXPECT_EQ(island.m_ListBuilding[2]->m_Level, c.farmLevel) << c.what;
        EXPECT_EQ(island.m_ListBuilding[2]->info, (Longs{0, 0})) << c.what;
    }
}

TEST_F(CelestialModelTest, MineCountersSetKnownPitsAndSkipTheRest) {
    CelestialModel island;
    ASSERT_TRUE(island.ApplyStatus(islandtest::SampleStatus()));
    // Triples of pit id, collected and capacity: pit 3 goes to 9 of 10, and pit 42 is not on the
    // island, so its triple is passed over.
    island.ApplyMineUpdate({3, 9, 10, 42, 5, 5, 1, 4});
    EXPECT_EQ(island.GetMineById(3)->m_NumberCollected, 9);
    // The cut triple at the end is not read.
    EXPECT_EQ(island.GetMineById(1)->m_NumberCollected, 0);
    // Resetting clears the type and the capacity but keeps the id, which is why the pit can still
    // be found by 3 afterwards.
    island.GetMineById(3)->ResetMine();
    EXPECT_EQ(island.GetMineById(3)->m_TypeMine, -1);
    EXPECT_EQ(island.GetMineById(3)->m_NumbCapacity, 0);
}

TEST_F(CelestialModelTest, TheRowRuleHoldsForEveryTable) {
    const DbManager& db = DbManager::GetInstance();
    using IslandPopupCommon::Row;
    struct Case {
        int level;
        int64_t nextTowerGold;  // 0: no next row (the maximum)
        int currentPits;        // tower yield at the level, 0 below level 1
        int goldCapacity;       // GetCapacityMineByLevelAndType(level, gold)
    };
    // At level 2, Row(table, 2) is the row for level 3 and costs 3000, while Row(table, 1) is the
    // current one with 4 pits. Level 0 has no current row, level 3 has no next one, and level 4
    // has neither; a null row counts as 0.
    const Case cases[] = {
        {0, 1000, 0, 0}, {1, 2000, 2, 1000}, {2, 3000, 4, 2000}, {3, 0, 6, 3000}, {4, 0, 0, 0}};
    for (const Case& c : cases) {
        auto next = Row(db.listConfigTowerUpgrade, c.level);
        EXPECT_EQ(next ? next->m_ReqGold : 0, c.nextTowerGold) << c.level;
        auto current = Row(db.listConfigTowerUpgrade, c.level - 1);
        EXPECT_EQ(current ? current->m_LimitPit : 0, c.currentPits) << c.level;
        EXPECT_EQ(db.GetCapacityMineByLevelAndType(c.level, CelestialModel::TYPE_MINE_GOLD), c.goldCapacity)
            << c.level;
    }
    struct Kind {
        int type;
        int capacity;
    };
    // At level 2 a gem mine holds 20 and a shrine 100. Types 1 and 5 have no capacity and give 0
    // instead of failing.
    for (const Kind& k : {Kind{CelestialModel::TYPE_MINE_GEM, 20},
                          Kind{CelestialModel::TYPE_MINE_SHRINE, 100}, Kind{1, 0}, Kind{5, 0}})
        EXPECT_EQ(db.GetCapacityMineByLevelAndType(2, k.type), k.capacity) << k.type;
    // The first line of the text, 4, is the pit limit that the table above gives for tower level
    // 2.
    EXPECT_EQ(PopupUpgradeBuilding::FormInfoTower(2), " 4\n 2\n 20");
    EXPECT_EQ(PopupUpgradeBuilding::FormInfoTower(0), "");
}

}  // namespace
