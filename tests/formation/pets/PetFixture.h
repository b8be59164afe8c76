#pragma once
// The pet screens over the real network controller: catalogue pets, their upgrade tables and the
// player's pets in the static store, the pet templates in place, and readers of what a player sees.
#include <memory>
#include <string>
#include <vector>

#include "content/DbRows.h"
#include "formation/PetModel.h"
#include "formation/pets/PetTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowGameItems.h"
#include "home/HomeFixture.h"
#include "state/items/PlayerInventory.h"
#include "state/models/SkillModel.h"

namespace pettest {

// A catalogue pet: levels of passive skill n are passives[n - 1] (one buff list per level).
inline std::shared_ptr<PetModel> AddCataloguePet(
    int id, const std::string& name, std::vector<std::vector<std::vector<BuffData>>> passives = {}) {
    auto pet = std::make_shared<PetModel>();
    pet->m_PetId = id;
    pet->m_PetName = name;
    pet->m_ActiveSkillId = 100;
    pet->m_CostActivate = 300 + id;
    PetModel::PassiveList lists[] = {pet->m_ListPassive1Buff, pet->m_ListPassive2Buff,
                                     pet->m_ListPassive3Buff, pet->m_ListPassive4Buff};
    for (size_t s = 0; s < passives.size() && s < 4; ++s)
        for (const auto& level : passives[s]) {
            PetPassiveBuff buff;
            buff.m_LstBuffData = level;
            lists[s]->push_back(buff);
        }
    dbfixture::Db().m_ListPetModel.push_back(pet);
    return pet;
}

// Level, skill and ruin prices for every level: gold 100 x level, soul or chaos stone = level.
inline void AddPriceTables() {
    auto& db = dbfixture::Db();
    for (int level = 1; level <= 180; ++level) {
        auto row = std::make_shared<UpgradePetLevelData>();
        row->m_Level = level;
        row->m_Gold = 100 * level;
        row->m_PetSoul = level;
        row->m_TierGold = 1000 * level;
        row->m_TierPetSoul = 10 * level;
        db.m_ListUpgradePetLevelData.push_back(row);
    }
    for (int level = 1; level <= 30; ++level) {
        auto row = std::make_shared<UpgradePetPassiveData>();
        row->m_Level = level;
        row->m_GoldSkill1 = 11 * level;
        row->m_PetChaosSkill1 = level;
        row->m_GoldSkill2 = 12 * level;
        row->m_PetChaosSkill2 = 2 * level;
        row->m_GoldSkill3 = 13 * level;
        row->m_PetChaosSkill3 = 3 * level;
        row->m_GoldSkill4 = 14 * level;
        row->m_PetChaosSkill4 = 4 * level;
        db.m_ListUpgradePetPassiveData.push_back(row);
    }
    for (int level = 1; level <= 59; ++level) {
        auto row = std::make_shared<UpgradePetRuinData>();
        row->m_Level = level;
        row->m_Gold = 500 * level;
        row->m_ChaosStone = 3 * level;
        db.m_ListUpgradePetRuinData.push_back(row);
    }
}

inline void AddRuinScale(int petId, int attack, int hp, int speed) {
    auto row = std::make_shared<PetRuinScale>();
    row->m_PetId = petId;
    row->m_AttackScale = attack;
    row->m_HpScale = hp;
    row->m_SpeedScale = speed;
    dbfixture::Db().m_ListPetRuinScale.push_back(row);
}

inline void AddSkill(int id, const std::string& desc) {
    dbfixture::Db().m_ListSkillModel.push_back(
        std::make_shared<SkillModel>(id, "Skill" + std::to_string(id), desc));
}

// The player's pets, as the pet list reply leaves them.
inline void SetOwnedPets(std::vector<std::shared_ptr<PetModel>> pets) {
    PlayerInventory::GetInstance().SetPetModels(
        std::make_shared<PlayerInventory::List<PetModel>>(std::move(pets)));
}

class PetFixture : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupShowGameItems::RegisterTemplate();
        PetTemplates::RegisterAll();
        AcceptEveryBatch();
    }
    bool IsOn(const std::string& path) const { return IsActive(path); }
    std::string TextOfPath(const std::string& path) const {
        engine::SceneObject* o = Find(path);
        auto* t = o ? o->Get<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // The numbers of every sent action of that id, in order.
    std::vector<std::vector<int64_t>> SentNumbers(int actionId) const {
        std::vector<std::vector<int64_t>> out;
        for (const auto& p : SentPayloads(actionId)) out.push_back(p.aLong());
        return out;
    }
};

}  // namespace pettest
