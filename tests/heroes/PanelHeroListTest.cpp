// The hero card strip: cards filled from the heroes with check and lock marks, locked cards answering
// with a toast, the faction filter (all tabs off lists everyone), and the strip's fixed offset without
// HP bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/FeedbackFixture.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/widgets/TabManager.h"
#include "heroes/HeroThumbUI.h"
#include "heroes/PanelHeroList.h"
#include "state/models/HeroModel.h"

namespace {

// A path used by this test alone, so the small card below does not replace a real template.
constexpr const char* kCellPath = "Cells/HeroCard";

// The key comes from the last two decimal digits of the id: 0x100000001 is 4294967297, which gives
// 10 + 97 = 107. The three heroes of the fixture get 107, 108 and 109.
std::shared_ptr<HeroModel> Hero(int64_t id, HeroFaction faction) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = id;
    hero->m_HeroKey = 10 + static_cast<int>(id % 100);
    hero->m_HeroName = "Hero" + std::to_string(id);
    hero->m_Faction = faction;
    return hero;
}

// Builds the whole panel by hand: a scroll view with a pool of cards, a filter with six tabs, and
// the panel that ties them together. Tests drive the panel and read the cards back from the pool.
class PanelHeroListTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // A reduced card with just the marks and the name. The tests need no pictures, so the
        // other parts of HeroThumbUI stay unset.
        engine::Templates::Register(kCellPath, [](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 120})
                .Add<HeroThumbUI>()
                .Add<HeroThumbClickAble>();
            // The empty path points to the card's own object, where HeroThumbUI sits beside the
            // wrapper. The other paths name the children added below.
            b.Ref(&HeroThumbClickAble::m_HeroThumbUI, "")
                .Ref(&HeroThumbUI::m_GoCheck, "Check")
                .Ref(&HeroThumbUI::m_GoLock, "Lock")
                .Ref(&HeroThumbUI::m_TxtHeroName, "Name");
            b.Child("Check", [](engine::TreeBuilder&) {});
            b.Child("Lock", [](engine::TreeBuilder&) {});
            b.Child("Name", [](engine::TreeBuilder& n) { n.Add<engine::Text>(); });
        });

        auto* root = engine::SceneObject::CreateUi("PanelHeroList", canvas);
        // The root stays inactive until all references are set, so the panel does not start with a
        // missing pool or tab list. It is switched on at the end, and one frame lets it start.
        root->SetActive(false);
        panel = root->Add<PanelHeroList>();
        auto* list = engine::SceneObject::CreateUi("ScrollView", root);
        // At 420 wide the view holds the three 100-wide cards together, so the pool has no reason
        // to leave one out as scrolled away.
        list->transform()->SetSizeDelta({420, 140});
        // The panel remembers this position as its starting point. The offset test counts from the
        // 30 set here.
        list->transform()->SetAnchoredPosition({0, 30});
        list->Add<engine::Image>();
        auto* scroll = list->Add<engine::ScrollView>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        auto* viewport = engine::SceneObject::CreateUi("Viewport", list);
        // The anchors span the whole parent and the size delta is zero, so the viewport is exactly
        // as large as the list.
        viewport->transform()->SetAnchorMin({0, 0});
        viewport->transform()->SetAnchorMax({1, 1});
        viewport->transform()->SetSizeDelta({0, 0});
        viewport->Add<engine::Image>();
        viewport->Add<engine::Mask>();
        auto* content = engine::SceneObject::CreateUi("Content", viewport);
        scroll->content = content->transform();
        scroll->viewport = viewport->transform();
        // The pool sits on the scroll view's object and needs the scroll, the cell size and the
        // template before it can lay out cards.
        pool = list->Add<HorizontalPoolGroup>();
        pool->m_ScrollRect = scroll;
        pool->m_CellSize = {100, 120};
        pool->m_CellPrefabs = {engine::Templates::Find(kCellPath)};

        filter = engine::SceneObject::CreateUi("PanelFilter", root);
        tabs = filter->Add<TabManager>();
        // Ids run from 1 to 6 while the list counts from 0, so the button with id 3 is
        // m_LstButtonTab[2].
        for (int id = 1; id <= 6; ++id) {
            auto* button =
                engine::SceneObject::CreateUi("Tab" + std::to_string(id), filter)->Add<TabButton>();
            button->m_ButtonTabId = id;
            tabs->m_LstButtonTab.emplace_back(button);
        }
        panel->m_PoolHeroes = pool;
        panel->m_TabClass = tabs;
        panel->m_PanelFilter = filter;
        panel->m_GoScrollView = list;
        root->SetActive(true);
        RunFrames(1);

        // The ids need more than 32 bits and differ in their low part. Two light heroes stand
        // around a dark one, so a filter result also shows whether the list order is kept.
        heroes = {Hero(0x100000001LL, HeroFaction::LIGHT), Hero(0x100000002LL, HeroFaction::DARK),
                  Hero(0x100000003LL, HeroFaction::LIGHT)};
    }

    // Loads heroes and lets the short delay pass.
    void Load(bool showHp = false, bool disableLocked = true) {
        // SetListHero fills the strip after a short delay, so without running time there would be
        // no cards to read.
        panel->SetListHero(heroes, showHp, disableLocked);
        RunFor(0.1f);
    }
    // The cards shown, in list order.
    std::vector<HeroThumbClickAble*> Cards() const {
        // The pool's cells need not be stored in list order, and unused ones stay in the pool.
        // Inactive cells and those with a negative index are skipped, and the rest are sorted by
        // index.
        std::vector<std::pair<int, HeroThumbClickAble*>> shown;
        for (auto& cell : pool->listPool)
            if (cell.gameObj && cell.gameObj->activeSelf() && cell.index >= 0)
                shown.emplace_back(cell.index, cell.gameObj->Get<HeroThumbClickAble>());
        std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<HeroThumbClickAble*> cards;
        for (auto& s : shown) cards.push_back(s.second);
        return cards;
    }
    // A card without a model gives -1, so an empty card shows up in a comparison instead of
    // crashing the test.
    std::vector<int64_t> ShownIds() const {
        std::vector<int64_t> ids;
        for (auto* card : Cards()) ids.push_back(card->m_HeroModel ? card->m_HeroModel->m_HeroId : -1);
        return ids;
    }

    PanelHeroList* panel = nullptr;
    HorizontalPoolGroup* pool = nullptr;
    engine::SceneObject* filter = nullptr;
    TabManager* tabs = nullptr;
    PanelHeroList::HeroList heroes;
};

