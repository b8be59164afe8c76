/*
 * Lists the heroes the player can pick as a breeding parent and reports the picked one. ShowUp
 * opens the popup and calls LoadData, which takes a sorted snapshot into m_LstHero; OnTabActive
 * derives m_LstShown from it and hands that to the grid pool. The pool fills its cells through the
 * function set in Awake, and a hero accepted by its cell travels back through OnHeroReported to
 * the caller's callback. The snapshot holds shared pointers, so a refilled cell shows a hero's
 * current values while the order stays that of the last sort.
 */
#include "items/breeding/PopupSelectHeroBreed.h"

#include <algorithm>
#include <array>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "items/ItemTemplates.h"
#include "items/breeding/CellHeroThumbBreed.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

struct FactionRow {
    int buttonTabId;
    HeroFaction faction;
};
// The size is part of the type: with fewer than six rows the remaining ones would be zero-filled
// and answer to tab id 0.
constexpr std::array<FactionRow, 6> kFactionTabs = {{
    {PopupSelectHeroBreed::TAB_FORTRESS, HeroFaction::FORTRESS},
    {PopupSelectHeroBreed::TAB_ABYSS, HeroFaction::ABYSS},
    {PopupSelectHeroBreed::TAB_FOREST, HeroFaction::FOREST},
    {PopupSelectHeroBreed::TAB_SHADOW, HeroFaction::SHADOW},
    {PopupSelectHeroBreed::TAB_DARK, HeroFaction::DARK},
    {PopupSelectHeroBreed::TAB_LIGHT, HeroFaction::LIGHT},
}};
constexpr const char* kGrid = "Content/GroupItems/Grid";
// The breed cell's own size: its picture with the name and status under it.
constexpr engine::Vec2 kCellSize{120, 170};

}  // namespace

// OnTabActive handles negative ids itself, so "no tab" does not reach the ABYSS fallback from
// there.
HeroFaction PopupSelectHeroBreed::FactionOfTab(int buttonTabId) {
    for (const FactionRow& row : kFactionTabs)
        if (row.buttonTabId == buttonTabId) return row.faction;
    return HeroFaction::ABYSS;
}

// Reads through every pointer, so the list must hold no null. Heroes of (breeds, age) (1, 10
// days), (0, 7 days), (0, 20 days) come out as (0, 20), (0, 7), (1, 10); heroes equal in both keep
// their order, so they do not swap places between two sorts.
void PopupSelectHeroBreed::SortForBreeding(HeroList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->m_BreedNum != b->m_BreedNum) return a->m_BreedNum < b->m_BreedNum;
        return a->m_TimeAdult > b->m_TimeAdult;
    });
}

// Returns null when no popup was made. The caller sets its callback on the returned popup, after
// the list is already loaded; that works because the callback is looked up only when a hero is
// picked.
PopupSelectHeroBreed* PopupSelectHeroBreed::ShowUp() {
    auto* popup = ShowPopup<PopupSelectHeroBreed>(kTemplatePath);
    if (popup) popup->LoadData();
    return popup;
}

void PopupSelectHeroBreed::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupSelectHeroBreed> self(this);
    if (m_PoolGrid)
        m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<CellHeroThumbBreed>() : nullptr;
            // The items are built from shared pointers to HeroModel, so that exact type has to be
            // asked for here. If either end changes its type, the cells are no longer filled.
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            if (!self || !cell || !hero) return;
            cell->SetData(*hero);
            cell->SetClickCallback([self](std::shared_ptr<HeroModel> clicked) {
                if (self) self->OnHeroReported(std::move(clicked));
            });
        });
}

void PopupSelectHeroBreed::Start() {
    BasePopup::Start();
    if (m_GoScrollView)
        if (auto* background = m_GoScrollView->Get<engine::Image>()) background->SetEnabled(false);
    if (m_TabFaction) {
        // The cast picks the ITabListener base of this popup, through which the tab row reports to
        // OnTabActive.
        m_TabFaction->m_Listener = static_cast<ITabListener*>(this);
        m_TabFaction->SetTabActive(-1);
        // With all tabs off the whole list is wanted, which OnTabActive recognises by a negative
        // id.
        m_TabFaction->m_AllowAllTabOff = true;
    }
}

