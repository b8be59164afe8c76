// Pet tables: released pets with their passive-skill levels, and the four upgrade tables.
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "frame/utils/Utils.h"

namespace {

using dbcells::CellFloat;
using dbcells::CellInt;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

// Element k of the cell is level k + 1: the buffs of that level.
void ReadPassive(const Value& row, std::string_view key, std::vector<PetPassiveBuff>& levels) {
    // When `NestedArray` yields nothing for the key, `levels` stays as it was, so a pet without
    // that cell simply has no levels for that passive.
    auto array = tablejson::NestedArray(row, key);
    if (!array) return;
    for (const auto& level : *array) {
        PetPassiveBuff passive;
        // A level that is not an array still adds an entry with no buffs. Skipping it would shift
        // the later levels down: in [[a], null, [b]] the buffs of b must stay at index 2, which is
        // level 3.
        if (level.is_array()) {
            for (const auto& buff : level)
                passive.m_LstBuffData.emplace_back(CellText(buff, "type"), CellFloat(buff, "num"));
        }
        levels.push_back(std::move(passive));
    }
}

// Scans in table order, so the first of several rows with the same level wins. The result is the
// stored row itself and not a copy: a caller that writes to it changes the table for everyone
// else.
template <class T>
std::shared_ptr<T> FirstOfLevel(const std::vector<std::shared_ptr<T>>& rows, int level) {
    for (const auto& row : rows) {
        if (row && row->m_Level == level) return row;
    }
    return nullptr;
}

// One record per row; every member from its cell (a missing cell gives 0, not the constructor's value).
template <class T, class Fill>
void ReadRows(const std::string& json, std::vector<std::shared_ptr<T>>& out, Fill&& fill) {
    // The list is emptied before the text is parsed, so an exception from `ParseTable` leaves it
    // empty. `LoadDbPet` works the other way round and keeps its old rows.
    out.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto record = std::make_shared<T>();
        // The callback gets the row and a fresh record to fill in place. It must set the key
        // member the look-ups compare, since nothing here checks for it.
        fill(row, *record);
        out.push_back(std::move(record));
    }
}

}  // namespace

void UpgradePetPassiveData::PrintLog() const {
    engine::Debug::LogError(std::to_string(m_GoldSkill1) + " , " + std::to_string(m_GoldSkill2) + " , " +
                            std::to_string(m_GoldSkill3) + " , " + std::to_string(m_GoldSkill4));
}

// ---- Parse operations

bool DbManager::LoadDbPet(const std::string& json) {
    // Built aside, so a text that does not parse leaves the pets a scene already has.
    List<PetModel> pets;
    // An exception from any row leaves the function before the final move, so a half-read table
    // never reaches `m_ListPetModel`.
    for (const auto& row : dbcells::ParseTable(json)) {
        auto pet = std::make_shared<PetModel>();
        pet->m_PetName = CellText(row, "name");
        pet->m_PetId = CellInt(row, "id");
        pet->m_ActiveSkillId = CellInt(row, "active_skill");
        pet->m_CostActivate = CellInt(row, "fee_unlock");
        // The four passive lists are reached through pointers, so `PetModel`'s constructor must
        // have created them before this point. `ReadPassive` only appends to them.
        ReadPassive(row, "passive1", *pet->m_ListPassive1Buff);
        ReadPassive(row, "passive2", *pet->m_ListPassive2Buff);
        ReadPassive(row, "passive3", *pet->m_ListPassive3Buff);
        ReadPassive(row, "passive4", *pet->m_ListPassive4Buff);
        // Only the value 1 keeps a pet. A row without the cell reads 0 and is dropped, after which
        // `GetPetModel` reports its id as not found.
        if (CellInt(row, "released") == 1) pets.push_back(std::move(pet));
    }
    m_ListPetModel = std::move(pets);
    return true;
}

// Reloads the pets from the "db_pet" resource text. Both an empty text and a parse exception end
// in an error log, with the current pets left in place.
void DbManager::LoadDbPet2() {
    const std::string text = ResourceHelper::LoadDbTextContent("db_pet");
    if (Utils::IsStringEmpty(text)) {
        engine::Debug::LogError(std::string(kDbMissingLine) + "db_pet");
        return;
    }
    try {
        // The result is not looked at because `LoadDbPet` has no path that returns false; it
        // reports trouble by throwing, which the handler below turns into a log line.
        LoadDbPet(text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("------ Error parsing db db_pet: ") + e.what());
    }
}

