// The special-event popup over its template on a driven clock: the list reply becomes tabs in reply
// order, a tab's panel is made once (told its event id, then its detail URL) and resumed when its tab
// opens again, unknown templates and panels without a panel component are logged, the header's time
// left keeps running while a tab is hidden, the script-driven panels come only from a verified bundle
// or the built-in copy, and scripts reach the three openers through one name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/SpecialEventTestSupport.h"
#include "eventtemplates/special/ScriptExtendBaseEventUseForLua.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/TabButtonEventSpecial.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/TabManager.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "lua/LuaTestSupport.h"

namespace {

using specialtest::Calls;
using specialtest::ProbePanel;

// Templates 4 and 117 in the event lists below resolve to the first and last of these paths, so
// the probes registered there record what the popup tells its panels.
constexpr const char* kFeast = "Prefabs/SpecialEvent2/PanelEventFeast";
constexpr const char* kSpin = "Prefabs/SpecialEvent2/PanelEventMiniGame";
constexpr const char* kRollCall = "Prefabs/SpecialEvent2/PanelEventRollCall";

class PopupSpecialEvent2Test : public specialtest::SpecialFixture {
protected:
    void SetUp() override {
        // The base set-up goes first: it registers the popup's templates and empties Calls(), and
        // then the probes go in under the three panel paths.
        SpecialFixture::SetUp();
        specialtest::RegisterProbe(kFeast, SpEventServiceDefine::SV_LOAD_EVENT_FEAST);
        specialtest::RegisterProbe(kSpin, SpEventServiceDefine::SV_LOAD_EVENT_MINI_GAME_SPIN);
        specialtest::RegisterProbe(kRollCall, SpEventServiceDefine::SV_LOAD_EVENT_ROLL_CALL);
    }
    void TearDown() override {
        // The bundle source is set through a static call and would outlive the test, so a fake one
        // must not stay behind for the next.
        ScriptBundles::SetSource(nullptr);
        SpecialFixture::TearDown();
    }
    // The three times differ on purpose: 90 seconds for the countdown, 0 for an event with no time
    // to show, and the 3600 that Event() fills in for the third.
    PopupSpecialEvent2* OpenThree() {
        return Open(List({Event(11, 4, "Feast", 90), Event(12, 121, "Wheel", 0), Event(13, 117, "Roll call")}));
    }
    // Taps the event's tab as a player would.
    bool TapTab(PopupSpecialEvent2* popup, int eventId) {
        // Tabs are found by the event id in their name, not by position, so event 12 is
        // "TabButtonEvent_12" wherever it stands in the column.
        engine::SceneObject* tab =
            popup->m_TfTabContainer->FindChild(PopupSpecialEvent2::kTabButtonName + std::to_string(eventId));
        if (!tab) return false;
        // The tap goes through the real click path, so a tab covered by the column's mask reports
        // false here even though the object exists.
        const bool reached = Click(PathOf(tab));
        RunFrames(1);
        return reached;
    }
    // Panels of other tabs stay in the dictionary while hidden, so being listed there is not
    // enough; the active flag tells which one the player sees.
    static std::vector<int> ShownPanels(PopupSpecialEvent2* popup) {
        std::vector<int> shown;
        for (const auto& [id, go] : popup->m_DictGoEvent)
            if (go && go->activeSelf()) shown.push_back(id);
        return shown;
    }
};

TEST_F(PopupSpecialEvent2Test, TheListBecomesTabsInReplyOrderAndTheFirstEventOpens) {
    PopupSpecialEvent2* popup = OpenThree();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_ListEventInfo.size(), 3u);
    std::vector<std::string> tabs;
    for (int i = 0; i < popup->m_TfTabContainer->childCount(); ++i)
        tabs.push_back(popup->m_TfTabContainer->GetChild(i)->name());
    EXPECT_EQ(tabs, (std::vector<std::string>{"TabButtonEvent_11", "TabButtonEvent_12", "TabButtonEvent_13"}));
    std::vector<int> ids;
    for (const auto& tab : popup->m_TabManager->m_LstButtonTab) ids.push_back(tab->m_ButtonTabId);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(popup->m_TabManager->m_CurrentTabIdActive, 11);
    EXPECT_TRUE(popup->m_TabManager->m_LstButtonTab[0]->m_IsOn);
    EXPECT_FALSE(popup->m_TabManager->m_LstButtonTab[1]->m_IsOn);
    EXPECT_FALSE(popup->m_PrefabTabButton->sceneObject()->activeSelf()) << "the tab template stays hidden";
    EXPECT_EQ(popup->m_TextTitle->text(), "Feast");
    // Only the first event's panel, told its id before its URL, asking its detail once.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Event_11 GetEventId 11", "Event_11 LoadEventDetail " + DetailUrl(11)}));
    // Event 11's address comes from its urlNext with the ids filled in. Events 12 and 13 have tabs
    // but no panel yet, so nothing is asked for them.
    EXPECT_EQ(Gets(), std::vector<std::string>{DetailUrl(11)});
    EXPECT_EQ(ShownPanels(popup), std::vector<int>{11});
    EXPECT_EQ(PanelOf(popup, 11)->parent(), popup->m_TfEventContainer.get());
    // Template 121 belongs to the second event, whose tab has not been opened, so this line is
    // logged without its panel being shown.
    EXPECT_TRUE(log.Contains("Event :121"));
}

