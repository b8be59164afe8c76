/*
 * Lists the popup's judged heroes in a pooled scroll view, sorted and optionally narrowed to one
 * faction. Start connects the tabs and the cell filler and then loads the list, so
 * formationDynamic and its heroes must be set before that. Each cell is drawn from the popup's
 * live state: the line-up, the current team and the rule. A press that passes the checks goes out
 * through m_HeroClickCallback; the panel itself never changes the line-up.
 */
#include "formation/lineup/FormationHeroList.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/pets/CellHeroThumbFormation.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "heroes/HeroThumbUI.h"
#include "state/models/HeroModel.h"

namespace {

// Faction of each button tab id, from TAB_BTN_LIGHT on.
constexpr HeroFaction kTabFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                        HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// Each item wraps the shared pointer itself, and FillCell must ask for exactly that type to get it
// back.
std::vector<PoolItem> Items(const FormationHeroList::RuleList& heroes) {
    std::vector<PoolItem> items;
    items.reserve(heroes.size());
    for (const auto& hero : heroes) items.emplace_back(hero);
    return items;
}

}  // namespace

// Higher stage comes first, then NFT heroes, then higher level, then more stamina, so a stage 2
// hero at level 1 stands before a stage 1 hero at level 90. Full ties keep their incoming order.
// Entries and their hero models must not be null, since the comparison reads them unchecked.
void FormationHeroList::SortHeroes(RuleList& heroes) {
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        if (a->stage != b->stage) return a->stage > b->stage;
        const HeroModel& x = *a->m_HeroModel;
        const HeroModel& y = *b->m_HeroModel;
        if (x.m_IsHeroNFT != y.m_IsHeroNFT) return x.m_IsHeroNFT;
        if (x.m_Level != y.m_Level) return x.m_Level > y.m_Level;
        return x.m_Stamina > y.m_Stamina;
    });
}

void FormationHeroList::SetListHero(bool showHeroHp) {
    m_ShowHeroHp = showHeroHp;
    if (showHeroHp && m_LayoutGroup) {
        engine::Padding padding = m_LayoutGroup->padding();
        padding.top = kHpTopInset;
        m_LayoutGroup->SetPadding(padding);
    }
}

void FormationHeroList::Start() {
    if (m_TabClass) {
        m_TabClass->m_Listener = this;
        m_TabClass->m_AllowAllTabOff = true;
    }
    if (m_GoScrollView) m_PointScrollViewInit = m_GoScrollView->transform()->anchoredPosition();
    // The filler is registered before LoadListHero hands the pool its first items.
    if (m_PoolHeroes)
        m_PoolHeroes->howToUseCellData(
            [this](engine::SceneObject* go, const PoolItem& data) { FillCell(go, data); });
    LoadListHero();
}

void FormationHeroList::OnEnable() {
    // m_Listed stays false until a load has succeeded, so enabling the panel earlier leaves the
    // pool alone.
    if (m_Listed && m_PoolHeroes) m_PoolHeroes->reloadDataToVisibleCell();
}

// The list is taken by value, so sorting and filtering leave the popup's own order untouched.
// lstHeroesFilter is stored in the same order as the pool's items, which makes an index into it a
// cell index.
void FormationHeroList::ShowList(RuleList heroes, bool toFirst) {
    SortHeroes(heroes);
    lstHeroesFilter = std::move(heroes);
    if (m_PoolHeroes) m_PoolHeroes->setAdapter(Items(lstHeroesFilter), toFirst);
}

void FormationHeroList::LoadListHero() {
    // An empty list counts as a failure too: nothing is shown and m_LoadDataDoneCB does not run.
    if (!formationDynamic || formationDynamic->m_LstAllHeroRuleModel.empty()) {
        engine::Debug::LogError("List hero is Null");
        return;
    }
    ShowList(formationDynamic->m_LstAllHeroRuleModel, true);
    m_Listed = true;
    if (m_LoadDataDoneCB) m_LoadDataDoneCB();
}

void FormationHeroList::ReLoad() {
    if (!m_PoolHeroes || !formationDynamic) return;
    lstHeroesFilter = formationDynamic->m_LstAllHeroRuleModel;
    SortHeroes(lstHeroesFilter);
    m_PoolHeroes->reloadDataToVisibleCell();
}

void FormationHeroList::OnTabActive(int /*tabId*/, int buttonTabId) {
    engine::Debug::Log("------ Click on tab: " + std::to_string(buttonTabId));
    if (!formationDynamic) return;
    // Ids outside the faction range list all heroes. Inside it the table is read one lower: id 1
    // takes entry 0, LIGHT, and id 6 takes entry 5, FORTRESS. A new faction tab needs its table
    // entry in the same place.
    const bool byFaction = buttonTabId >= TAB_BTN_LIGHT && buttonTabId <= TAB_BTN_FORTRESS;
    const HeroFaction faction = byFaction ? kTabFactions[buttonTabId - 1] : HeroFaction::UNKNOWN;
    RuleList heroes;
    for (const auto& hero : formationDynamic->m_LstAllHeroRuleModel)
        if (!byFaction || hero->m_HeroModel->m_Faction == faction) heroes.push_back(hero);
    engine::Debug::Log("List Faction : " + std::to_string(static_cast<int>(faction)) +
                       " fillter count:  " + std::to_string(heroes.size()));
    ShowList(std::move(heroes), true);
}

