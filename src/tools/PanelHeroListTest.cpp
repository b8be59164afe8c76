/*
 * Shows a list of heroes as a strip of clickable heads and narrows it by faction. SetListHero
 * stores the full list and its display flags, then ShowHeroes wraps the heroes as pool items and
 * the pool calls FillCell for the cells it draws. Tab changes come back through OnTabActive, which
 * filters the stored list and refills the pool. A click on a head ends in OnHeroHeadClick, which
 * either shows the lock text or passes the model to m_HeroClickCallback. Awake has to run before
 * the first list arrives, because it installs the cell filler and records the strip's starting
 * position.
 */
#include "tools/PanelHeroListTest.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

constexpr const char* kCellPath = "Prefabs/BattleTest/HeroHeadClickable";

// Faction of each button tab id, from TAB_BTN_LIGHT on.
constexpr HeroFaction kTabFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                        HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

// FillCell asks each item for a std::shared_ptr<HeroModel>, so the element type wrapped here and
// the type requested there must change together.
std::vector<PoolItem> Items(const PanelHeroListTest::HeroList& heroes) {
    std::vector<PoolItem> items;
    items.reserve(heroes.size());
    for (const auto& hero : heroes) items.emplace_back(hero);
    return items;
}

}  // namespace

void PanelHeroListTest::Awake() {
    if (m_TabClass) {
        // Makes this panel the receiver of tab changes. With all tabs allowed off, an id outside
        // the six factions can arrive, and OnTabActive answers it with the whole list.
        m_TabClass->m_Listener = this;
        m_TabClass->m_AllowAllTabOff = true;
    }
    // Recorded before SetListHero can shift the strip, since later drops are computed from this
    // value and not from the current position.
    if (m_GoScrollView) m_PointScrollViewInit = m_GoScrollView->transform()->anchoredPosition();
    if (m_PanelFilter) m_PanelFilter->SetActive(false);
    // The filler captures a Ref and tests it on each call, because the pool holds the callback and
    // may use it later than this method runs.
    engine::Ref<PanelHeroListTest> self(this);
    if (m_PoolHeroes)
        m_PoolHeroes->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            if (self) self->FillCell(go, data);
        });
}

// Runs again whenever the pool gives a cell to another hero, so it must set every piece of state
// that depends on the hero: model, health display, lock and click callback.
void PanelHeroListTest::FillCell(engine::SceneObject* go, const PoolItem& data) {
    const auto* hero = data.As<std::shared_ptr<HeroModel>>();
    auto* cell = go ? go->FindInChildren<HeroHeadClickable>(true) : nullptr;
    // Covers an item without a hero pointer, an empty hero pointer, and a cell object without a
    // HeroHeadClickable. In these cases the cell is left as it was.
    if (!hero || !*hero || !cell) return;
    cell->SetHeroModel(*hero, m_ShowHeroHp);
    // A recycled cell must not keep the lock of its earlier hero.
    if (m_DisableLockedHero)
        cell->SetLock((*hero)->IsHeroLock(), (*hero)->GetLockDescription());
    else
        cell->SetLock(false, "");
    engine::Ref<PanelHeroListTest> self(this);
    cell->SetClickCallback([self](HeroHeadClickable* clicked) {
        if (self) self->OnHeroHeadClick(clicked);
    });
}

void PanelHeroListTest::SetListHero(const HeroList& lstHeroes, bool showHeroHp, bool disableLockedHero) {
    m_LstAllHeroes = lstHeroes;
    m_ShowHeroHp = showHeroHp;
    m_DisableLockedHero = disableLockedHero;
    // Measured from where the strip started, so repeated lists do not move it further.
    if (!showHeroHp && m_GoScrollView) {
        engine::Transform* t = m_GoScrollView->transform();
        // Only y changes. With a start of y = 0 and a drop of 7 the strip lands on -7, and a
        // second call gives -7 again, not -14.
        t->SetAnchoredPosition({t->anchoredPosition().x, m_PointScrollViewInit.y - kNoHpBarDrop});
    }
    // The delayed load is a coroutine and is started only while the object is active in the
    // hierarchy. Otherwise the pool is filled at once, and m_LoadDataDoneCB is not called on that
    // path.
    if (sceneObject()->activeInHierarchy())
        StartCoroutine(LoadList());
    else
        ShowHeroes(m_LstAllHeroes);
}

// Reads m_LstAllHeroes after the wait, not before it. If SetListHero is called twice within the
// delay, both runs show the newer list.
engine::Routine PanelHeroListTest::LoadList() {
    co_await engine::WaitForSeconds{kLoadDelaySeconds};
    ShowHeroes(m_LstAllHeroes);
    if (m_LoadDataDoneCB) m_LoadDataDoneCB();
}

void PanelHeroListTest::ShowHeroes(const HeroList& heroes) {
    if (m_PoolHeroes) m_PoolHeroes->setAdapter(Items(heroes), true);
}