bool DbManager::LoadDbUpgradePetLevelData(const std::string& json) {
    ReadRows(json, m_ListUpgradePetLevelData, [](const Value& row, UpgradePetLevelData& d) {
        d.m_Level = CellInt(row, "level");
        d.m_Gold = CellInt(row, "gold_upgrade");
        d.m_PetSoul = CellInt(row, "soul_stone_upgrade");
        // The tier costs sit in the same row as the level costs, so one call to
        // `GetPetLevelUpgradeRequirement` yields both.
        d.m_TierGold = CellInt(row, "gold_evolve");
        d.m_TierPetSoul = CellInt(row, "soul_stone_evolve");
    });
    return true;
}

bool DbManager::LoadDbUpgradePetPassiveData(const std::string& json) {
    // One row holds the gold and chaos costs of all four skills at a level. The caller picks the
    // pair of members for its skill after a single look-up by level.
    ReadRows(json, m_ListUpgradePetPassiveData, [](const Value& row, UpgradePetPassiveData& d) {
        d.m_Level = CellInt(row, "level");
        d.m_GoldSkill1 = CellInt(row, "gold_skill_1");
        d.m_PetChaosSkill1 = CellInt(row, "chaos_skill_1");
        d.m_GoldSkill2 = CellInt(row, "gold_skill_2");
        d.m_PetChaosSkill2 = CellInt(row, "chaos_skill_2");
        d.m_GoldSkill3 = CellInt(row, "gold_skill_3");
        d.m_PetChaosSkill3 = CellInt(row, "chaos_skill_3");
        d.m_GoldSkill4 = CellInt(row, "gold_skill_4");
        d.m_PetChaosSkill4 = CellInt(row, "chaos_skill_4");
    });
    return true;
}

bool DbManager::LoadDbUpgradePetRuinData(const std::string& json) {
    ReadRows(json, m_ListUpgradePetRuinData, [](const Value& row, UpgradePetRuinData& d) {
        d.m_Level = CellInt(row, "level");
        d.m_Gold = CellInt(row, "gold");
        d.m_ChaosStone = CellInt(row, "chaos_stone");
    });
    return true;
}

bool DbManager::LoadDbPetRuinScale(const std::string& json) {
    // These rows are keyed by pet id and have no level, which is why `GetRuinScaleForPet` has its
    // own loop instead of using `FirstOfLevel`.
    ReadRows(json, m_ListPetRuinScale, [](const Value& row, PetRuinScale& d) {
        d.m_PetId = CellInt(row, "pet_id");
        d.m_AttackScale = CellInt(row, "attack_scale");
        d.m_HpScale = CellInt(row, "hp_scale");
        d.m_SpeedScale = CellInt(row, "speed_scale");
    });
    return true;
}

// ---- Look-ups

DbManager::List<PetModel> DbManager::GetListAllPetModel() const {
    List<PetModel> pets;
    pets.reserve(m_ListPetModel.size());
    for (const auto& pet : m_ListPetModel) {
        // Each pet goes out through `Clone`, not as the stored pointer, unlike the upgrade rows,
        // which are shared with the caller.
        if (pet) pets.push_back(pet->Clone());
    }
    return pets;
}

// Returns a clone of the first pet with the id. A miss is logged as an error and gives nullptr, so
// callers must check the result.
std::shared_ptr<PetModel> DbManager::GetPetModel(int petId) const {
    for (const auto& pet : m_ListPetModel) {
        if (pet && pet->m_PetId == petId) return pet->Clone();
    }
    engine::Debug::LogError("------ NOT FOUND PET MODEL: " + std::to_string(petId));
    return nullptr;
}

// A level beyond the table gives nullptr without a log line, so the caller has to treat that as
// having no cost row.
std::shared_ptr<UpgradePetLevelData> DbManager::GetPetLevelUpgradeRequirement(int level) const {
    return FirstOfLevel(m_ListUpgradePetLevelData, level);
}

std::shared_ptr<UpgradePetPassiveData> DbManager::GetPetPassiveUpgradeRequirement(int level) const {
    return FirstOfLevel(m_ListUpgradePetPassiveData, level);
}

std::shared_ptr<UpgradePetRuinData> DbManager::GetPetRuinUpgradeRequirement(int ruinLevel) const {
    return FirstOfLevel(m_ListUpgradePetRuinData, ruinLevel);
}

// Hands out the stored row, or nullptr without a log line when the pet has no scale row.
std::shared_ptr<PetRuinScale> DbManager::GetRuinScaleForPet(int petId) const {
    for (const auto& row : m_ListPetRuinScale) {
        if (row && row->m_PetId == petId) return row;
    }
    return nullptr;
}
