/*
 * Feeds a recycling strip with hero cards and passes clicks back to the owner. SetListHero stores
 * the full list and starts a short delayed load; the pool then calls FillCell for the cells it
 * shows, and a click returns through OnHeroClick. Faction tabs show a filtered copy and leave the
 * stored list whole. Checked ids are kept apart from the heroes, so a change of marks only refills
 * visible cells.
 */
#include "heroes/PanelHeroList.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabManager.h"
#include "heroes/HeroThumbUI.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

// Faction of each button tab id, from TAB_BTN_LIGHT on.
constexpr HeroFaction kTabFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                        HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// Each item holds the shared hero, so cells compare by identity.
std::vector<PoolItem> Items(const PanelHeroList::HeroList& heroes) {
    std::vector<PoolItem> items;
    items.reserve(heroes.size());
    for (const auto& hero : heroes) items.emplace_back(hero);
    return items;
}

}  // namespace

void PanelHeroList::Start() {
    if (m_TabClass) {
        m_TabClass->m_Listener = this;
        m_TabClass->m_AllowAllTabOff = true;
    }
    // SetListHero measures its drop from this position, so Start has to run before the first list
    // without HP bars.
    if (m_GoScrollView) m_PointScrollViewInit = m_GoScrollView->transform()->anchoredPosition();
    if (m_PanelFilter) m_PanelFilter->SetActive(false);
    if (m_PoolHeroes)
        m_PoolHeroes->howToUseCellData(
            [this](engine::SceneObject* go, const PoolItem& data) { FillCell(go, data); });
}

void PanelHeroList::FillCell(engine::SceneObject* go, const PoolItem& data) {
    const auto* hero = data.As<std::shared_ptr<HeroModel>>();
    auto* card = go ? go->FindInChildren<HeroThumbClickAble>(true) : nullptr;
    if (!hero || !card) return;
    card->SetHeroModel(*hero, m_ShowHeroHp);
    // A null hero still reaches the card, which then shows an empty slot without a check mark.
    card->SetCheck(*hero && IsChecked((*hero)->m_HeroId));
    // A recycled card must not keep the lock of its earlier hero.
    if (m_DisableLockedHero && *hero)
        card->SetLock((*hero)->IsHeroLock(), (*hero)->GetLockDescription());
    else
        card->SetLock(false, "");
    // The hero is read from the card at click time, so a recycled card reports the hero it shows
    // now.
    card->SetClickCallback([this](HeroThumbClickAble* clicked) { OnHeroClick(clicked); });
}

void PanelHeroList::OnHeroClick(HeroThumbClickAble* card) {
    if (m_DisablePanel || !card) return;
    // A locked card answers with its text and never reaches the owner's callback.
    if (card->IsLocked()) {
        Toast::ShowToast(card->m_LockDesc);
        return;
    }
    if (m_HeroClickCallback) m_HeroClickCallback(card->m_HeroModel);
}

bool PanelHeroList::IsChecked(int64_t heroId) const {
    return std::find(m_LstHeroIdChecked.begin(), m_LstHeroIdChecked.end(), heroId) !=
           m_LstHeroIdChecked.end();
}

void PanelHeroList::SetListHero(const HeroList& lstHeroes, bool showHeroHp, bool disableLockedHero) {
    m_LstAllHeroes = lstHeroes;
    m_ShowHeroHp = showHeroHp;
    m_DisableLockedHero = disableLockedHero;
    // Measured from where the strip started, so repeated lists do not move it further.
    if (!showHeroHp && m_GoScrollView) {
        // With a start height of 100 the strip sits at 93, after the first call and after the
        // fifth.
        engine::Transform* t = m_GoScrollView->transform();
        t->SetAnchoredPosition({t->anchoredPosition().x, m_PointScrollViewInit.y - kNoHpBarDrop});
    }
    StartCoroutine(LoadList());
}

engine::Routine PanelHeroList::LoadList() {
    co_await engine::WaitForSeconds{kLoadDelaySeconds};
    // The list is read after the wait, so a newer list set during the delay is the one shown. The
    // done callback runs once the pool has its items.
    ShowHeroes(m_LstAllHeroes);
    if (m_LoadDataDoneCB) m_LoadDataDoneCB();
}

void PanelHeroList::ShowHeroes(const HeroList& heroes) {
    if (m_PoolHeroes) m_PoolHeroes->setAdapter(Items(heroes), true);
}

void PanelHeroList::SetListHeroIdCheck(const std::vector<int64_t>& lstHeroId) {
    m_LstHeroIdChecked = lstHeroId;
    // Cells that scroll in later read the new ids in FillCell.
    ReloadHeroData();
}

void PanelHeroList::ReloadHeroData() {
    if (m_PoolHeroes) m_PoolHeroes->reloadDataToVisibleCell();
}

void PanelHeroList::Show() {
    sceneObject()->SetActive(true);
    ResetPanel();
}

void PanelHeroList::Hide() { sceneObject()->SetActive(false); }

void PanelHeroList::ResetPanel() {
    if (m_PanelFilter) m_PanelFilter->SetActive(false);
    if (m_TabClass) m_TabClass->ResetTab();
}

void PanelHeroList::HideTabButtonLightDark() {
    if (m_TabClass) m_TabClass->HideTabButton({1});
}

void PanelHeroList::ButtonFilterClick() {
    if (m_DisablePanel || !m_PanelFilter) return;
    m_PanelFilter->SetActive(!m_PanelFilter->activeSelf());
}

void PanelHeroList::OnTabActive(int /*tabId*/, int buttonTabId) {
    engine::Debug::Log("------ Click on tab: " + std::to_string(buttonTabId));
    if (m_LstAllHeroes.empty()) return;
    // The range test also guards the table index: tab 1 reads entry 0, tab 4 reads entry 3
    // (FOREST). Every other id brings back the full list.
    if (buttonTabId >= TAB_BTN_LIGHT && buttonTabId <= TAB_BTN_FORTRESS)
        ShowHeroes(
            CollectionHeroHelper::FilterByFaction(m_LstAllHeroes, kTabFactions[buttonTabId - 1], false));
    else
        ShowHeroes(m_LstAllHeroes);
}

void PanelHeroList::DisablePanel() {
    // The flag silences card clicks and the filter button. Tab changes do not test it.
    m_DisablePanel = true;
    if (m_GoButtonShowFilter)
        if (auto* button = m_GoButtonShowFilter->Get<engine::Button>()) button->SetInteractable(false);
}

int PanelHeroList::GetIndexOfFirstHeroNotSelected() const {
    // The index counts in the full list, not in a filtered view, and null entries are passed over.
    // Ids 7, 8, 9 with 7 checked give 1.
    for (size_t i = 0; i < m_LstAllHeroes.size(); ++i)
        if (m_LstAllHeroes[i] && !IsChecked(m_LstAllHeroes[i]->m_HeroId)) return static_cast<int>(i);
    return -1;
}
