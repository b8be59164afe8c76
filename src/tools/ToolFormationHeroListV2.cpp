/*
 * Shows heroes in a pooled grid that faction tabs or typed ids can narrow, and passes clicks on to
 * callbacks set by the owner. m_Heroes is the source list: loading, tab changes and searches each
 * derive a list from it and send it through ShowList to the pool, whose cells are drawn by
 * FillCell. Ticks come from lstHeroSelectd and the remove state from StageRemove, both read only
 * while a cell is filled, so a change to either needs a redraw. Awake installs the fill callback
 * before Start loads the first list. The templates at the end build two list panels from one
 * layout, one of them without the search row.
 */
#include "tools/ToolFormationHeroListV2.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/HeroThumbUI.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"
#include "tools/CellHeroThumbFormationToolBattleV2.h"
#include "tools/ExtensionToolBattle.h"
#include "tools/TestEditorTemplates.h"

namespace {

constexpr const char* kMsgHeroIsDeath = "MSG_HERO_IS_DEATH";

struct TabFaction {
    int button;
    HeroFaction faction;
};
// OnTabActive looks up the clicked button here; a button id without a row means no faction filter.
constexpr TabFaction kTabFactions[] = {
    {ToolFormationHeroListV2::TAB_BTN_LIGHT, HeroFaction::LIGHT},
    {ToolFormationHeroListV2::TAB_BTN_DARK, HeroFaction::DARK},
    {ToolFormationHeroListV2::TAB_BTN_SHADOW, HeroFaction::SHADOW},
    {ToolFormationHeroListV2::TAB_BTN_FOREST, HeroFaction::FOREST},
    {ToolFormationHeroListV2::TAB_BTN_ABYSS, HeroFaction::ABYSS},
    {ToolFormationHeroListV2::TAB_BTN_FORTRESS, HeroFaction::FORTRESS},
};

void SetShown(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Gives a new list and leaves the input as it is. NFT heroes come first, then higher level, then
// higher stamina: an NFT hero of level 10 precedes a plain one of level 50, and two plain heroes
// of level 50 are ordered by stamina. Full ties keep their input order because the sort is stable.
ToolFormationHeroListV2::HeroList ToolFormationHeroListV2::Sorted(const HeroList& heroes) {
    HeroList out;
    // Null entries are dropped first, since the comparison below dereferences both sides.
    for (const auto& h : heroes)
        if (h) out.push_back(h);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->m_IsHeroNFT != b->m_IsHeroNFT) return a->m_IsHeroNFT;
        if (a->m_Level != b->m_Level) return a->m_Level > b->m_Level;
        return a->m_Stamina > b->m_Stamina;
    });
    return out;
}

void ToolFormationHeroListV2::Awake() {
    SetShown(m_groupDelete, false);
    // The callbacks hold this reference instead of a bare this and test it before each use.
    engine::Ref<ToolFormationHeroListV2> self(this);
    if (ButtonRemove)
        ButtonRemove->onClick.AddListener([self] {
            if (!self) return;
            // The mode changes before the owner is told, so its handler already finds StageRemove
            // set.
            self->SetRemoveMode(true);
            if (self->RemoveClick) self->RemoveClick();
        });
    if (ButtonBack)
        ButtonBack->onClick.AddListener([self] {
            if (self) self->SetRemoveMode(false);
        });
    if (ButtonRemoveAll)
        ButtonRemoveAll->onClick.AddListener([self] {
            if (self && self->RemoveAllClick) self->RemoveAllClick();
        });
    if (ButtonImport)
        ButtonImport->onClick.AddListener([self] {
            if (self && self->ImportClick) self->ImportClick();
        });
    // Runs for each cell the pool fills. Items are the shared hero pointers stored by ShowList; an
    // item of another type or a null hero is logged and its cell left alone, so FillCell can rely
    // on a non-null hero.
    if (m_PoolHeroes)
        m_PoolHeroes->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            if (!self) return;
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            if (!hero || !*hero) {
                engine::Debug::LogError("Data is not available !");
                return;
            }
            self->FillCell(go, *hero);
        });
}

