#pragma once
// The home island's state, one per session (GameContext::m_CelestialIsland): the tower and its
// daffodils, the research and military houses with their technologies, the farm, the mine pits
// (reply 411) and the raid zone's islands (reply 417).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/IslandModel.h"
#include "frame/timers/TimeStruct.h"

class TechModel {
public:
    int m_TypeTech = 0;
    int m_LevelTech = 0;
    // 0 for a technology of the first building vector of 411, 1 for the second; sent back with 424.
    int m_TypeBuilding = 0;
};

class BuildingModel {
public:
    int m_Id = 0;
    int m_TypeBuilding = 0;
    int m_Level = 0;
    std::vector<TechModel> m_ListTech;
    // The farm only: [daffodils waiting, storage]; empty for the houses.
    std::vector<int64_t> info;

    std::string GetBuildingName() const;
    TechModel* GetTech(int typeTech);
};

class MineModel {
public:
    MineModel() = default;
    MineModel(int id, int type, int level, int64_t capacity, int64_t collected)
        : m_IdMine(id),
          m_TypeMine(type),
          m_NumbCapacity(capacity),
          m_NumberCollected(collected),
          m_Level(level) {}

    int m_IdMine = 0;
    // -1 an empty pit, else one of the mine types.
    int m_TypeMine = -1;
    int64_t m_NumbCapacity = 0;
    int64_t m_NumberCollected = 0;
    int m_Level = 0;

    void ResetMine();
    std::string GetMineName() const;
};

class CelestialModel {
public:
    static constexpr int MODE_TOWER = 0;
    static constexpr int MODE_TECH_BUILD = 1;
    static constexpr int MODE_TECH = 2;
    static constexpr int MODE_MINE = 3;
    static constexpr int TYPE_BUILDING_AGI = 0;
    static constexpr int TYPE_BUILDING_MILI = 1;
    static constexpr int TYPE_BUILDING_DAFFODIL = 5;
    static constexpr int TYPE_MINE_GOLD = 2;
    static constexpr int TYPE_MINE_GEM = 3;
    static constexpr int TYPE_MINE_SHRINE = 4;
    static constexpr int TYPE_TECH_HARVEST = 0;
    static constexpr int TYPE_TECH_DAFFODIL = 1;
    static constexpr int TYPE_TECH_ATK = 2;
    static constexpr int TYPE_TECH_HP = 3;
    // Numbers of one pit in vector 4 of 411.
    static constexpr size_t kPitGroup = 5;

    int m_TowerLevel = 0;
    int m_NumberDaffodil = 0;
    int m_CapacityDaffodil = 0;
    int m_LimitPit = 0;
    int m_LimitBuyDaffodil = 0;
    int m_MaxBuyDaffodil = 0;
    int m_FeeBuyDaffodil = 0;
    TimeStruct m_TimeCountdown;
    int64_t m_TimeSpawnDaffodil = 0;
    std::vector<std::shared_ptr<MineModel>> m_ListMineModel;
    // The enemy islands of the raid zone (417).
    std::vector<IslandModel> m_ListIslandModel;
    // Shared with the popups that show them, so a later 411 leaves an open popup its record.
    std::vector<std::shared_ptr<BuildingModel>> m_ListBuilding;

    // The 411 reply's long lists; false (and no change) with fewer than five. Missing numbers of vector
    // 0 and of the building vectors read as 0; a cut pit group at the end is dropped with a log line.
    bool ApplyStatus(const std::vector<std::vector<int64_t>>& vectors);
    // The 425 reply: triples [pit id, collected, storage]; unknown ids and a cut triple are skipped.
    void ApplyMineUpdate(const std::vector<int64_t>& triples);

    std::shared_ptr<MineModel> GetMineById(int id) const;
    std::shared_ptr<BuildingModel> GetBuildingByType(int type) const;
    std::shared_ptr<BuildingModel> GetBuildingById(int id) const;
    int CountMine(int type) const;
    static std::string GetMineName(int type);
};