TEST_F(PanelHeroListTest, StartsWithTheFilterHiddenAndListensToTheTabs) {
    EXPECT_FALSE(filter->activeSelf());
    // With all tabs allowed to be off, the panel has a state without a filter, in which everyone
    // is listed.
    EXPECT_TRUE(tabs->m_AllowAllTabOff);
    EXPECT_EQ(panel->m_PointScrollViewInit, (engine::Vec2{0, 30}));
    panel->ButtonFilterClick();
    EXPECT_TRUE(filter->activeSelf());
    panel->ButtonFilterClick();
    EXPECT_FALSE(filter->activeSelf());
}

TEST_F(PanelHeroListTest, CardsShowTheHeroesAfterTheDelayWithTheirChecks) {
    int loaded = 0;
    panel->m_LoadDataDoneCB = [&] { ++loaded; };
    // The checks are given before the heroes and must be kept until the cards appear.
    panel->SetListHeroIdCheck({0x100000002LL});
    panel->SetListHero(heroes, false, true);
    // Right after the call there are neither cards nor a callback. Both come once the delay has
    // passed, and the callback comes once.
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(loaded, 0);
    RunFor(0.1f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(ShownIds(), (std::vector<int64_t>{0x100000001LL, 0x100000002LL, 0x100000003LL}));
    auto cards = Cards();
    EXPECT_FALSE(cards[0]->IsChecked());
    EXPECT_TRUE(cards[1]->IsChecked());  // the full 64-bit id, not its low half
    // A new check list refreshes the visible cards.
    panel->SetListHeroIdCheck({0x100000001LL});
    // The card pointers were taken before the new check list, so this shows that the same cards
    // are updated in place, without another delay.
    EXPECT_TRUE(cards[0]->IsChecked());
    EXPECT_FALSE(cards[1]->IsChecked());
    // Positions count from 0 in the hero list: with the first hero checked the answer is 1, and
    // with all three checked it is -1.
    EXPECT_EQ(panel->GetIndexOfFirstHeroNotSelected(), 1);
    panel->SetListHeroIdCheck({0x100000001LL, 0x100000002LL, 0x100000003LL});
    EXPECT_EQ(panel->GetIndexOfFirstHeroNotSelected(), -1);
}

TEST_F(PanelHeroListTest, LockedCardShowsItsLockTextAndDoesNotReport) {
    // The lock is set on the model before loading, because the marks are applied when the cards
    // are filled.
    heroes[1]->m_LockedInList = true;
    std::vector<int64_t> clicked;
    panel->m_HeroClickCallback = [&](std::shared_ptr<HeroModel> h) { clicked.push_back(h->m_HeroId); };
    Load();
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[1]->IsLocked());
    EXPECT_FALSE(cards[0]->IsLocked());
    // A click on a locked card ends in the toast with the hero's own lock text, and the panel's
    // callback is not called.
    cards[1]->OnHeroClick();
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(Shows("Canvas/Toast(Clone)"));
    EXPECT_EQ(TextOf("Canvas/Toast(Clone)"), heroes[1]->GetLockDescription());
    cards[0]->OnHeroClick();
    EXPECT_EQ(clicked, (std::vector<int64_t>{0x100000001LL}));

    // A disabled panel ignores clicks.
    panel->DisablePanel();
    // The third card is not locked, so the disabled panel is the one reason why its click is
    // dropped.
    cards[2]->OnHeroClick();
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(PanelHeroListTest, LockMarksStayOffWhenLockedHeroesAreAllowed) {
    heroes[1]->m_LockedInList = true;
    int clicks = 0;
    panel->m_HeroClickCallback = [&](std::shared_ptr<HeroModel>) { ++clicks; };
    // The last argument turns lock handling off. The model is still marked as locked, but the card
    // shows no mark and its click reaches the callback.
    Load(false, false);
    auto cards = Cards();
    EXPECT_FALSE(cards[1]->IsLocked());
    cards[1]->OnHeroClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelHeroListTest, FactionTabsFilterAndAllOffListsEveryone) {
    Load();
    struct Case {
        int buttonTabId;
        std::vector<int64_t> ids;
    };
    // No hero is of the forest faction, so that tab gives an empty strip and does not fall back to
    // everyone. The id -9999 belongs to no tab and stands for all tabs off.
    const Case cases[] = {
        {PanelHeroList::TAB_BTN_LIGHT, {0x100000001LL, 0x100000003LL}},
        {PanelHeroList::TAB_BTN_DARK, {0x100000002LL}},
        {PanelHeroList::TAB_BTN_FOREST, {}},
        {-9999, {0x100000001LL, 0x100000002LL, 0x100000003LL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttonTabId);
        // The cards are read straight after the call, so filtering refills the strip without the
        // delay of SetListHero.
        panel->OnTabActive(0, c.buttonTabId);
        EXPECT_EQ(ShownIds(), c.ids);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Click on tab: 2"));
    // The filter does not change the heroes given.
    EXPECT_EQ(panel->m_LstAllHeroes.size(), 3u);
}

TEST_F(PanelHeroListTest, StripMovesDownOnceWithoutHpBars) {
    engine::Transform* strip = panel->m_GoScrollView->transform();
    // The first load without HP bars moves the strip from 30 to 23. The new position is fixed, not
    // subtracted again, so a second load stays at 23 instead of reaching 16. A later load with HP
    // bars does not move it back.
    Load(false);
    EXPECT_EQ(strip->anchoredPosition(), (engine::Vec2{0, 23}));
    Load(false);
    EXPECT_EQ(strip->anchoredPosition(), (engine::Vec2{0, 23}));
    Load(true);
    EXPECT_EQ(strip->anchoredPosition(), (engine::Vec2{0, 23}));
}

TEST_F(PanelHeroListTest, ShowResetsTheTabsAndHideKeepsTheHeroes) {
    Load();
    filter->SetActive(true);
    // Puts the panel in a used state first, with the filter open, a tab on and some tab buttons
    // hidden, so that Show has something to reset.
    tabs->m_LstButtonTab[2]->SetOn(true);
    panel->HideTabButtonLightDark();
    EXPECT_FALSE(tabs->m_LstButtonTab[1]->sceneObject()->activeSelf());
    panel->Hide();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    panel->Show();
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    EXPECT_FALSE(filter->activeSelf());
    // Show brings back the buttons that HideTabButtonLightDark took away and switches each tab
    // off. The current tab id goes to -1, meaning none.
    for (auto& button : tabs->m_LstButtonTab) {
        EXPECT_TRUE(button->sceneObject()->activeSelf());
        EXPECT_FALSE(button->m_IsOn);
    }
    EXPECT_EQ(tabs->m_CurrentTabIdActive, -1);
    // The heroes were loaded before Hide and not given again, so the panel itself has kept them.
    EXPECT_EQ(panel->m_LstAllHeroes.size(), 3u);
}

}  // namespace
