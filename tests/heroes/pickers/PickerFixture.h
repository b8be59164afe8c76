#pragma once
// The hero pickers over a test canvas and the scripted server link: their templates, the unlock
// confirmation and the toast, and heroes made by id.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace pickerfixture {

inline std::shared_ptr<HeroModel> Hero(int64_t id, int key = 101, int star = 4,
                                       HeroFaction faction = HeroFaction::DARK, int level = 1) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = id;
    hero->m_HeroKey = key;
    hero->m_Star = star;
    hero->m_Faction = faction;
    hero->m_Level = level;
    return hero;
}

// A hero put in the player's inventory.
inline std::shared_ptr<HeroModel> Owned(int64_t id, int key, int star, int level,
                                        HeroFaction faction = HeroFaction::DARK, bool locked = false) {
    auto hero = Hero(id, key, star, faction, level);
    hero->m_LockedInList = locked;
    PlayerInventory::GetInstance().m_LstHeroModel.push_back(hero);
    return hero;
}

inline std::vector<int> Marks(const std::vector<std::shared_ptr<HeroModel>>& heroes) {
    std::vector<int> marks;
    for (const auto& h : heroes) marks.push_back(h->m_ExtraTag);
    return marks;
}

class Fixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        HeroPickerTemplates::RegisterAll();
        PopupUnlockHeroConfirm::RegisterTemplate();
        Toast::RegisterTemplate();
    }

    // The head cell in use that shows the hero of that id; null when none.
    static HeroHeadClickable* HeadOf(GridPoolGroup* grid, int64_t heroId) {
        for (engine::SceneObject* go : grid->getListGoCellActive())
            if (auto* head = go->Get<HeroHeadClickable>())
                if (head->m_HeroModel && head->m_HeroModel->m_HeroId == heroId) return head;
        return nullptr;
    }
};

}  // namespace pickerfixture