TEST_F(PopupSpecialEvent2Test, EveryTabShowsItsIconAndTheDefaultWhenItHasNone) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName("icon_21");
    // Event() gives every entry an icon path built from its id. The test registers a sprite for
    // icon_21 and none for icon_22, which sends the second tab to the default.
    engine::Resources::Register<engine::Sprite>("Images/Ev/icon_21", sprite);
    PopupSpecialEvent2* popup = Open(List({Event(21, 4, "Has icon"), Event(22, 4, "No icon")}));
    ASSERT_NE(popup, nullptr);
    auto icon = [&](int id) {
        auto* tab = popup->m_TfTabContainer->FindChild("TabButtonEvent_" + std::to_string(id))->Get<TabButtonEventSpecial>();
        return tab->m_ImageIconEvent->sprite();
    };
    ASSERT_NE(icon(21), nullptr);
    EXPECT_EQ(icon(21)->name(), "icon_21");
    EXPECT_NE(icon(22), icon(21));
}

TEST_F(PopupSpecialEvent2Test, ATabOpenedAgainReusesItsPanelAndResumesItOnce) {
    PopupSpecialEvent2* popup = OpenThree();
    ASSERT_NE(popup, nullptr);
    // Drops the detail request event 11 made on opening, so the lists checked below hold what the
    // taps cause.
    Gets();
    engine::SceneObject* first = PanelOf(popup, 11);
    Calls().clear();

    ASSERT_TRUE(TapTab(popup, 13));
    // A first opening gives the id and the URL but no resume call; resuming is kept for a panel
    // that already exists.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Event_13 GetEventId 13", "Event_13 LoadEventDetail " + DetailUrl(13)}));
    EXPECT_EQ(ShownPanels(popup), std::vector<int>{13});
    EXPECT_EQ(popup->m_TextTitle->text(), "Roll call");
    EXPECT_EQ(Gets(), std::vector<std::string>{DetailUrl(13)});
    Calls().clear();

    ASSERT_TRUE(TapTab(popup, 11));
    EXPECT_EQ(Calls(), std::vector<std::string>{"Event_11 OnEventResume"});
    // The same object comes back, so whatever the panel had loaded is still there and no new
    // request is needed.
    EXPECT_EQ(PanelOf(popup, 11), first) << "no second panel";
    EXPECT_EQ(ShownPanels(popup), std::vector<int>{11});
    EXPECT_TRUE(Gets().empty()) << "no detail asked again";
    EXPECT_TRUE(log.Contains("------ Event resume: Event_11"));
    Calls().clear();

    // The tab already on does nothing.
    ASSERT_TRUE(TapTab(popup, 11));
    // The tap itself succeeds, but choosing the active tab again neither resumes nor reloads its
    // panel.
    EXPECT_TRUE(Calls().empty());
    // Two panels for three events: event 12 was never opened, so it never got one.
    EXPECT_EQ(popup->m_DictGoEvent.size(), 2u);
    EXPECT_EQ(popup->m_TfEventContainer->childCount(), 2);
}