void ToolFormationHeroListV2::Start() {
    if (m_TabClass) {
        m_TabClass->m_Listener = this;
        // The panel opens on the whole list, which belongs to no faction tab, so having no tab lit
        // must be permitted.
        m_TabClass->m_AllowAllTabOff = true;
    }
    m_Started = true;
    LoadListHero();
}

// Redraws the cells when the panel is shown again. Before Start has run there is no loaded list to
// redraw, hence the m_Started test.
void ToolFormationHeroListV2::OnEnable() {
    if (m_Started && m_PoolHeroes) m_PoolHeroes->reloadDataToVisibleCell();
}

void ToolFormationHeroListV2::SetRemoveMode(bool on) {
    // Must be set before the reload below, because FillCell reads it to switch each cell's remove
    // state.
    StageRemove = on;
    SetShown(m_groupImport, !on);
    SetShown(m_groupDelete, on);
    if (m_PoolHeroes) m_PoolHeroes->reloadDataToVisibleCell();
}

// The pool receives its own items holding copies of the shared pointers, so a caller may pass a
// local list, as SearchHero does.
void ToolFormationHeroListV2::ShowList(const HeroList& heroes) {
    if (!m_PoolHeroes) return;
    m_PoolHeroes->setAdapter(std::vector<PoolItem>(heroes.begin(), heroes.end()), true);
}

// Shows the whole sorted list, whatever tab or search was in force. Without m_Heroes it only logs,
// and the done callback is not called.
void ToolFormationHeroListV2::LoadListHero() {
    if (!m_Heroes) {
        engine::Debug::LogError("List hero is Null");
        return;
    }
    engine::Debug::Log("Load list hero : number Hero -- " + std::to_string(m_Heroes->size()));
    lstHeroesFilter = Sorted(*m_Heroes);
    ShowList(lstHeroesFilter);
    if (m_LoadDataDoneCB) m_LoadDataDoneCB();
}

// Filters from m_Heroes, not from the list on show, so going from Light to Dark does not narrow an
// already narrowed list. Unlike a load or a search, it does not call m_LoadDataDoneCB.
void ToolFormationHeroListV2::OnTabActive(int tabId, int buttonTabId) {
    engine::Debug::Log("----- Tool hero tab " + std::to_string(tabId) + " " + std::to_string(buttonTabId));
    if (!m_Heroes) return;
    HeroList heroes = *m_Heroes;
    for (const TabFaction& t : kTabFactions)
        if (t.button == buttonTabId)
            heroes = CollectionHeroHelper::FilterByFaction(*m_Heroes, t.faction, false);
    engine::Debug::Log("----- Tool heroes of the tab: " + std::to_string(heroes.size()));
    lstHeroesFilter = Sorted(heroes);
    ShowList(lstHeroesFilter);
}

void ToolFormationHeroListV2::SearchHero() {
    // No ids in the field means the search is cleared, and the full list returns through
    // LoadListHero, which also covers a missing m_Heroes.
    const std::vector<int64_t> ids =
        ExtensionToolBattle::ToListLong(m_InputSearch ? m_InputSearch->text() : "");
    if (ids.empty() || !m_Heroes) {
        LoadListHero();
        return;
    }
    // Matches are looked up among all heroes, ignoring the faction tab. They appear in the order
    // of m_Heroes, not in that of the typed ids, and lstHeroesFilter stays unchanged.
    HeroList found;
    for (const auto& hero : *m_Heroes)
        for (int64_t id : ids)
            if (hero && hero->m_HeroId == id) found.push_back(hero);
    ShowList(found);
    if (m_LoadDataDoneCB) m_LoadDataDoneCB();
}

void ToolFormationHeroListV2::ReLoad() {
    if (!m_PoolHeroes) return;
    if (m_Heroes) lstHeroesFilter = Sorted(*m_Heroes);
    // Only refreshes cells in view; the pool is given no new adapter here.
    m_PoolHeroes->reloadDataToVisibleCell();
}

