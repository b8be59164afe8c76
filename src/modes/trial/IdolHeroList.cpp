/*
 * Keeps the two records of a selection in agreement: the mark on each hero and the caller's
 * heroId. Select and Heal change both together, and Draw shows the list that results. The
 * functions hold no state, so the caller owns the list and the id.
 */
#include "modes/trial/IdolHeroList.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/trial/BraveTrialSceneNew.h"
#include "state/models/HeroModel.h"

namespace IdolHeroList {

void ClearSelection(HeroList& list, int64_t& heroId) {
    for (auto& hero : list)
        if (hero) hero->m_ExtraTag = kUnselected;
    heroId = kNoHero;
}

void Select(HeroList& list, int64_t& heroId, HeroModel& clicked) {
    if (clicked.m_ExtraTag == kSelected) {
        clicked.m_ExtraTag = kUnselected;
        heroId = kNoHero;
        return;
    }
    // With hero 7 selected and 9 clicked, all marks and the id are reset before 9 is marked and
    // stored; a second click on 9 ends at kNoHero.
    ClearSelection(list, heroId);
    clicked.m_ExtraTag = kSelected;
    heroId = clicked.m_HeroId;
}

void Heal(HeroList& list, int64_t& heroId, const std::string& successKey) {
    auto it = std::find_if(list.begin(), list.end(),
                           [heroId](const auto& h) { return h && h->m_HeroId == heroId; });
    if (it == list.end()) return;
    std::shared_ptr<HeroModel> hero = *it;
    Toast::ShowToast(I2LanguagesHelper::GetTranslation(successKey) + " " + hero->m_HeroName);
    hero->mp_Hp = hero->mp_HpMax;
    // Without a live scene the hero is still healed and leaves this list.
    if (BraveTrialSceneNew* scene = BraveTrialSceneNew::Instance.get())
        scene->m_LstBraveHeroModelFullHp->push_back(hero);
    list.erase(it);
    heroId = kNoHero;
}

void Draw(const HeroList& list, GridPoolGroup* grid, engine::SceneObject* button,
          engine::SceneObject* scrollView, engine::SceneObject* notifyNoHero) {
    const bool any = !list.empty();
    if (button) button->SetActive(any);
    if (scrollView) scrollView->SetActive(any);
    if (notifyNoHero) notifyNoHero->SetActive(!any);
    // An empty list leaves the grid's old cells alone, as the scroll view is hidden anyway.
    if (any && grid) grid->setAdapter(std::vector<PoolItem>(list.begin(), list.end()), false);
}

}  // namespace IdolHeroList
