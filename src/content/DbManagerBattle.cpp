// The battle look-ups of the static tables.
#include <string>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"

std::shared_ptr<DbBattleHeroes> DbManager::NewBattleHeroTable() { return std::make_shared<DbBattleHeroes>(); }

std::shared_ptr<PetModel> DbManager::GetPetModel(int petId) const {
    for (const auto& pet : m_ListPetModel) {
        if (pet && pet->m_PetId == petId) return std::make_shared<PetModel>(*pet);
    }
    engine::Debug::LogError("------ NOT FOUND PET MODEL: " + std::to_string(petId));
    return nullptr;
}

std::shared_ptr<HeroBattleInfo> DbManager::GetHandSkill(int genWeapon) const {
    if (!dbBattleHandSkill) return nullptr;
    return dbBattleHandSkill->GetHeroInfoByWeapon(genWeapon, true);
}
