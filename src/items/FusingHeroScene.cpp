#include "items/FusingHeroScene.h"

#include "content/DbManager.h"
#include "state/FusingHeroSet.h"
#include "state/PlayerInventory.h"

bool FusingHeroScene::CheckIfEnoughMatterialHeroToFused(int heroKeyToFuse) {
    auto recipe = DbManager::GetInstance().GetFusingHeroSet(heroKeyToFuse);
    if (!recipe) return false;
    const auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    std::vector<int64_t> taken;
    for (const auto& slot : recipe->m_LstFusingSlotData) {
        auto ids = slot.FindHeroIdMeetRequirementInList(heroes, taken);
        if (!ids) return false;
        taken.insert(taken.end(), ids->begin(), ids->end());
    }
    return true;
}
