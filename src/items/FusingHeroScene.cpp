/*
 * Decides whether the player's heroes can pay for a fusion, and sets the five-star fusion notice
 * from that. The notice check collects the four-star heroes, maps each to its five-star form and
 * runs the material check on that form's recipe.
 */
#include "items/FusingHeroScene.h"

#include <algorithm>
#include <vector>

#include "content/DbManager.h"
#include "frame/gates/NotificationManager.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

bool FusingHeroScene::CheckIfEnoughMatterialHeroToFused(int heroKeyToFuse) {
    auto recipe = DbManager::GetInstance().GetFusingHeroSet(heroKeyToFuse);
    if (!recipe) return false;
    const auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    // Ids already spent on earlier slots. Slots are filled in recipe order and their picks are not
    // revisited; a recipe with no slots counts as payable.
    std::vector<int64_t> taken;
    for (const auto& slot : recipe->m_LstFusingSlotData) {
        auto ids = slot.FindHeroIdMeetRequirementInList(heroes, taken);
        if (!ids) return false;
        taken.insert(taken.end(), ids->begin(), ids->end());
    }
    return true;
}

void FusingHeroScene::CheckCanFuseHero5StarToNotify() {
    std::vector<int> fourStarKeys;
    for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel) {
        // Copies of one hero lead to the same recipe, so each key is kept once and checked once.
        if (hero && hero->m_Star == 4 &&
            std::find(fourStarKeys.begin(), fourStarKeys.end(), hero->m_HeroKey) == fourStarKeys.end()) {
            fourStarKeys.push_back(hero->m_HeroKey);
        }
    }
    bool canFuse = false;
    for (int key4 : fourStarKeys) {
        int key5 = DbManager::GetInstance().GetKeyHero5StarFromHero4Star(key4);
        // A key below 1 is treated as no five-star form. The first payable recipe settles the
        // answer, so the search stops there.
        if (key5 >= 1 && FusingHeroScene::CheckIfEnoughMatterialHeroToFused(key5)) {
            canFuse = true;
            break;
        }
    }
    auto& notifications = NotificationManager::Instance();
    if (canFuse) {
        notifications.EnableNotifyId(NotificationManager::ID_NOTIFY_CAN_FUSE_5_STAR_HERO);
    } else {
        notifications.RemoveNotifyId(NotificationManager::ID_NOTIFY_CAN_FUSE_5_STAR_HERO);
    }
}
