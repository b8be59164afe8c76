/*
 * Turns the number lists of the server's replies into the island's records and answers lookups on
 * them. A status reply rebuilds the houses and pits as new objects, while a mine update changes
 * the existing pits in place. Lookups walk the lists and return the first match, or null, so
 * callers have to test the result.
 */
#include "campaign/CelestialModel.h"

#include <algorithm>

#include "engine/Debug.h"
#include "frame/texts/I2LanguagesHelper.h"

namespace {

// A missing number reads as 0.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }
int IntAt(const std::vector<int64_t>& v, size_t i) { return static_cast<int>(At(v, i)); }

// Reads id, type and level, then either pairs of technology and level or the farm's two numbers.
// {7, 0, 2, 0, 4, 1, 3} gives building 7 of type 0 at level 2, with technology 0 at level 4 and 1
// at level 3. The typeBuilding argument only tags the technologies; the building's own type comes
// from the list.
BuildingModel ReadBuilding(const std::vector<int64_t>& v, int typeBuilding, bool withTech) {
    BuildingModel b;
    b.m_Id = IntAt(v, 0);
    b.m_TypeBuilding = IntAt(v, 1);
    b.m_Level = IntAt(v, 2);
    if (withTech) {
        // A technology at the end without its level is still added, with level 0.
        for (size_t i = 3; i < v.size(); i += 2)
            b.m_ListTech.push_back(TechModel{IntAt(v, i), IntAt(v, i + 1), typeBuilding});
    } else {
        // Holds two entries even when the reply is short, so a farm read here can be indexed
        // without a size check.
        b.info = {At(v, 3), At(v, 4)};
    }
    return b;
}

}  // namespace

std::string BuildingModel::GetBuildingName() const {
    switch (m_TypeBuilding) {
        case CelestialModel::TYPE_BUILDING_AGI:
            return I2LanguagesHelper::GetTranslation("LBL_BUILDING_AGI");
        case CelestialModel::TYPE_BUILDING_MILI:
            return I2LanguagesHelper::GetTranslation("LBL_BUILDING_MILI");
        case CelestialModel::TYPE_BUILDING_DAFFODIL:
            return I2LanguagesHelper::GetTranslation("LBL_BUILDING_DAFFODIL");
        default:
            return "Unknown";
    }
}

// The pointer leads into m_ListTech, so it must not be kept once that list changes or the building
// is released.
TechModel* BuildingModel::GetTech(int typeTech) {
    for (TechModel& tech : m_ListTech)
        if (tech.m_TypeTech == typeTech) return &tech;
    return nullptr;
}

// Keeps m_IdMine, so the emptied pit is still found by its id.
void MineModel::ResetMine() {
    m_NumbCapacity = 0;
    m_NumberCollected = 0;
    m_TypeMine = -1;
    m_Level = 0;
}

std::string MineModel::GetMineName() const { return CelestialModel::GetMineName(m_TypeMine); }

std::string CelestialModel::GetMineName(int type) {
    switch (type) {
        case TYPE_MINE_GOLD:
            return I2LanguagesHelper::GetTranslation("LBL_MINE_GOLD");
        case TYPE_MINE_GEM:
            return I2LanguagesHelper::GetTranslation("LBL_MINE_GEM");
        case TYPE_MINE_SHRINE:
            return I2LanguagesHelper::GetTranslation("LBL_MINE_MAGIC_DUST");
        default:
            return "Unknown";
    }
}

bool CelestialModel::ApplyStatus(const std::vector<std::vector<int64_t>>& vectors) {
    if (vectors.size() < 5) {
        engine::Debug::Log("Data not available!");
        return false;
    }
    const auto& v0 = vectors[0];
    if (v0.size() < 9)
        engine::Debug::LogWarning("---- Island status: short first vector, missing values as 0");
    m_TowerLevel = IntAt(v0, 0);
    m_NumberDaffodil = IntAt(v0, 1);
    m_CapacityDaffodil = IntAt(v0, 2);
    m_LimitPit = IntAt(v0, 3);
    m_LimitBuyDaffodil = IntAt(v0, 4);
    m_MaxBuyDaffodil = IntAt(v0, 5);
    m_FeeBuyDaffodil = IntAt(v0, 6);
    m_TimeCountdown = TimeStruct(At(v0, 7));
    m_TimeSpawnDaffodil = At(v0, 8);
    // New records replace the old ones. Whoever holds an earlier pointer keeps the old values and
    // has to look the record up again to see the new ones.
    m_ListBuilding.clear();
    m_ListBuilding.push_back(std::make_shared<BuildingModel>(ReadBuilding(vectors[1], 0, true)));
    m_ListBuilding.push_back(std::make_shared<BuildingModel>(ReadBuilding(vectors[2], 1, true)));
    m_ListBuilding.push_back(std::make_shared<BuildingModel>(ReadBuilding(vectors[3], 0, false)));
    m_ListMineModel.clear();
    const auto& pits = vectors[4];
    // The integer division rounds down to whole pits: 12 numbers give 10, so two pits are read and
    // two numbers dropped.
    const size_t whole = pits.size() / kPitGroup * kPitGroup;
    // The reply lists the collected amount before the storage, but the constructor takes the
    // storage first, hence i + 4 ahead of i + 3.
    for (size_t i = 0; i < whole; i += kPitGroup)
        m_ListMineModel.push_back(std::make_shared<MineModel>(
            IntAt(pits, i), IntAt(pits, i + 1), IntAt(pits, i + 2), At(pits, i + 4), At(pits, i + 3)));
    if (whole != pits.size()) engine::Debug::LogWarning("---- Island status: cut pit group dropped");
    return true;
}

void CelestialModel::ApplyMineUpdate(const std::vector<int64_t>& triples) {
    // Adding to i, not subtracting from the unsigned size, keeps lists shorter than three from
    // wrapping round. Seven numbers give two triples.
    for (size_t i = 0; i + 3 <= triples.size(); i += 3) {
        auto mine = GetMineById(static_cast<int>(triples[i]));
        if (!mine) continue;
        mine->m_NumberCollected = triples[i + 1];
        mine->m_NumbCapacity = triples[i + 2];
    }
}

std::shared_ptr<MineModel> CelestialModel::GetMineById(int id) const {
    for (const auto& mine : m_ListMineModel)
        if (mine->m_IdMine == id) return mine;
    return nullptr;
}

std::shared_ptr<BuildingModel> CelestialModel::GetBuildingByType(int type) const {
    for (const auto& b : m_ListBuilding)
        if (b->m_TypeBuilding == type) return b;
    return nullptr;
}

std::shared_ptr<BuildingModel> CelestialModel::GetBuildingById(int id) const {
    for (const auto& b : m_ListBuilding)
        if (b->m_Id == id) return b;
    return nullptr;
}

// Type -1 counts the empty pits.
int CelestialModel::CountMine(int type) const {
    return static_cast<int>(std::count_if(m_ListMineModel.begin(), m_ListMineModel.end(),
                                          [type](const auto& m) { return m->m_TypeMine == type; }));
}