TEST_F(PopupSpecialEvent2Test, TabsBeyondTheColumnScrollIntoReach) {
    std::vector<std::string> events;
    // Nine events, 61 to 69, make more tabs than the column can show, which puts the last one
    // under the mask.
    for (int id = 61; id <= 69; ++id) events.push_back(Event(id, 4, "Event " + std::to_string(id)));
    PopupSpecialEvent2* popup = Open(List(events));
    ASSERT_NE(popup, nullptr);
    engine::SceneObject* last = popup->m_TfTabContainer->FindChild("TabButtonEvent_69");
    ASSERT_NE(last, nullptr);
    const std::string column = PathOf(popup->sceneObject()) + "/Content/TabScroll";
    EXPECT_FALSE(Click(PathOf(last))) << "below the column: hidden by its mask";
    RunFrames(1);
    // Dragging upwards moves the later tabs into view. The second that follows lets the scrolling
    // settle, since a tap lands where the tab is at that moment.
    ASSERT_TRUE(Drag(column, {0, 500}, 10));
    RunFor(1.f);
    ASSERT_TRUE(TapTab(popup, 69));
    EXPECT_EQ(popup->m_TextTitle->text(), "Event 69");
    EXPECT_EQ(ShownPanels(popup), std::vector<int>{69});
}

TEST_F(PopupSpecialEvent2Test, AnUnknownTemplateIsLoggedAndShowsNoPanel) {
    // A stored panel without a panel component is shown, empty.
    engine::Templates::Register("Prefabs/SpecialEvent2/PanelEventHarvestDay", [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    });
    // The three entries take different paths: 999 has no prefab, 17 leads to the bare panel
    // registered above, and 4 has a working probe.
    PopupSpecialEvent2* popup = Open(List({Event(31, 999, "Unknown"), Event(32, 17, "Bare"), Event(33, 4, "Feast")}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- INVALID PREFAB EVENT: "));
    // A failed lookup stores nothing, not even a null entry, which is why opening the tab later
    // can try again.
    EXPECT_TRUE(popup->m_DictGoEvent.empty());
    EXPECT_EQ(popup->m_TextTitle->text(), "Unknown") << "the header still shows the event";
    EXPECT_EQ(popup->m_TfEventContainer->childCount(), 0);

    ASSERT_TRUE(TapTab(popup, 32));
    ASSERT_NE(PanelOf(popup, 32), nullptr);
    EXPECT_EQ(PanelOf(popup, 32)->name(), "Event_32");
    EXPECT_TRUE(PanelOf(popup, 32)->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Found no script on panel event: SpEventPanelBase"));

    // Opening the unknown one again tries again, and hides the others.
    log.Clear();
    // The log was cleared just before, so the message found next can come from this second attempt
    // alone.
    ASSERT_TRUE(TapTab(popup, 31));
    EXPECT_TRUE(log.Contains("------- INVALID PREFAB EVENT: "));
    EXPECT_TRUE(ShownPanels(popup).empty());
    // The bare panel of event 32 is the one entry. Event 31 failed twice and event 33 was never
    // opened.
    EXPECT_EQ(popup->m_DictGoEvent.size(), 1u);
}

TEST_F(PopupSpecialEvent2Test, ListsWithoutEventsShowNothing) {
    // In order: an empty list, a missing key, a list of the wrong type, a top-level array, text
    // that is not JSON, and an empty reply. The popup opens for all of them and stays blank.
    const char* bodies[] = {R"({"eventList":[]})", R"({"other":1})", R"({"eventList":"x"})", "[]", "not json", ""};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        PopupSpecialEvent2* popup = Open(body);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->m_ListEventInfo.empty());
        EXPECT_EQ(popup->m_TfTabContainer->childCount(), 0);
        EXPECT_TRUE(popup->m_DictGoEvent.empty());
        EXPECT_EQ(popup->m_TextTitle->text(), "");
        EXPECT_EQ(popup->m_TextCountdown->m_TextTime->text(), "");
        EXPECT_TRUE(Gets().empty());
        // Each body gets a popup of its own, and the frame run after this lets the old one go
        // before the next opens.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupSpecialEvent2Test, AListAnsweringAnotherUrlIsNotTaken) {
    PopupSpecialEvent2* popup = PopupSpecialEvent2::ShowUp();
    ASSERT_NE(popup, nullptr);
    // Takes the first popup's group-11 request off the list. That request stays unanswered, so the
    // popup is still waiting when the other list arrives.
    Gets();
    auto other = PopupSpecialEvent2::ShowUp(4);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Gets(), std::vector<std::string>{"http://ev.test/events/type/4/serverId/7/userId/42"});
    ASSERT_TRUE(Answer("http://ev.test/events/type/4/serverId/7/userId/42", List({Event(41, 4, "Type four")})));
    // Both popups are open and waiting for a list, so the URL has to decide which one takes the
    // reply.
    EXPECT_TRUE(popup->m_ListEventInfo.empty());
    ASSERT_EQ(other->m_ListEventInfo.size(), 1u);
    EXPECT_EQ(other->m_ListEventInfo[0].m_EventId, 41);
}

TEST_F(PopupSpecialEvent2Test, TheTimeLeftKeepsRunningWhileItsTabIsHidden) {
    PopupSpecialEvent2* popup = OpenThree();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextCountdown->GetTimeLeft(), 90);
    EXPECT_EQ(popup->m_TextCountdown->m_TextTime->text(), "00:01:30");
    ASSERT_TRUE(TapTab(popup, 12));
    EXPECT_EQ(popup->m_TextCountdown->m_TextTime->text(), "") << "nothing left shows nothing";
    // The one-second timer ticks on the frame that takes it past a second (every 65 frames of 1/64 s):
    // 30 ticks.
    RunFrames(30 * 65);
    EXPECT_EQ(popup->m_ListEventInfo[1].m_TimeRemain, 0) << "0 is not lowered further";
    ASSERT_TRUE(TapTab(popup, 11));
    // The remaining time is kept in the event's own entry, not in the header's countdown. Coming
    // back to the tab therefore shows 60, not the 90 it had when it was left.
    EXPECT_EQ(popup->m_ListEventInfo[0].m_TimeRemain, 60);
    EXPECT_EQ(popup->m_TextCountdown->GetTimeLeft(), 60);
    EXPECT_EQ(popup->m_TextCountdown->m_TextTime->text(), "00:01:00");
}

