// The event centre, the new-event notice and the check-in popup in process over real HTTP against the
// stand-in server, logged in through its account service: the hub opens the notice pushed with 7
// (confirmed with 92) and closing drops it; the script entry PopupGameEvents.ShowYourself lists tab 0
// (8000) and shows the first event's accumulation panel (8001), whose row claim (8002) is followed by the
// detail again; the hub's check-in button opens the check-in popup, which claims its day (8002) and
// reloads its detail (8001) and list (8000). No line the client logs holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/UiTesting.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupGameEvents.h"
#include "events/PopupNotifyNewEvent.h"
#include "events/cells/EventCells.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelAccumulatedEvent.h"
#include "events/panels/PanelCheckinEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/CacheManager.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "home/Home2Scene.h"
#include "home/PanelHomeMenu.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/PopupTextInput.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"

namespace {

class EventCentreE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        PopupGameEvents::RegisterTemplates();
        PopupNotifyNewEvent::RegisterTemplate();
        EventPanelTemplates::RegisterAll();
        Home2Scene::RegisterScene();
        CacheManager::Instance().ClearCache();
        // A login through the account service gives the session the event service knows.
        session = e2e::LogInForEvents(server.port(), server.url(), "event-e2e");
        ASSERT_FALSE(session.empty());
    }
    void TearDown() override {
        // No line the client wrote shows the session (URLs carrying it are logged up to their query).
        e2e::ExpectNoLineHolds(log, session);
        Constants::ENABLE_POPUP_HEN_GIO = false;
        UiFixture::TearDown();
    }
    // The game actions the server was asked so far.
    std::vector<int> Asked() const { return e2e::AskedActions(server.port()); }
    // The event service ids (8000 and up) of the web requests the client logged, in order.
    std::vector<int> WebRequests() const {
        return e2e::LoggedWebRequests(log, [](int id) { return id >= 8000 && id < 9000; });
    }
    size_t Requested(int serviceId) const {
        const std::vector<int> ids = WebRequests();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), serviceId));
    }

    e2e::StandInServer server;
    std::string session;
};

TEST_F(EventCentreE2ETest, TheHubOpensThePushedNoticeAndClosingDropsIt) {
    Constants::ENABLE_POPUP_HEN_GIO = true;
    server.PostFault("/_events/notice/", "on");
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    ASSERT_TRUE(Pump([] { return engine::SceneObject::FindFirst<PopupNotifyNewEvent>() != nullptr; }));
    ASSERT_EQ(StaticData::m_ShopNotification.size(), 1u);
    EXPECT_EQ(StaticData::m_ShopNotification[0]->m_DataEventId, 101);
    auto* notice = engine::SceneObject::FindFirst<PopupNotifyNewEvent>();
    EXPECT_EQ(notice->m_ParrentTextBanner->childCount(), 2);
    const auto& offered = StaticData::m_ShopNotification[0]->bm;
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(notice->m_TransformLoot->childCount(),
              static_cast<int>(offered->ToListModelObject(false).size()));
    ASSERT_TRUE(Pump([&] {
        const std::vector<int> asked = Asked();
        return std::find(asked.begin(), asked.end(), DataSender::NOTIFY_SHOW_CONFIRM) != asked.end();
    }));
    // The confirmation leaves in the frame the notice opens, before the popup's first frame starts its
    // opening; the player closes it once it is up.
    RunFrames(1);
    notice->ClosePopup();
    RunFor(1.0);
    EXPECT_TRUE(StaticData::m_ShopNotification.empty());
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupNotifyNewEvent>(), nullptr);
}