void PopupSelectHeroBreed::LoadData() {
    if (m_TabFaction) m_TabFaction->ResetTab();
    m_LstHero = CollectionHeroHelper::FilterByNonNFT(PlayerInventory::GetInstance().m_LstHeroModel, false);
    SortForBreeding(m_LstHero);
    if (m_PoolGrid) m_PoolGrid->setAdapter(std::vector<PoolItem>(m_LstHero.begin(), m_LstHero.end()), true);
    // Goes through the tab handler so that m_LstShown and the grid follow the current tab again;
    // with -1 that is the full list.
    OnTabActive(0, m_CurrIdTab);
}

void PopupSelectHeroBreed::OnTabActive(int /*tabId*/, int buttonTabId) {
    m_CurrIdTab = buttonTabId;
    if (buttonTabId < 0) {
        m_LstShown = m_LstHero;
    } else {
        // Filters the full list, not the shown one: going from one faction to another would
        // otherwise search only the first faction's heroes and find none.
        m_LstShown = CollectionHeroHelper::FilterByFaction(m_LstHero, FactionOfTab(buttonTabId), false);
        SortForBreeding(m_LstShown);
    }
    if (m_PoolGrid) m_PoolGrid->setAdapter(std::vector<PoolItem>(m_LstShown.begin(), m_LstShown.end()), true);
}

// The callback runs before the visible cells are refilled, so a change it makes to the chosen pair
// already shows in their status. The hero is moved into it and must not be used afterwards.
void PopupSelectHeroBreed::OnHeroReported(std::shared_ptr<HeroModel> hero) {
    if (m_ActHeroSelectedCb) m_ActHeroSelectedCb(std::move(hero));
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
    ClosePopup();
}

void PopupSelectHeroBreed::ButtonHelp() { PopupHelp::showYourselfWithKey(kHelpKey); }

void PopupSelectHeroBreed::RegisterTemplate() {
    using namespace DialogTemplates;
    // The grid below names the cell's template by path, so it is registered along with the popup.
    CellHeroThumbBreed::RegisterTemplate();
    RegisterDialog<PopupSelectHeroBreed>(
        kTemplatePath, {820, 620},
        [](engine::TreeBuilder& b) {
            // The pool and the scroll view are two views of the same grid node; Start uses the
            // second to switch off that node's background image.
            b.Ref(&PopupSelectHeroBreed::m_PoolGrid, kGrid)
                .Ref(&PopupSelectHeroBreed::m_GoScrollView, kGrid)
                .Ref(&PopupSelectHeroBreed::m_TabFaction, "Content/TabFaction");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSelectHeroBreed::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupSelectHeroBreed::ButtonHelp);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {380, 280}, {56, 56});
            ButtonChild(c, "ButtonHelp", {-380, 280}, {56, 56});
            // The tabs sit 106 apart, a width of 104 and a gap of 2, centred on 0. The ids must be
            // those of kFactionTabs, or a tab falls back to ABYSS.
            TabTemplates::TabBarChild(c, "Content/TabFaction", {0, 230}, {640, 56}, {104, 56},
                                      {{"TabFortress", TAB_FORTRESS, -265, "LBL_FORTRESS"},
                                       {"TabAbyss", TAB_ABYSS, -159, "LBL_ABYSS"},
                                       {"TabForest", TAB_FOREST, -53, "LBL_FOREST"},
                                       {"TabShadow", TAB_SHADOW, 53, "LBL_SHADOW"},
                                       {"TabDark", TAB_DARK, 159, "LBL_DARK"},
                                       {"TabLight", TAB_LIGHT, 265, "LBL_LIGHT"}});
            c.Child("GroupItems", [](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                // A row as tall as the cell, so its name clears the row below.
                ItemTemplates::BuildItemGrid(g, kGrid, {0, -50}, {760, 440},
                                             CellHeroThumbBreed::kTemplatePath, 6, kCellSize);
            });
        });
}
