// The tool hero list through its grid: the sort, the faction tabs, the id search, the remove mode on
// every cell, check marks after a reload, and the thumb clicks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabManager.h"
#include "heroes/HeroThumbUI.h"
#include "tools/CellHeroThumbFormationToolBattleV2.h"
#include "tools/ToolFormationHeroListV2.h"

namespace {

// Open is the usual way in: it fills the roster, builds the list and lets one frame run, after
// which Shown reads the list's data and Cell reaches a placed cell. The null-roster test builds
// its list by hand, because Open would hand it a roster.
class ToolFormationHeroListV2Test : public ToolsFixture {
protected:
    // Writes through the roster pointer instead of replacing it, so the test and the list share
    // one vector. The list reads its roster during the first frame, so the heroes and the done
    // callback must be in place before RunFrames; a callback set later would miss the load that
    // the tests count.
    void Open(std::vector<std::shared_ptr<HeroModel>> heroes) {
        *roster = std::move(heroes);
        list = engine::Instantiate(engine::Resources::LoadTemplate(ToolFormationHeroListV2::kTemplatePath),
                                   canvas)
                   ->Get<ToolFormationHeroListV2>();
        list->m_Heroes = roster;
        list->m_LoadDataDoneCB = [this] { ++loads; };
        RunFrames(1);
    }
    // Reads the grid's adapter and not its cells, so heroes scrolled out of view are counted too
    // and the order is that of the data. Items of another type are skipped.
    std::vector<int64_t> Shown() const {
        std::vector<int64_t> ids;
        for (const PoolItem& item : list->m_PoolHeroes->adapter)
            if (const auto* h = item.As<std::shared_ptr<HeroModel>>()) ids.push_back((*h)->m_HeroId);
        return ids;
    }
    // Gives null when the grid holds no object for that index. The tests use the result without a
    // check, so the index has to be in view first, as after scrollToLast for cell 39.
    CellHeroThumbFormationToolBattleV2* Cell(int index) const {
        engine::SceneObject* go = list->m_PoolHeroes->getGameObject(index);
        return go ? go->Get<CellHeroThumbFormationToolBattleV2>() : nullptr;
    }
    // Ids run from 100 and the sort keys are equal, so index i holds hero 100 + i: cell 39 is hero
    // 139.
    std::vector<std::shared_ptr<HeroModel>> Many(int n) {
        std::vector<std::shared_ptr<HeroModel>> heroes;
        for (int i = 0; i < n; ++i) heroes.push_back(ToolHero(100 + i, HeroFaction::DARK, 1));
        return heroes;
    }

