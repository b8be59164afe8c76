// The event centre and the new-event notice in process over real HTTP against the stand-in server,
// logged in through its account service: the hub opens the notice pushed with 7 (confirmed with 92) and
// closing drops it; the script entry PopupGameEvents.ShowYourself lists tab 0 (8000), shows the first
// event's detail (8001), and a claim of one of its rows (8002) is followed by the detail again. No line
// the client logs holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "StandInServer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/UiTesting.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupGameEvents.h"
#include "events/PopupNotifyNewEvent.h"
#include "frame/base/FrameTemplates.h"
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

using Json = nlohmann::json;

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
        Home2Scene::RegisterScene();
        // A login through the account service gives the session the event service knows.
        httplib::Client account("127.0.0.1", server.port());
        auto login = account.Get("/loginInstant?udid=event-e2e&checksum=c");
        ASSERT_TRUE(login);
        const Json reply = Json::parse(login->body);
        session = reply.value("sessionId", "");
        ASSERT_FALSE(session.empty());
        HttpEventLoader::URL_BASE = reply.value("apiEventRoot", "");
        HttpEventLoader::URL_EVENT_LIST = reply.value("apiEventListUrl", "");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = session;
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
    }
    void TearDown() override {
        // No line the client wrote shows the session (URLs carrying it are logged up to their query).
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find(session), std::string::npos) << line.text;
        Constants::ENABLE_POPUP_HEN_GIO = false;
        UiFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The game actions the server was asked so far.
    std::vector<int> Asked() const {
        httplib::Client client("127.0.0.1", server.port());
        auto res = client.Get("/_player/requests");
        std::vector<int> ids;
        if (!res) return ids;
        size_t start = 0;
        const std::string& text = res->body;
        while (start < text.size()) {
            const size_t comma = text.find(',', start);
            ids.push_back(std::stoi(text.substr(start, comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return ids;
    }
    // Log lines announcing a web request of the service id.
    size_t Requested(int serviceId) const {
        size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.text.find("Request action = " + std::to_string(serviceId) + " ") != std::string::npos;
        return n;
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
    notice->ClosePopup();
    RunFor(1.0);
    EXPECT_TRUE(StaticData::m_ShopNotification.empty());
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupNotifyNewEvent>(), nullptr);
}

TEST_F(EventCentreE2ETest, TheScriptEntryListsShowsAndReloadsAfterAClaim) {
    // What the accumulation panel is handed (the panel itself is the panels' own test).
    std::vector<std::shared_ptr<GameAccumulatedEvent>> shown;
    engine::Templates::Register("Test/EventPanel", [](engine::TreeBuilder&) {});
    PopupGameEvents::RegisterPanel(
        GameEventInfo::EVENT_ACCUMULATED_ITEM, "Test/EventPanel",
        [&](engine::SceneObject*, std::shared_ptr<GameEventData> detail, const std::string&, bool) {
            shown.push_back(std::dynamic_pointer_cast<GameAccumulatedEvent>(detail));
        });
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    RunFrames(2);
    ASSERT_TRUE(LuaBehaviour::luaEnv()->Run("PopupGameEvents.ShowYourself()", "events"));
    auto* host = engine::SceneObject::FindFirst<PopupGameEvents>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(Pump([&] { return !shown.empty(); }));
    EXPECT_EQ(Requested(8000), 1u);
    EXPECT_EQ(Requested(8001), 1u);
    // The break id and the check-in are left out; the group of two is one tab.
    std::vector<int> tabs;
    for (const auto& e : host->m_LstEventInfo) tabs.push_back(e->m_EventId);
    EXPECT_EQ(tabs, (std::vector<int>{101, 102}));
    ASSERT_NE(shown[0], nullptr);
    EXPECT_EQ(shown[0]->m_EventId, 101);
    ASSERT_EQ(shown[0]->m_LstRewardData.size(), 3u);
    const AccumulatedReward& row = shown[0]->m_LstRewardData[1];
    ASSERT_FALSE(row.m_UrlAction.empty());

    // The row's claim as the panel sends it; the reply's reward (the server's new gem total) is applied,
    // and the event reloads.
    const int64_t gems = GameContext::GetIntance().m_Gem;
    host->m_DataSender->RequestEvent(
        8002, HttpEventLoader::GetUrlGetRewardAccumulatedEvent(row.m_UrlAction, 101, row.m_IndexReward));
    ASSERT_TRUE(Pump([&] { return GameContext::GetIntance().m_Gem != gems; }));
    host->RefreshEvent();
    // (The hub's red-dot refresh, 114, may reload it once more.)
    ASSERT_TRUE(Pump([&] { return shown.size() >= 2; }));
    EXPECT_GE(Requested(8001), 2u);
    ASSERT_NE(shown.back(), nullptr);
    EXPECT_TRUE(shown.back()->m_LstRewardData[1].m_UrlAction.empty());
    EXPECT_FALSE(shown.back()->m_LstRewardData[0].m_UrlAction.empty());
}

}  // namespace
