#pragma once
// The sample player's home island as the stand-in game server keeps it, from
// dataDir/devserver/player/island.json: the tower level, the daffodils and their regeneration, the
// daily purchases, the research and military houses with their technologies, the farm and the pits.
// Prices and yields come from the table db_celestial_upgrade of dataDir/resources/_Pack/Db_En, by its
// row rule (row L is the step from level L to L + 1, and what that level yields).
//
// Answers: 411 status, 412 tower upgrade, 413 construction [id, type], 414 dismantle [pit], 415
// building or mine upgrade [id, type], 416 collect a mine [pit, type], 422 buy daffodils, 424
// technology upgrade [house vector, kind], 425 mine counters, 426 collect the farm. Mines and the
// farm produce, and daffodils come back, on the clock given to Answer. What cannot be paid or done is
// refused with the push 1 and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BagState.h"

namespace devserver {

class IslandState {
public:
    using Reply = BagState::Reply;
    static constexpr int kStoneOfVoid = 5;
    static constexpr int kMagicDust = 3;
    static constexpr int kDaffodil = 24;

    struct Row {
        int64_t gold = 0, stone = 0;
        // Tower: pits, islands, daffodil storage. Houses: tower level for the research and military
        // house. Technology: house level, harvest %, attack/HP %. Farm: minutes per daffodil, tower
        // level. Mine: per day and storage of gold, gem and dust.
        std::vector<int64_t> values;
    };
    struct Tech {
        int kind = 0, level = 0;
    };
    struct Building {
        int id = 0, type = 0, level = 0;
        std::vector<Tech> techs;
    };
    struct Pit {
        int id = 0, type = -1, level = 0;
        double collected = 0;
    };
    struct Purse {
        int64_t& gold;
        int64_t& gem;
        std::map<int, int64_t>& consumables;
    };

    static bool Answers(int actionId);
    // Also gives the player the island file's "stoneOfVoid" when the player's file has none.
    void Load(const std::filesystem::path& dataDir, int64_t nowSeconds, std::map<int, int64_t>& consumables);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t nowSeconds);

    int TowerLevel() const { return m_tower; }
    int Daffodils() const { return m_daffodils; }
    int BuysLeft() const { return m_buysLeft; }
    const std::vector<Pit>& Pits() const { return m_pits; }
    const std::vector<Building>& Buildings() const { return m_buildings; }
    double FarmWaiting() const { return m_farmWaiting; }

private:
    void Advance(int64_t now);
    Reply Step(int actionId, const std::vector<int64_t>& asked, Purse purse);
    Reply Status() const;
    Reply UpgradeTower(Purse purse);
    Reply Construct(const std::vector<int64_t>& asked, Purse purse);
    Reply Dismantle(const std::vector<int64_t>& asked);
    Reply Upgrade(const std::vector<int64_t>& asked, Purse purse);
    Reply Collect(const std::vector<int64_t>& asked, Purse purse);
    Reply BuyDaffodils(Purse purse);
    Reply UpgradeTech(const std::vector<int64_t>& asked, Purse purse);
    Reply MineCounters() const;
    Reply CollectFarm();
    // The reward list of a payment of that row (negative gold and stone), or empty when it cannot be paid.
    bool Pay(const Row& row, Purse purse, std::vector<int64_t>& rewards) const;
    int64_t MineCapacity(const Pit& pit) const;
    int64_t MinePerDay(const Pit& pit) const;
    int DaffodilStorage() const;
    int64_t FarmStorage() const;
    Building* FindBuilding(int id);
    Pit* FindPit(int id);

    enum Table { kTowerRows, kHouseRows, kTechRows, kFarmRows, kMineRows, kTables };
    std::vector<Row> m_tables[kTables];
    int m_tower = 1;
    int m_daffodils = 0;
    int64_t m_nextDaffodilAt = 0;  // 0 while at storage
    int64_t m_secondsPerDaffodil = 3600;
    int m_buysLeft = 5, m_buysMax = 5, m_fee = 50, m_daffodilsPerBuy = 5;
    int64_t m_farmStorage = 20;
    std::vector<Building> m_buildings;
    int m_farmId = 0, m_farmLevel = 0;
    double m_farmWaiting = 0;
    std::vector<Pit> m_pits;
    int64_t m_clock = 0;
};

}  // namespace devserver