    std::shared_ptr<ToolFormationHeroListV2::HeroList> roster =
        std::make_shared<ToolFormationHeroListV2::HeroList>();
    ToolFormationHeroListV2* list = nullptr;
    int loads = 0;
};

TEST_F(ToolFormationHeroListV2Test, TheRosterIsSortedByNftThenLevelThenStamina) {
    // Hero 2 leads as the NFT hero in spite of level 10. The others share level 30, so stamina 9
    // goes before 5, and heroes 3 and 4, equal in every key, keep their roster order.
    Open({ToolHero(1, HeroFaction::DARK, 30, 5), ToolHero(2, HeroFaction::DARK, 10, 0, true),
          ToolHero(3, HeroFaction::DARK, 30, 9), ToolHero(4, HeroFaction::DARK, 30, 9)});
    EXPECT_EQ(Shown(), (std::vector<int64_t>{2, 3, 4, 1}));
    EXPECT_EQ(loads, 1);
}

TEST_F(ToolFormationHeroListV2Test, AFactionTabFiltersAndSwitchingItOffListsEveryone) {
    Open({ToolHero(1, HeroFaction::FOREST, 5), ToolHero(2, HeroFaction::DARK, 9),
          ToolHero(3, HeroFaction::FOREST, 7)});
    // The tab leaves the two FOREST heroes, still sorted by level: 7 (hero 3) before 5 (hero 1).
    // With no tab, hero 2 of level 9 returns to the front.
    list->OnTabActive(0, ToolFormationHeroListV2::TAB_BTN_FOREST);
    EXPECT_EQ(Shown(), (std::vector<int64_t>{3, 1}));
    list->OnTabActive(0, TabManager::kNoTab);
    EXPECT_EQ(Shown(), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(loads, 1);  // tabs do not report a load
}

TEST_F(ToolFormationHeroListV2Test, ASearchListsTypedIdsInRosterOrderWithRepeats) {
    struct Case {
        const char* text;
        std::vector<int64_t> ids;
    };
    // The sorted roster is 20, 15, 12 by levels 9, 5, 1. In the first case the spaces are
    // tolerated and "x" is dropped; 15 comes before 12 as in the roster, and 12, typed twice, is
    // listed twice. "99" is a valid number without a hero, so the list is empty and does not fall
    // back to everyone.
    const Case cases[] = {
        {" 12, 15,x,12", {15, 12, 12}},
        {"abc", {20, 15, 12}},  // no number: the whole sorted roster
        {"", {20, 15, 12}},
        {"99", {}},
    };
    Open({ToolHero(15, HeroFaction::DARK, 5), ToolHero(12, HeroFaction::DARK, 1),
          ToolHero(20, HeroFaction::DARK, 9)});
    // One list serves all cases, so each search also has to start from the full roster and not
    // from the previous result: "abc" shows three heroes after a search that had left out 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        list->m_InputSearch->SetText(c.text);
        list->SearchHero();
        EXPECT_EQ(Shown(), c.ids);
    }
}

TEST_F(ToolFormationHeroListV2Test, RemoveModeShowsTheRemoveButtonOnEveryCellUntilBack) {
    // Forty heroes overflow the view. Cell 39 is therefore out of sight when the mode is switched
    // on, which the ASSERT_FALSE below confirms; if it were visible already, scrolling would prove
    // nothing about cells that come into view later.
    Open(Many(40));
    int removeClicks = 0;
    std::vector<int64_t> removed;
    list->SetCallBackRemoveClick([&] { ++removeClicks; });
    list->SetRemoveHeroClick([&](std::shared_ptr<HeroModel> h) { removed.push_back(h->m_HeroId); });
    list->ButtonRemove->onClick.Invoke();
    EXPECT_EQ(removeClicks, 1);
    EXPECT_TRUE(list->m_groupDelete->activeSelf());
    EXPECT_FALSE(list->m_groupImport->activeSelf());
    EXPECT_TRUE(Cell(0)->m_GoRemove->activeSelf());
    ASSERT_FALSE(list->m_PoolHeroes->isCellVisible(39));
    // The frame after the scroll lets the grid bring cell 39 into view before Cell(39) is used.
    list->m_PoolHeroes->scrollToLast(0);
    RunFrames(1);
    ASSERT_TRUE(list->m_PoolHeroes->isCellVisible(39));
    EXPECT_TRUE(Cell(39)->m_GoRemove->activeSelf());
    Cell(39)->RemoveClick();
    EXPECT_EQ(removed, std::vector<int64_t>{139});
    // No scroll happens in between, so Cell(39) is still in view and must lose its button at once,
    // without a reload by the test.
    list->ButtonBack->onClick.Invoke();
    EXPECT_FALSE(Cell(39)->m_GoRemove->activeSelf());
    EXPECT_FALSE(list->m_groupDelete->activeSelf());
}

TEST_F(ToolFormationHeroListV2Test, CheckMarksFollowTheSelectionAfterAReloadWithoutReordering) {
    Open({ToolHero(1, HeroFaction::FOREST, 5), ToolHero(2, HeroFaction::DARK, 9),
          ToolHero(3, HeroFaction::FOREST, 7)});
    list->OnTabActive(0, ToolFormationHeroListV2::TAB_BTN_FOREST);
    // The selection is written straight into the list, so the marks can change only through
    // ReLoad. The FOREST filter survives the reload: index 0 is hero 3, not selected, and index 1
    // is hero 1, selected.
    list->lstHeroSelectd = {1};
    list->ReLoad();
    EXPECT_EQ(Shown(), (std::vector<int64_t>{3, 1}));
    EXPECT_FALSE(Cell(0)->m_HeroThumbClickAble->IsChecked());
    EXPECT_TRUE(Cell(1)->m_HeroThumbClickAble->IsChecked());
}

TEST_F(ToolFormationHeroListV2Test, LockedAndDeadThumbsToastAndOthersReachTheScene) {
    // The three heroes have equal sort keys and stay in the order given, so Cell(0) is hero 1.
    Open({ToolHero(1), ToolHero(2), ToolHero(3)});
    std::vector<int64_t> picked;
    list->SetHeroClickCallback([&](std::shared_ptr<HeroModel> h) { picked.push_back(h->m_HeroId); });
    Cell(0)->m_HeroThumbClickAble->OnHeroClick();
    EXPECT_EQ(picked, std::vector<int64_t>{1});
    // Each refusal uses its own cell, so the lock on cell 1 cannot hide the death check on cell 2.
    // The picked list must still hold just the first hero at the end.
    Cell(1)->m_HeroThumbClickAble->SetLock(true, "Locked for now");
    Cell(1)->m_HeroThumbClickAble->OnHeroClick();
    EXPECT_EQ(Toast::LastText(), "Locked for now");
    Cell(2)->m_HeroThumbClickAble->m_HeroThumbUI->SetDeath(true);
    Cell(2)->m_HeroThumbClickAble->OnHeroClick();
    EXPECT_EQ(Toast::LastText(), "{MSG_HERO_IS_DEATH}");
    EXPECT_EQ(picked.size(), 1u);
}

// A touch on a thumb, as a player gives it, reaches the scene's callback.
TEST_F(ToolFormationHeroListV2Test, ATouchOnAThumbPicksItsHero) {
    Open({ToolHero(1), ToolHero(2)});
    std::vector<int64_t> picked;
    list->SetHeroClickCallback([&](std::shared_ptr<HeroModel> h) { picked.push_back(h->m_HeroId); });
    // Goes through the scene path of the thumb instead of calling OnHeroClick, so the way from the
    // touch to the handler is covered as well. The expected id is read from the same cell, which
    // keeps the test independent of the sort.
    ASSERT_TRUE(Click(Cell(1)->sceneObject()->path() + "/Thumb"));
    EXPECT_EQ(picked, (std::vector<int64_t>{Cell(1)->m_HeroThumbClickAble->m_HeroModel->m_HeroId}));
}

TEST_F(ToolFormationHeroListV2Test, ANullRosterIsLoggedAndShowsNothingNew) {
    // Open is bypassed so that m_Heroes keeps its initial value. The error appears once the first
    // frame has run.
    list =
        engine::Instantiate(engine::Resources::LoadTemplate(ToolFormationHeroListV2::kTemplatePath), canvas)
            ->Get<ToolFormationHeroListV2>();
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "List hero is Null"));
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
