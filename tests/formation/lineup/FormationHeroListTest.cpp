// The line-up popup's hero picker, team tabs and formation panel inside the real popup: the picker's
// order and faction tabs, its toasts, the tabs' has-room marks, drops and swaps on the panel, the free
// slot under a team maximum and figures kept across refreshes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formation/lineup/FormationButton.h"
#include "formation/lineup/FormationButtonManeger.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/LineUpPopupFixture.h"
#include "formation/pets/CellHeroThumbFormation.h"
#include "frame/pools/GridPoolGroup.h"
#include "heroes/HeroThumbUI.h"

namespace {

class FormationHeroListTest : public LineUpPopupFixture {
protected:
    void SetUp() override {
        LineUpPopupFixture::SetUp();
        // Gives hero key 1 a static record, the key that the support hero of the order test is
        // built with.
        dbfixture::AddHero(1, 5, HeroFaction::DARK, "Static")->genWeapon = 1;
    }
    // Opened, started, with the hero box shown and the picker listed.
    PopupFormationDynamic* OpenWithPicker(std::shared_ptr<HeroesFormation> saved,
                                          std::shared_ptr<HeroesFormationRule> rule) {
        // The picker is filled only after the hero box is shown and two frames have run, so lists
        // and cells must not be read before this returns.
        PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(saved, nullptr, rule, nullptr));
        popup->OnClickShowHeroList();
        RunFrames(2);
        return popup;
    }
    // Reads the ids from the filtered list and not from the cells, so the result doesn't depend on
    // which cells the pool has built.
    static std::vector<int64_t> Listed(const FormationHeroList& list) {
        std::vector<int64_t> ids;
        for (const auto& hero : list.lstHeroesFilter) ids.push_back(hero->m_HeroModel->m_HeroId);
        return ids;
    }
    // Gives null when the pool has no object at that index, so callers check the result before
    // using it.
    static HeroThumbClickAble* Cell(PopupFormationDynamic* popup, int index) {
        engine::SceneObject* go = popup->m_PanelHeroList->m_PoolHeroes->getGameObject(index);
        return go ? go->Get<HeroThumbClickAble>() : nullptr;
    }
};

// Hero 70 leads as support despite level 1, then 5 as the NFT hero, also level 1. Hero 3 follows
// by level 20, and hero 4 beats 1 and 6 at the same level by stamina 8 against 5. Hero 2 comes
// last for its banned faction, although it has the highest level and stamina.
TEST_F(FormationHeroListTest, OrderIsSupportThenAllowedThenBannedThenNftLevelStaminaAndStable) {
    Own(1, HeroFaction::DARK, 10, 5);
    Own(2, HeroFaction::LIGHT, 99, 9);  // banned by faction
    Own(3, HeroFaction::DARK, 20, 1);
    Own(4, HeroFaction::DARK, 10, 8);
    Own(5, HeroFaction::DARK, 1, 1, true);
    Own(6, HeroFaction::DARK, 10, 5);  // equal to hero 1: the two keep the popup's order
    auto rule = Rule(1);
    // With 0 here, the factions in data are the ones kept out, so Light heroes are banned and the
    // others allowed.
    rule->mRuleFaction.info.permisstion = 0;
    rule->mRuleFaction.data = {static_cast<int>(HeroFaction::LIGHT)};
    auto support = std::make_shared<HeroModel>();
    support->m_HeroId = 70;
    support->m_HeroKey = 1;
    support->m_Level = 1;
    // The support hero reaches the picker through the rule and is not among the owned heroes.
    // SetHeroSp marks it, and without that mark its place at the front would not be expected.
    auto sp = std::make_shared<HeroRuleModel>(support);
    sp->SetHeroSp();
    rule->lstHeroSp.push_back(sp);
    PopupFormationDynamic* popup = OpenWithPicker(LineUp({{}}), rule);
    // Heroes 1 and 6 tie on every sort key, so their expected order is read from the popup's own
    // list. An unstable sort could swap them.
    std::vector<int64_t> ties;
    for (const auto& hero : popup->m_LstAllHeroRuleModel)
        if (hero->m_HeroModel->m_HeroId == 1 || hero->m_HeroModel->m_HeroId == 6)
            ties.push_back(hero->m_HeroModel->m_HeroId);
    // Both tied heroes must be found, since ties[0] and ties[1] are read next.
    ASSERT_EQ(ties.size(), 2u);
    EXPECT_EQ(Listed(*popup->m_PanelHeroList), (std::vector<int64_t>{70, 5, 3, 4, ties[0], ties[1], 2}));
    // The cells carry the grid's names the tutorials look for.
    ASSERT_NE(popup->m_PanelHeroList->m_PoolHeroes->getGameObject(0), nullptr);
    EXPECT_EQ(popup->m_PanelHeroList->m_PoolHeroes->getGameObject(0)->name(), "item_0");
    // The team is empty, so no hero is selected yet and the first cell is the answer.
    EXPECT_EQ(popup->m_PanelHeroList->GetIndexOfFirstHeroNotSelected(), 0);
}