void ToolFormationHeroListV2::Show() {
    sceneObject()->SetActive(true);
    ResetPanel();
}

void ToolFormationHeroListV2::ResetPanel() {
    SetShown(m_PanelFilter, false);
    if (m_TabClass) m_TabClass->ResetTab();
}

void ToolFormationHeroListV2::SetContentToFirst() {
    if (m_PoolHeroes) m_PoolHeroes->scrollToFirst(0);
}

void ToolFormationHeroListV2::FillCell(engine::SceneObject* go, const std::shared_ptr<HeroModel>& hero) {
    auto* cell = go ? go->Get<CellHeroThumbFormationToolBattleV2>() : nullptr;
    if (!cell || !cell->m_HeroThumbClickAble) return;
    HeroThumbClickAble* thumb = cell->m_HeroThumbClickAble.get();
    thumb->SetHeroModel(hero, false);
    // Set for both outcomes, because a pooled cell may still carry the tick of the hero it showed
    // before.
    thumb->SetCheck(std::find(lstHeroSelectd.begin(), lstHeroSelectd.end(), hero->m_HeroId) !=
                    lstHeroSelectd.end());
    engine::Ref<ToolFormationHeroListV2> self(this);
    thumb->SetClickCallback([self](HeroThumbClickAble* clicked) {
        if (self) self->OnHeroHeadClick(clicked);
    });
    cell->SetRemoveClick([self](std::shared_ptr<HeroModel> removed) {
        if (self && self->m_RemoveHeroClick) self->m_RemoveHeroClick(std::move(removed));
    });
    cell->RemoveOn(StageRemove);
}

// Clicks are ignored while the panel is disabled. A locked hero is reported before a dead one, so
// a hero that is both shows only its lock text, and neither reaches the owner's callback.
void ToolFormationHeroListV2::OnHeroHeadClick(HeroThumbClickAble* script) {
    if (m_DisablePanel || !script) return;
    if (script->IsLocked()) {
        Toast::ShowToast(script->m_LockDesc);
        return;
    }
    if (script->IsDeath()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(kMsgHeroIsDeath));
        return;
    }
    if (m_HeroClickCallback) m_HeroClickCallback(script->m_HeroModel);
}