TEST_F(PopupSpecialEvent2Test, TheScriptDrivenTemplatesOpenTheirBuiltInPanels) {
    PopupSpecialEvent2* popup = Open(List({Event(51, 217, "Santa"), Event(52, 20, "Wish"), Event(53, 14, "Puppet"),
                                           Event(54, 315, "Package")}));
    ASSERT_NE(popup, nullptr);
    // Event 51 opens by itself as the first in the list. Tapping it last reopens its panel, so
    // there are still four panels and not five.
    for (int id : {52, 53, 54, 51}) ASSERT_TRUE(TapTab(popup, id)) << id;
    ASSERT_EQ(popup->m_DictGoEvent.size(), 4u);
    for (const auto& [id, go] : popup->m_DictGoEvent) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(go);
        EXPECT_NE(go->Get<ScriptExtendBaseEventUseForLua>(), nullptr);
        auto* lua = go->Get<LuaBehaviour>();
        ASSERT_NE(lua, nullptr);
        // The panel must hold its script text as well as the component, or it would open with
        // nothing to run.
        EXPECT_FALSE(lua->GetLuaScriptText().empty());
    }
    EXPECT_TRUE(Gets().empty()) << "the scripted panels ignore the detail URL";
    EXPECT_TRUE(log.Contains("PanelEventXmasSanta: built-in copy running"));
    EXPECT_TRUE(log.Contains("PanelEventXmasPackage: built-in copy running"));
}