TEST_F(FormationHeroListTest, FactionTabsListOnlyThatFactionAndNoTabListsAll) {
    Own(1, HeroFaction::FOREST, 30);
    Own(2, HeroFaction::DARK, 20);
    Own(3, HeroFaction::FOREST, 10);
    PopupFormationDynamic* popup = OpenWithPicker(LineUp({{}}), Rule(1));
    struct Case {
        int tab;
        std::vector<int64_t> ids;
    };
    // The expected ids are in order of falling level: 30, 20, 10. Light has no hero and must give
    // an empty list, while -9999 matches no tab and lifts the filter.
    for (const Case& c :
         {Case{FormationHeroList::TAB_BTN_FOREST, {1, 3}}, Case{FormationHeroList::TAB_BTN_DARK, {2}},
          Case{FormationHeroList::TAB_BTN_LIGHT, {}}, Case{-9999, {1, 2, 3}}}) {
        popup->m_PanelHeroList->OnTabActive(0, c.tab);
        EXPECT_EQ(Listed(*popup->m_PanelHeroList), c.ids) << c.tab;
    }
}

TEST_F(FormationHeroListTest, TapsOfBannedDeadAndOtherTeamHeroesToastAndPlaceNothing) {
    Own(1, HeroFaction::DARK);
    Own(2, HeroFaction::LIGHT);
    Own(3, HeroFaction::DARK)->mp_Hp = 0;
    Own(4, HeroFaction::DARK);
    auto rule = Rule(2);
    // Hero 3 has no hit points left; the rule shows hit points here, and its tap is refused as
    // that of a dead hero.
    rule->showHp = true;
    rule->mRuleFaction.info.permisstion = 0;
    rule->mRuleFaction.data = {static_cast<int>(HeroFaction::LIGHT)};
    auto saved = LineUp({{}, {4}});
    PopupFormationDynamic* popup = OpenWithPicker(saved, rule);
    // Makes the first team current, so that hero 4, saved in the second, counts as belonging to
    // another team.
    popup->OnTabActive(0);
    // Taken once and used for all later lookups, which works only as long as taps don't reorder
    // the picker.
    const std::vector<int64_t> order = Listed(*popup->m_PanelHeroList);
    auto tap = [&](int64_t id) {
        const auto at = std::find(order.begin(), order.end(), id) - order.begin();
        HeroThumbClickAble* cell = Cell(popup, static_cast<int>(at));
        // A failed ASSERT leaves only the lambda, not the test. An id that isn't listed gives an
        // index one past the last hero, and this check then catches the missing cell.
        ASSERT_NE(cell, nullptr) << id;
        cell->OnHeroClick();
    };
    struct Case {
        int64_t id;
        std::string toast;
    };
    for (const Case& c : {Case{2, FormationHeroList::kToastBanned}, Case{3, "{MSG_HERO_IS_DEATH}"},
                          Case{4, FormationHeroList::kToastOtherTeam}}) {
        // The toast count is compared with its value just before the tap, because earlier toasts
        // are still included in it.
        const int before = Toast::ShownCount();
        tap(c.id);
        EXPECT_EQ(Toast::ShownCount(), before + 1) << c.id;
        EXPECT_EQ(Toast::LastText(), c.toast) << c.id;
    }
    EXPECT_EQ(saved->m_Team[0].CountHero(), 0);
    const int before = Toast::ShownCount();
    // The control case: an allowed hero brings no toast and lands in slot 0 of the same line-up
    // object that was passed to the popup.
    tap(1);
    EXPECT_EQ(Toast::ShownCount(), before) << Toast::LastText();
    EXPECT_EQ(Slots(*saved, 0)[0], 1);
    auto cellOf = [&](int64_t id) {
        return Cell(popup, static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin()));
    };
    EXPECT_TRUE(cellOf(1)->IsChecked());
    // Two teams: a hero of another team shows that team's number; the current team's shows its check.
    auto* other = cellOf(4)->sceneObject()->Get<CellHeroThumbFormation>();
    EXPECT_TRUE(other->m_GoCheckTeam->activeSelf());
    // The label counts teams from one, so the team at index 1 reads 2.
    EXPECT_EQ(TextOf(other->m_TxtTeamIndex), "2");
    EXPECT_FALSE(cellOf(1)->sceneObject()->Get<CellHeroThumbFormation>()->m_GoCheckTeam->activeSelf());
}