namespace {

// Builds the layout for either list class with its own cell class. withSearch is a runtime value,
// so the search part is compiled for both, and List needs every member named here, m_InputSearch
// included.
template <class List, class Cell>
void RegisterList(const char* path, bool withSearch) {
    using namespace DialogTemplates;
    engine::Templates::Register(path, [withSearch](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 560});
        Faces::Add(b, Faces::kPanel, true);
        b.Add<List>();
        RevealTemplates::BuildScrollView(
            b, "ScrollView", {0, -40}, {680, 420}, RevealTemplates::ScrollAxis::Vertical,
            [](engine::TreeBuilder& content) {
                content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
            },
            [](engine::TreeBuilder& view) {
                view.Add<GridPoolGroup>([](GridPoolGroup& g) {
                    g.m_CellSize = {120, 150};
                    g.m_Spacing = {10, 10};
                    // Five cells of 120 with four gaps of 10 take 640, which fits the 680 wide
                    // scroll view.
                    g.m_ConstraintCount = 5;
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(Cell::kTemplatePath)};
                });
                view.Ref(&GridPoolGroup::m_ScrollRect, "ScrollView");
            });
        std::vector<TabTemplates::Tab> tabs;
        const char* names[] = {"TabLight", "TabDark", "TabShadow", "TabForest", "TabAbyss", "TabFortress"};
        const char* captions[] = {"Light", "Dark", "Shadow", "Forest", "Abyss", "Fortress"};
        // Ids run from 1 to 6 and centres from -250 to 250 in steps of 100, leaving 4 between tabs
        // 96 wide. Names and captions are paired by index, so both arrays must keep the same
        // order.
        for (int i = 0; i < 6; ++i) tabs.push_back({names[i], i + 1, -250.f + 100 * i, captions[i], false});
        b.Child("PanelFilter", [](engine::TreeBuilder& f) { Centred(f, {0, 0}, {10, 10}); });
        // Above the search row, clear of it.
        TabTemplates::TabBarChild(b, "TabClass", {0, 250}, {680, 50}, {96, 46}, tabs);
        b.Child("GroupImport", [](engine::TreeBuilder& g) {
            Centred(g, {0, -255}, {680, 50});
            ButtonChild(g, "ButtonImport", {-100, 0}, {160, 48}, "TextImport");
            ButtonChild(g, "ButtonRemove", {100, 0}, {160, 48}, "TextRemove");
        });
        // Shares the place of GroupImport, as SetRemoveMode shows one of the two and hides the
        // other.
        b.Child("GroupDelete", [](engine::TreeBuilder& g) {
            Centred(g, {0, -255}, {680, 50});
            ButtonChild(g, "ButtonRemoveAll", {-100, 0}, {160, 48}, "TextRemoveAll");
            ButtonChild(g, "ButtonBack", {100, 0}, {160, 48}, "TextBack");
        });
        b.Ref(&List::m_PoolHeroes, "ScrollView")
            .Ref(&List::m_TabClass, "TabClass")
            .Ref(&List::m_PanelFilter, "PanelFilter")
            .Ref(&List::m_GoScrollView, "ScrollView")
            .Ref(&List::ButtonRemove, "GroupImport/ButtonRemove")
            .Ref(&List::ButtonImport, "GroupImport/ButtonImport")
            .Ref(&List::ButtonRemoveAll, "GroupDelete/ButtonRemoveAll")
            .Ref(&List::ButtonBack, "GroupDelete/ButtonBack")
            .Ref(&List::m_groupDelete, "GroupDelete")
            .Ref(&List::m_groupImport, "GroupImport");
        // This path is the button's place inside the template and hides the function's parameter
        // of the same name.
        for (const auto& [path, caption] : {std::pair{"GroupImport/ButtonImport", "Import"},
                                            std::pair{"GroupImport/ButtonRemove", "Remove"},
                                            std::pair{"GroupDelete/ButtonRemoveAll", "Remove all"},
                                            std::pair{"GroupDelete/ButtonBack", "Back"}})
            TestEditorTemplates::FixedCaption(b, path, caption);
        if (!withSearch) return;
        b.Child("InputSearch", [](engine::TreeBuilder& in) {
            // With a height of 48 around 200 the row spans 176 to 224, just under the tab bar,
            // whose lower edge is at 225.
            Centred(in, {150, 200}, {300, 48});
            Faces::Add(in, Faces::kField, true);
            in.Add<engine::InputField>();
            TextChild(in, "Text", {0, 0}, {290, 44}, 22);
            // The path starts at the template's root, even inside the child's own builder.
            in.Ref(&engine::InputField::textComponent, "InputSearch/Text");
        });
        ButtonChild(b, "ButtonSearch", {354, 200}, {96, 48});
        TestEditorTemplates::FixedCaption(b, "ButtonSearch", "Search");
        b.Ref(&List::m_InputSearch, "InputSearch");
        FrameTemplates::BindClick(b, "ButtonSearch", &ToolFormationHeroListV2::SearchHero);
    });
}

}  // namespace

void ToolFormationHeroListV2::RegisterTemplate() {
    // The cell template is registered first, since the list's builder loads it by path.
    CellHeroThumbFormationToolBattleV2::RegisterTemplate();
    RegisterList<ToolFormationHeroListV2, CellHeroThumbFormationToolBattleV2>(kTemplatePath, true);
}

void ToolFormationHeroList::RegisterTemplate() {
    CellHeroThumbFormationToolBattle::RegisterTemplate();
    RegisterList<ToolFormationHeroList, CellHeroThumbFormationToolBattle>(kTemplatePath, false);
}