void FormationHeroList::SetContentToFirst() {
    // There is no first cell to scroll to while the adapter is empty.
    if (m_PoolHeroes && !m_PoolHeroes->adapter.empty()) m_PoolHeroes->scrollToFirst(0);
}

void FormationHeroList::ResetPanel() {
    if (m_PanelFilter) m_PanelFilter->SetActive(false);
    if (m_TabClass) m_TabClass->ResetTab();
}

void FormationHeroList::Show() {
    sceneObject()->SetActive(true);
    ResetPanel();
}

void FormationHeroList::HideTabButtonAmDuong() {
    if (m_TabClass) m_TabClass->HideTabButton({1});
}

// The index counts within the filtered, sorted list, not the popup's full one. Banned heroes are
// passed over, and a hero placed in any team counts as selected: with a banned hero, a placed one
// and a free one in that order, the result is 2. It is -1 when none is free.
int FormationHeroList::GetIndexOfFirstHeroNotSelected() const {
    if (!formationDynamic || !formationDynamic->m_heroformation) return -1;
    const HeroesFormation& lineUp = *formationDynamic->m_heroformation;
    for (size_t i = 0; i < lstHeroesFilter.size(); ++i) {
        const auto& hero = lstHeroesFilter[i];
        if (hero->IsBan()) continue;
        if (lineUp.GetIndexTeam(hero->m_HeroModel->m_HeroId) < 0) return static_cast<int>(i);
    }
    return -1;
}

// Cells are reused for different heroes while scrolling, so each path has to set the lock, check,
// team mark and click callback afresh; whatever is left out would still show the previous hero's
// state.
void FormationHeroList::FillCell(engine::SceneObject* go, const PoolItem& data) {
    const auto* item = data.As<std::shared_ptr<HeroRuleModel>>();
    auto* cell = go ? go->FindInChildren<CellHeroThumbFormation>(true) : nullptr;
    if (!item || !*item || !cell || !formationDynamic) {
        engine::Debug::LogError("Data is not available !");
        return;
    }
    const std::shared_ptr<HeroRuleModel>& hero = *item;
    HeroThumbClickAble* thumb = cell->m_HeroThumbClickAble.get();
    if (!thumb) return;
    thumb->SetHeroModel(hero->m_HeroModel, m_ShowHeroHp);
    cell->SetRule(*hero);
    thumb->SetLock(false, "");
    // A banned hero's press only shows a toast and never reaches OnHeroHeadClick. The check and
    // team mark are cleared here because the return skips the code that sets them.
    if (hero->IsBan()) {
        thumb->SetClickCallback([](HeroThumbClickAble*) { Toast::ShowToast(kToastBanned); });
        thumb->SetCheck(false);
        cell->SetCheckTeam(-1);
        return;
    }
    const int64_t heroId = hero->m_HeroModel->m_HeroId;
    const HeroesFormation* lineUp = formationDynamic->m_heroformation.get();
    // -1 stands for a hero in no team, and also for having no line-up at all.
    const int team = lineUp ? lineUp->GetIndexTeam(heroId) : -1;
    const int current = formationDynamic->currTeam;
    engine::Ref<FormationHeroList> self(this);
    thumb->SetClickCallback([self](HeroThumbClickAble* clicked) {
        if (self) self->OnHeroHeadClick(clicked);
    });
    // currTeam is checked against the line-up's size first; out of range, no hero is shown as
    // checked.
    const HeroesTeam* currentTeam =
        lineUp && current >= 0 && current < static_cast<int>(lineUp->m_Team.size()) ? &lineUp->m_Team[current]
                                                                                    : nullptr;
    const bool inCurrent =
        currentTeam && std::find(currentTeam->m_LineUpHeroID.begin(), currentTeam->m_LineUpHeroID.end(),
                                 heroId) != currentTeam->m_LineUpHeroID.end();
    thumb->SetCheck(inCurrent);
    // Team marks appear only when the rule has two teams or more; with one team the check already
    // says it all.
    const bool manyTeams = formationDynamic->m_Rule && formationDynamic->m_Rule->countTeam >= 2;
    cell->SetCheckTeam(manyTeams ? team : -1);
    // Replaces the callback set above, so it must come after it. With team 1 on show, a hero
    // standing in team 0 answers with a toast, while heroes of team 1 and unplaced ones keep the
    // normal click.
    if (manyTeams && team >= 0 && team != current)
        thumb->SetClickCallback([](HeroThumbClickAble*) { Toast::ShowToast(kToastOtherTeam); });
}

// The checks run in order and the first that applies ends the press: a disabled panel ignores it
// silently, a locked hero shows its lock text, a dead one the death message. Only then does the
// hero go to the callback.
void FormationHeroList::OnHeroHeadClick(HeroThumbClickAble* thumb) {
    if (m_DisablePanel || !thumb) return;
    if (thumb->IsLocked()) {
        Toast::ShowToast(thumb->m_LockDesc);
        return;
    }
    if (thumb->IsDeath()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_HERO_IS_DEATH"));
        return;
    }
    if (m_HeroClickCallback) m_HeroClickCallback(thumb->m_HeroModel);
}