TEST_F(PopupSpecialEvent2Test, AScriptDrivenPanelComesFromABundleOnlyOnceTheBundlePassedItsCheck) {
    // The extra child and the separate object make this template distinct from the built-in one of
    // the same name, so comparing pointers shows which was picked.
    auto bundlePanel = std::make_shared<engine::Template>("PanelEventXmasSanta", [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<ScriptExtendBaseEventUseForLua>();
        b.Child("FromBundle", [](engine::TreeBuilder&) {});
    });
    const struct {
        bool verified;
        bool fromBundle;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verified);
        auto bundles = std::make_shared<luatest::FakeBundles>();
        bundles->bundles[ScriptBundles::kLuaContentBundle].verified = c.verified;
        // The bundle holds the template in both cases, so the verified flag alone decides. An
        // unverified bundle leads to the built-in copy, not to a missing panel.
        bundles->bundles[ScriptBundles::kLuaContentBundle].templates["PanelEventXmasSanta"] = bundlePanel;
        ScriptBundles::SetSource(bundles);
        auto tpl = PopupSpecialEvent2::LoadPanelTemplate(217, "Prefabs/SpecialEvent2/PanelEventXmasSanta");
        ASSERT_NE(tpl, nullptr);
        EXPECT_EQ(tpl == bundlePanel, c.fromBundle);
        EXPECT_EQ(tpl == engine::Templates::Find("Prefabs/SpecialEvent2/PanelEventXmasSanta"), !c.fromBundle);
    }
    // A panel that is not script-driven never comes from the bundle.
    auto bundles = std::make_shared<luatest::FakeBundles>();
    bundles->bundles[ScriptBundles::kLuaContentBundle].templates["PanelEvent2Package"] = bundlePanel;
    ScriptBundles::SetSource(bundles);
    // The bundle offers a template under this very name, yet template 115 still gets the
    // registered one.
    EXPECT_EQ(PopupSpecialEvent2::LoadPanelTemplate(115, "Prefabs/SpecialEvent2/PanelEvent2Package"),
              engine::Templates::Find("Prefabs/SpecialEvent2/PanelEvent2Package"));
    // With no path for the template there is nothing to load, and the caller gets null.
    EXPECT_EQ(PopupSpecialEvent2::LoadPanelTemplate(999, ""), nullptr);
}

TEST_F(PopupSpecialEvent2Test, ScriptsReachTheThreeOpenersThroughOneName) {
    // One script name covers three kinds of argument. No argument and 11 ask for the same list,
    // another number goes into the type part of the URL, and text is used as the whole URL with
    // its {userId} left as written.
    const struct {
        const char* call;
        const char* url;
    } cases[] = {
        {"PopupSpecialEvent2.ShowUp()", kListUrl},
        {"PopupSpecialEvent2.ShowUp(11)", kListUrl},
        {"PopupSpecialEvent2.ShowUp(9)", "http://ev.test/events/type/9/serverId/7/userId/42"},
        {"PopupSpecialEvent2.ShowUp('http://ev.test/own/list?x={userId}')", "http://ev.test/own/list?x={userId}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_TRUE(LuaBehaviour::luaEnv()->Run(c.call, "special"));
        EXPECT_EQ(Gets(), std::vector<std::string>{c.url});
        auto popups = engine::SceneObject::FindAll<PopupSpecialEvent2>();
        // Exactly one popup is found because the previous case destroyed its own and ran a frame.
        // Without that, the count would grow with the cases.
        ASSERT_EQ(popups.size(), 1u);
        engine::Destroy(popups[0]->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupSpecialEvent2Test, TheCloseButtonClosesThePopup) {
    PopupSpecialEvent2* popup = OpenThree();
    ASSERT_NE(popup, nullptr);
    // The reference turns false once the popup is destroyed, whereas the raw pointer could not be
    // tested after that.
    engine::Ref<PopupSpecialEvent2> ref(popup);
    RunFor(0.5f);
    ASSERT_TRUE(Click(PathOf(popup->sceneObject()) + "/Content/ButtonClose"));
    // Leaves time for the popup to close and be destroyed before the check.
    RunFor(1.0f);
    EXPECT_FALSE(ref);
}

TEST_F(PopupSpecialEvent2Test, TheEventUrlFillsOnlyTheEventId) {
    SpEventInfo info;
    info.m_EventId = 77;
    info.m_UrlNextRaw = "events/x/{eventId}?t={times}&u={userId}";
    // {eventId} becomes 77 and {userId} the fixture's 42, while {times} has no value here and is
    // emptied, leaving "t=". The base address is put in front of the relative path.
    EXPECT_EQ(info.GetUrlEvent(), "http://ev.test/events/x/77?t=&u=42");
}

}  // namespace