void PanelHeroListTest::OnHeroHeadClick(HeroHeadClickable* script) {
    if (!script) return;
    // A locked head answers with its reason and never reaches the click callback. When
    // m_DisableLockedHero is off, FillCell has cleared the lock, so heroes that are locked in the
    // model can be picked too.
    if (script->IsLocked()) {
        Toast::ShowToast(script->m_LockDesc);
        return;
    }
    if (m_HeroClickCallback) m_HeroClickCallback(script->m_HeroModel);
}

void PanelHeroListTest::OnTabActive(int /*tabId*/, int buttonTabId) {
    engine::Debug::Log("------ Click on tab: " + std::to_string(buttonTabId));
    // Starts from the full list each time, so changing from one faction to another does not filter
    // an already filtered list. The list is copied, which leaves m_LstAllHeroes whole for the next
    // tab.
    HeroList heroes = m_LstAllHeroes;
    // Tab ids start at 1 and the table at 0, hence the subtraction: id 4 reads index 3, FOREST.
    // The range check also guards the table access, so a new tab needs both a new bound and a new
    // entry.
    if (buttonTabId >= TAB_BTN_LIGHT && buttonTabId <= TAB_BTN_FORTRESS)
        heroes = CollectionHeroHelper::FilterByFaction(m_LstAllHeroes, kTabFactions[buttonTabId - 1], false);
    engine::Debug::Log("------ Heroes of the tab: " + std::to_string(heroes.size()));
    ShowHeroes(heroes);
}

void PanelHeroListTest::ButtonFilterClick() {
    if (m_PanelFilter) m_PanelFilter->SetActive(!m_PanelFilter->activeSelf());
}

void PanelHeroListTest::ResetPanel() {
    if (m_PanelFilter) m_PanelFilter->SetActive(false);
    if (m_TabClass) m_TabClass->ResetTab();
}

void PanelHeroListTest::Show() {
    sceneObject()->SetActive(true);
    ResetPanel();
}

void PanelHeroListTest::Hide() { sceneObject()->SetActive(false); }

// Refreshes the cells on screen without setting a new adapter, so the list chosen by the current
// tab stays in place.
void PanelHeroListTest::ReloadHeroData() {
    if (m_PoolHeroes) m_PoolHeroes->reloadDataToVisibleCell();
}

void PanelHeroListTest::HideTabButtonLightDark() {
    if (m_TabClass) m_TabClass->HideTabButton({1});
}

void PanelHeroListTest::RegisterTemplate() {
    using engine::TreeBuilder;
    // The cell template is registered under the path that the panel's builder loads below, so both
    // have to use kCellPath.
    engine::Templates::Register(kCellPath,
                                [](TreeBuilder& b) { ItemCellTemplates::BuildHeroHeadView(b, ""); });
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& l) {
        DialogTemplates::Centred(l, {0, -230}, {1000, 150});
        l.Add<engine::Image>([](engine::Image& panel) {
             Faces::Set(panel, Faces::kPanel);
         }).Add<PanelHeroListTest>();
        // The tabs stand 90 apart and are centred on zero, from -225 to 225. Their ids are what
        // OnTabActive receives as buttonTabId.
        TabTemplates::TabBarChild(l, "PanelFilter", {0, 100}, {540, 40}, {80, 40},
                                  {{"TabLight", TAB_BTN_LIGHT, -225},
                                   {"TabDark", TAB_BTN_DARK, -135},
                                   {"TabShadow", TAB_BTN_SHADOW, -45},
                                   {"TabForest", TAB_BTN_FOREST, 45},
                                   {"TabAbyss", TAB_BTN_ABYSS, 135},
                                   {"TabFortress", TAB_BTN_FORTRESS, 225}});
        RevealTemplates::BuildScrollView(
            l, "ScrollView", {0, 0}, {960, 140}, RevealTemplates::ScrollAxis::Horizontal,
            [](TreeBuilder& content) {
                content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
            },
            [](TreeBuilder& view) {
                view.Add<HorizontalPoolGroup>([](HorizontalPoolGroup& g) {
                    g.m_CellSize = {110, 130};
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(kCellPath)};
                });
                view.Ref(&HorizontalPoolGroup::m_ScrollRect, "ScrollView");
            });
        DialogTemplates::ButtonChild(l, "ButtonFilter", {470, 100}, {56, 40});
        FrameTemplates::BindClick(l, "ButtonFilter", &PanelHeroListTest::ButtonFilterClick);
        // PanelFilter fills two fields: the tab manager that reports changes and the object that
        // ButtonFilterClick shows and hides.
        l.Ref(&PanelHeroListTest::m_PoolHeroes, "ScrollView")
            .Ref(&PanelHeroListTest::m_TabClass, "PanelFilter")
            .Ref(&PanelHeroListTest::m_PanelFilter, "PanelFilter")
            .Ref(&PanelHeroListTest::m_GoScrollView, "ScrollView");
    });
}