TEST_F(EventCentreE2ETest, TheScriptEntryShowsTheAccumulationPanelAndARowClaimReloadsIt) {
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    RunFrames(2);
    ASSERT_TRUE(LuaBehaviour::luaEnv()->Run("PopupGameEvents.ShowYourself()", "events"));
    auto* host = PopupGameEvents::Find();
    ASSERT_NE(host, nullptr);
    // The accumulation panel on show with the first event's detail and its rows.
    auto shownPanel = [] {
        auto* panel = engine::SceneObject::FindFirst<PanelAccumulatedEvent>();
        return panel && panel->m_GameEvent && panel->m_PoolGroup && panel->m_PoolGroup->getGameObject(1)
                   ? panel
                   : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return shownPanel() != nullptr; }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8001}));
    // The break id and the check-in are left out; the group of two is one tab.
    std::vector<int> tabs;
    for (const auto& e : host->m_LstEventInfo) tabs.push_back(e->m_EventId);
    EXPECT_EQ(tabs, (std::vector<int>{101, 102}));
    PanelAccumulatedEvent* panel = shownPanel();
    EXPECT_EQ(panel->m_GameEvent->m_EventId, 101);
    ASSERT_EQ(panel->m_GameEvent->m_LstRewardData.size(), 3u);
    auto* row = panel->m_PoolGroup->getGameObject(1)->Get<CellRewardAccumulatedEvent>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Reward.m_IndexReward, 2);
    ASSERT_FALSE(row->m_Reward.m_UrlAction.empty());
    EXPECT_FALSE(row->m_ButtonReceive->activeSelf());

    // The row's claim goes out through the panel (8002); the reply's reward (the server's new gem
    // total) is applied and the panel asks the event again (8001). The row is reached, so its button is
    // hidden and its press handler is called.
    const int64_t gems = GameContext::GetIntance().m_Gem;
    row->ButtonActionClick();
    ASSERT_TRUE(Pump([&] {
        auto* shown = shownPanel();
        return GameContext::GetIntance().m_Gem != gems && shown &&
               shown->m_GameEvent->m_LstRewardData.size() == 3 &&
               shown->m_GameEvent->m_LstRewardData[1].m_UrlAction.empty();
    }));
    const std::vector<int> asked = WebRequests();
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + 4), (std::vector<int>{8000, 8001, 8002, 8001}));
    EXPECT_EQ(Requested(8002), 1u);
    // (The hub's red-dot refresh, 114, may reload it once more.)
    EXPECT_FALSE(shownPanel()->m_GameEvent->m_LstRewardData[0].m_UrlAction.empty());
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
}

TEST_F(EventCentreE2ETest, TheHubsCheckinButtonOpensThePopupThatClaimsItsDay) {
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    RunFrames(2);
    // Pressed once the hub's start requests are answered (their loading panel covers it until then).
    ASSERT_TRUE(Pump([&] { return Click("Canvas/ButtonCheckIn"); }));
    auto claimable = [] {
        auto* popup = engine::SceneObject::FindFirst<PanelCheckinEvent>();
        return popup && popup->m_GameEvent && popup->m_BoxEventInfo->m_GoButtonAction->activeInHierarchy()
                   ? popup
                   : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return claimable() != nullptr; }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8001}));
    PanelCheckinEvent* popup = claimable();
    EXPECT_EQ(popup->m_GameEvent->m_EventId, 201);
    ASSERT_EQ(popup->m_GameEvent->m_LstRewardData.size(), 3u);
    EXPECT_EQ(PanelCheckinEvent::FocusRow(*popup->m_GameEvent), 0);

    // The claim button takes the day (8002); the popup asks its detail (8001) and the list (8000) again.
    const int64_t gold = GameContext::GetIntance().m_Gold;
    RunFor(0.5);  // the popup's opening tween
    // The header's vertical group, which the popup leaves as built, lies over this button; the press
    // reaches its action button, bound to the same claim.
    Click("Canvas/PopupCheckin(Clone)/Content/BoxGameEventInfo/ButtonAction");
    EXPECT_EQ(Requested(8002), 1u);
    ASSERT_TRUE(Pump([&] {
        auto* shown = engine::SceneObject::FindFirst<PanelCheckinEvent>();
        return GameContext::GetIntance().m_Gold != gold && shown && shown->m_GameEvent &&
               !shown->m_GameEvent->m_LstRewardData.empty() &&
               !shown->m_GameEvent->m_LstRewardData[0].AvaiableToCheckIn() && Requested(8001) == 3;
    }));
    // The list asked again brings the detail once more.
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8001, 8002, 8001, 8000, 8001}));
    popup = engine::SceneObject::FindFirst<PanelCheckinEvent>();
    EXPECT_FALSE(popup->m_BoxEventInfo->m_GoButtonAction->activeSelf());
    EXPECT_EQ(PanelCheckinEvent::FocusRow(*popup->m_GameEvent), 1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    // Pressed once the list asked again is answered (its loading panel covers the popup until then).
    ASSERT_TRUE(Pump([&] { return Click("Canvas/PopupCheckin(Clone)/Content/ButtonClose"); }));
    RunFor(1.0);
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelCheckinEvent>(), nullptr);
}

}  // namespace