TEST_F(FormationHeroListTest, TeamTabsMarkTeamsWithRoomWithAndWithoutPerTeamMaxima) {
    for (int64_t id = 1; id <= 11; ++id) Own(id);
    struct Case {
        std::optional<std::vector<int32_t>> maxima;
        std::vector<bool> marks;
    };
    // The first team has five heroes and the second six. Without maxima only the first has room,
    // as a team holds six; a maximum of 5 fills it, and a maximum of 6 opens it again.
    for (const Case& c : {Case{std::nullopt, {true, false}}, Case{std::vector<int32_t>{5, 6}, {false, false}},
                          Case{std::vector<int32_t>{6, 6}, {true, false}}}) {
        auto rule = Rule(2);
        rule->arrCountMaxHeroPerTeam = c.maxima;
        PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(
            LineUp({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}}), nullptr, rule, nullptr));
        auto& tabs = popup->m_FormaitonManeger->lstbtn;
        // The size is checked with an ASSERT because both tabs are indexed below.
        ASSERT_EQ(tabs.size(), 2u);
        for (size_t t = 0; t < 2; ++t) EXPECT_EQ(tabs[t]->notify->activeSelf(), c.marks[t]) << t;
        EXPECT_EQ(TextOf(tabs[1]->txtNumber), "2");
        engine::DestroyImmediate(popup->sceneObject());
    }
    // One team: no tab.
    PopupFormationDynamic* single =
        Started(PopupFormationDynamic::ShowUp(LineUp({{1}}), nullptr, Rule(1), nullptr));
    EXPECT_TRUE(single->m_FormaitonManeger->lstbtn.empty());
}

