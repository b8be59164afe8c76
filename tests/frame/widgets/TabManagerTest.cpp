/*
 * Drives a tab bar with simulated clicks and compares what the owner hears with what the buttons
 * show. MakeBar builds canvas, bar and buttons and ties the listener, the click callback and the
 * all-click action to the fixture's recorder and counter. Press clicks by position, Reports reads
 * back the recorded tabs and Looks the visible states. In normal mode one tab id stays active; in
 * toggle mode a second press switches it off. The table covers press sequences, and the single
 * tests cover the bar's direct calls and special setups.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/widgets/ITabListener.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"

namespace {

// Differs from the tab ids used in the tests, so a mix-up of the two listener arguments would
// show.
constexpr int kBarId = 7;

// What the owning screen hears, in order: ("listener", tab) and ("callback", tab).
struct Recorder : ITabListener {
    void OnTabActive(int tabId, int buttonTabId) override {
        barIds.push_back(tabId);
        heard.emplace_back("listener", buttonTabId);
    }
    std::vector<int> barIds;
    std::vector<std::pair<std::string, int>> heard;
};

class TabManagerTest : public engine::testing::UiFixture {
protected:
    // A bar "Canvas/Tabs" with one button "Tab<i>" per id, side by side, each with "On" and "Off" looks.
    TabManager* MakeBar(const std::vector<int>& ids, bool toggle) {
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        // The canvas and its raycaster are needed for clicks to reach the buttons.
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* bar = engine::SceneObject::CreateUi("Tabs", canvas);
        bar->transform()->SetSizeDelta({1000, 100});
        auto* tabs = bar->Add<TabManager>();
        tabs->m_TabId = kBarId;
        tabs->m_AllowAllTabOff = toggle;
        tabs->m_Listener = &recorder;
        tabs->m_TabClickCb = [this](int id) { recorder.heard.emplace_back("callback", id); };
        tabs->SetActionTabAllClick([this] { ++allClicks; });
        for (size_t i = 0; i < ids.size(); ++i) {
            TabButton* tab = MakeButton("Tab" + std::to_string(i), bar, ids[i]);
            // Centres 120 apart with buttons 100 wide leave a gap of 20, so a click on one cannot
            // land on its neighbour.
            tab->transform()->SetAnchoredPosition({-450 + 120.f * static_cast<float>(i), 0});
            tabs->m_LstButtonTab.emplace_back(tab);
        }
        return tabs;
    }
    static TabButton* MakeButton(const std::string& name, engine::SceneObject* parent, int id) {
        engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
        go->transform()->SetSizeDelta({100, 80});
        go->Add<engine::Image>();
        go->Add<engine::Button>();
        auto* tab = go->Add<TabButton>();
        tab->m_ButtonTabId = id;
        tab->m_GoOn = engine::SceneObject::CreateUi("On", go);
        tab->m_GoOff = engine::SceneObject::CreateUi("Off", go);
        return tab;
    }
    // Takes the position in the bar, not the tab id; the two differ where ids repeat. A failed
    // assertion leaves only this helper, and the test goes on.
    void Press(int index) { ASSERT_TRUE(Click("Canvas/Tabs/Tab" + std::to_string(index))); }
    // Each button's look: on looks shown and off looks hidden, or the reverse.
    std::vector<bool> Looks(const TabManager* tabs) const {
        std::vector<bool> on;
        // Also checks that exactly one of the two looks is shown and that m_IsOn agrees with it,
        // so comparing the returned list covers the whole state.
        for (auto& tab : tabs->m_LstButtonTab) {
            EXPECT_NE(tab->m_GoOn->activeSelf(), tab->m_GoOff->activeSelf());
            EXPECT_EQ(tab->m_IsOn, tab->m_GoOn->activeSelf());
            on.push_back(tab->m_GoOn->activeSelf());
        }
        return on;
    }
    // The tabs heard, taking the listener's word (the callback must have said the same right after).
    std::vector<int> Reports() const {
        std::vector<int> reports;
        for (size_t i = 0; i < recorder.heard.size(); ++i) {
            if (recorder.heard[i].first != "listener") continue;
            // The bound is reported here and tested again below, so a missing callback at the end
            // fails the test without reading past the list.
            EXPECT_LT(i + 1, recorder.heard.size());
            if (i + 1 < recorder.heard.size()) {
                EXPECT_EQ(recorder.heard[i + 1],
                          (std::pair<std::string, int>{"callback", recorder.heard[i].second}));
            }
            reports.push_back(recorder.heard[i].second);
        }
        return reports;
    }

    Recorder recorder;
    int allClicks = 0;
};

struct SequenceCase {
    const char* name;
    bool toggle;
    std::vector<int> ids;
    // Positions rather than ids, so that either of two buttons sharing an id can be pressed.
    std::vector<int> presses;  // button positions
    std::vector<int> reports;
    std::vector<bool> looks;
    int allClicks;
};
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// -9999 is reported when a tab goes off. In ToggleSameIdTwice the first press switches both
// buttons with id 1 on and reports 1 twice; the second, on the other button, finds them on,
// switches both off and reports -9999 twice. Normal mode reports a shared id once, and pressing
// the active tab again reports nothing but counts one all-click.
const SequenceCase kSequences[] = {
    {"NormalSwitches", false, {0, 1, 2}, {0, 1, 0}, {0, 1, 0}, {true, false, false}, 0},
    {"NormalActiveAgainRunsTheAllClickOnly", false, {0, 1, 2}, {1, 1, 2}, {1, 2}, {false, false, true}, 1},
    {"NormalSameIdSwitchesTogetherAndReportsOnce", false, {0, 1, 1}, {2}, {1}, {false, true, true}, 0},
    {"ToggleTwiceSwitchesAllOff", true, {0, 1, 2}, {1, 1}, {1, -9999}, {false, false, false}, 0},
    {"ToggleMovesOn", true, {0, 1, 2}, {1, 2}, {1, 2}, {false, false, true}, 0},
    {"ToggleSameIdReportsForEachButton", true, {0, 1, 1}, {1}, {1, 1}, {false, true, true}, 0},
    {"ToggleSameIdTwice", true, {0, 1, 1}, {1, 2}, {1, 1, -9999, -9999}, {false, false, false}, 0},
};

class TabSequenceTest : public TabManagerTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TabSequenceTest, ReportsAndLooksFollowThePresses) {
    const SequenceCase& c = GetParam();
    TabManager* tabs = MakeBar(c.ids, c.toggle);
    for (int press : c.presses) Press(press);
    EXPECT_EQ(Reports(), c.reports);
    EXPECT_EQ(Looks(tabs), c.looks);
    EXPECT_EQ(allClicks, c.allClicks);
    // The listener always hears the bar's own id.
    EXPECT_EQ(recorder.barIds, std::vector<int>(c.reports.size(), kBarId));
    // Only the first press is looked up: its position is turned into the id of that button.
    EXPECT_TRUE(log.Contains(engine::LogType::Info,
                             "------- On button tab click: " + std::to_string(c.ids[c.presses[0]])));
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TabSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabManagerTest, ToggleModeReportsWhenItReachesTheButtonBeforeLaterOnesGoOff) {
    TabManager* tabs = MakeBar({1, 2}, true);
    Press(1);
    bool laterStillOn = false;
    // Replaces the recorder's callback with one that looks at the later button at the moment of
    // the report. Reports cannot be used after this, as it expects a callback entry behind each
    // listener entry.
    tabs->m_TabClickCb = [&](int) { laterStillOn = tabs->m_LstButtonTab[1]->m_IsOn; };
    Press(0);
    // The buttons are handled in list order, so the first one reports while the second still has
    // its old state.
    EXPECT_TRUE(laterStillOn);
    EXPECT_EQ(Looks(tabs), (std::vector<bool>{true, false}));
    // Toggle mode keeps no active tab.
    EXPECT_EQ(tabs->m_CurrentTabIdActive, -1);
}

TEST_F(TabManagerTest, SetTabActiveShowsATabSilentlyAndItsPressRunsTheAllClick) {
    TabManager* tabs = MakeBar({0, 1, 2}, false);
    // Makes tab 1 the active one without telling listener or callback, so the press that follows
    // counts as a repeat.
    tabs->SetTabActive(1);
    EXPECT_EQ(Looks(tabs), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(recorder.heard.empty());
    Press(1);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_EQ(allClicks, 1);
}

TEST_F(TabManagerTest, AfterSetAllActiveOrResetTabAnyPressReports) {
    TabManager* tabs = MakeBar({0, 1, 2}, false);
    tabs->SetTabActive(1);
    tabs->SetAllActive();
    EXPECT_EQ(tabs->m_CurrentTabIdActive, -1);
    EXPECT_EQ(Looks(tabs), (std::vector<bool>{true, true, true}));
    // The tab already looks on, yet its press is reported: the active id decides, not the look,
    // and that id was cleared to -1.
    Press(1);
    EXPECT_EQ(Reports(), (std::vector<int>{1}));

    // Hides a button first, to show that ResetTab brings hidden buttons back as well as switching
    // the looks off.
    tabs->HideTabButton({0});
    tabs->ResetTab();
    EXPECT_TRUE(tabs->m_LstButtonTab[0]->sceneObject()->activeSelf());
    EXPECT_EQ(Looks(tabs), (std::vector<bool>{false, false, false}));
    // Tab 1 was the last one pressed; it is reported again only because the reset forgot it.
    Press(1);
    EXPECT_EQ(Reports(), (std::vector<int>{1, 1}));
    EXPECT_EQ(allClicks, 0);
}

TEST_F(TabManagerTest, HideTabButtonHidesOnlyThePositionsInTheList) {
    TabManager* tabs = MakeBar({0, 1, 2}, false);
    // Of these positions only 1 exists in a bar of three: 3 is just past the end, and -1 and 99
    // are out of range and ignored.
    tabs->HideTabButton({1, 3, -1, 99});
    EXPECT_TRUE(IsActive("Canvas/Tabs/Tab0"));
    EXPECT_FALSE(IsActive("Canvas/Tabs/Tab1"));
    EXPECT_TRUE(IsActive("Canvas/Tabs/Tab2"));
    // An empty list hides nothing and shows nothing again, so the earlier hiding stays.
    tabs->HideTabButton({});
    EXPECT_FALSE(IsActive("Canvas/Tabs/Tab1"));
}

TEST_F(TabManagerTest, DisabledTabsTakeNoPresses) {
    TabManager* tabs = MakeBar({0, 1}, false);
    tabs->DisableAllTabButton();
    // Uses Click directly, because Press would demand that the click succeed.
    Click("Canvas/Tabs/Tab1");
    EXPECT_TRUE(recorder.heard.empty());
    for (auto& tab : tabs->m_LstButtonTab)
        EXPECT_FALSE(tab->sceneObject()->Get<engine::Button>()->interactable());
}

TEST_F(TabManagerTest, ButtonsMadeAtRunTimeJoinTheBar) {
    TabManager* tabs = MakeBar({}, false);
    std::vector<TabButton*> made;
    for (int id : {5, 6}) {
        // The name is built before the button is added, giving Tab0 and Tab1, while the position
        // below uses the grown count, giving 120 and 240.
        made.push_back(MakeButton("Tab" + std::to_string(made.size()), tabs->sceneObject(), id));
        made.back()->transform()->SetAnchoredPosition({120.f * static_cast<float>(made.size()), 0});
    }
    RunFrames(1);
    // The bar started with an empty list, so the buttons respond to it only from this call on.
    tabs->SetListButtonTab(made);
    Press(1);
    EXPECT_EQ(Reports(), (std::vector<int>{6}));
    EXPECT_EQ(Looks(tabs), (std::vector<bool>{false, true}));
}

TEST_F(TabManagerTest, AButtonWithoutABarStaysSilent) {
    TabManager* tabs = MakeBar({0}, false);
    TabButton* lone = MakeButton("Lone", tabs->sceneObject()->parent(), 3);
    lone->transform()->SetAnchoredPosition({0, 200});
    // The click itself lands, but the button was never put into a bar's list, so there is nobody
    // to pass it to.
    EXPECT_TRUE(Click("Canvas/Lone"));
    EXPECT_FALSE(log.Contains("On button tab click"));
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(TabManagerTest, AListenerDestroyedBeforeThePressIsNotCalled) {
    // Being a component as well as a listener, it dies with its scene object while the bar still
    // refers to it.
    struct ScreenListener : engine::Behaviour, ITabListener {
        void OnTabActive(int, int) override { ++calls; }
        int calls = 0;
    };
    TabManager* tabs = MakeBar({0, 1}, false);
    auto* screen = engine::SceneObject::Create("Screen")->Add<ScreenListener>();
    tabs->m_Listener = screen;
    Press(0);
    EXPECT_EQ(screen->calls, 1);
    engine::DestroyImmediate(screen->sceneObject());
    Press(1);
    // The bar skips the destroyed listener but still runs the callback, which is the last thing
    // recorded.
    EXPECT_EQ(recorder.heard.back(), (std::pair<std::string, int>{"callback", 1}));
}

}  // namespace