// A drop 79 units from the mark of slot 3 moves the hero there, whether the gap is sideways or
// upward. At 81 units the hero returns to slot 0.
TEST_F(FormationHeroListTest, ADropMovesWithin80UnitsOfAnEmptyMarkElseSnapsBack) {
    Own(1);
    struct Case {
        engine::Vec2 offset;
        int slot;
    };
    for (const Case& c : {Case{{-79, 0}, 3}, Case{{-81, 0}, 0}, Case{{0, 79}, 3}}) {
        // A drop writes to the line-up, so every case begins with a fresh one.
        auto saved = LineUp({{1}});
        PopupFormationDynamic* popup =
            Started(PopupFormationDynamic::ShowUp(saved, nullptr, Rule(1), nullptr));
        PanelFormation& panel = *popup->m_PanelFormation;
        ASSERT_EQ(panel.CountHeroInFormation(), 1);
        HeroPrefabDragDrop* figure = panel.m_LstHeroHead[0].get();
        panel.OnHeroprefabDrop(figure, panel.m_LstSlot[3]->transform()->anchoredPosition() + c.offset);
        // The figure gets time to reach its slot, because its position is compared for exact
        // equality below.
        RunFor(0.5f);
        EXPECT_EQ(figure->m_SlotIndex, c.slot);
        EXPECT_EQ(Slots(*saved, 0)[static_cast<size_t>(c.slot)], 1);
        EXPECT_EQ(figure->transform()->anchoredPosition(), panel.GetSlotPosition(c.slot));
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(FormationHeroListTest, ASwapReachesThePopupsLineUpAndFiguresAreKeptAcrossRefreshes) {
    PopupFormationDynamic* popup = OpenOwning({{1, 2}});
    const HeroesFormation& saved = *popup->m_heroformation;
    PanelFormation& panel = *popup->m_PanelFormation;
    ASSERT_EQ(panel.CountHeroInFormation(), 2);
    HeroPrefabDragDrop* first = panel.m_LstHeroHead[0].get();
    HeroPrefabDragDrop* second = panel.m_LstHeroHead[1].get();
    // Slot 1 is occupied, so the drop exchanges the two heroes instead of moving one into an empty
    // slot.
    panel.OnHeroprefabDrop(first, panel.m_LstSlot[1]->transform()->anchoredPosition());
    EXPECT_TRUE(panel.m_HasSwapHeroPosition);
    // Checked before any frame runs: the saved line-up must change within the drop itself, while
    // the figures' slot indexes are read only after the wait.
    EXPECT_EQ(Slots(saved, 0), (std::vector<int64_t>{2, 1, 0, 0, 0, 0}));
    RunFor(0.5f);
    EXPECT_EQ(first->m_SlotIndex, 1);
    EXPECT_EQ(second->m_SlotIndex, 0);
    popup->UpDateUI();
    popup->UpDateUI();
    RunFrames(1);
    ASSERT_EQ(panel.CountHeroInFormation(), 2);
    std::vector<HeroPrefabDragDrop*> after{panel.m_LstHeroHead[0].get(), panel.m_LstHeroHead[1].get()};
    // The same two objects must survive both refreshes, now listed by slot: the second figure
    // stands in slot 0 and the first in slot 1. Pointers are compared, so rebuilt figures would
    // fail.
    EXPECT_EQ(after, (std::vector<HeroPrefabDragDrop*>{second, first}));
    // The container must hold no leftover or duplicate figure next to the two that are kept.
    EXPECT_EQ(panel.m_TransformContainer->childCount(), 2);
}

TEST_F(FormationHeroListTest, NoFreeSlotOnceATeamReachesItsMaximumOfThree) {
    for (int64_t id = 1; id <= 4; ++id) Own(id);
    auto rule = Rule(1);
    rule->arrCountMaxHeroPerTeam = std::vector<int32_t>{3};
    auto saved = LineUp({{1, 2}});
    PopupFormationDynamic* popup = Started(PopupFormationDynamic::ShowUp(saved, nullptr, rule, nullptr));
    // Heroes 1 and 2 stand in slots 0 and 1, so the next free slot is 2.
    EXPECT_EQ(popup->m_PanelFormation->GetFreeSlot(), 2);
    const PlayerInventory& inventory = PlayerInventory::GetInstance();
    popup->OnHeroHeadClick(inventory.GetHeroModelById(3));
    // The third hero fills the team to its maximum, so the answer is -1 although slots 3 to 5 are
    // still empty.
    EXPECT_EQ(popup->m_PanelFormation->GetFreeSlot(), -1);
    popup->OnHeroHeadClick(inventory.GetHeroModelById(4));
    // The fourth hero is turned away: the count stays at 3, and the toast gives the heroes placed
    // and the maximum.
    EXPECT_EQ(saved->m_Team[0].CountHero(), 3);
    EXPECT_EQ(Toast::LastText(), "{MSG_FULL_HERO_FORMATION} 3/3");
}

}  // namespace
