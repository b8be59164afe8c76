// The script-opened side event popups in process over real HTTP against the stand-in server, logged in
// through its account service: the seven-day popup lists its days (8000), day 1's mission tabs (8009) and
// missions (8010), claims a mission (8002, then 8010 again) and follows "goto:31"; the special event
// popup lists its events (8000), shows the check-in (8001), claims its day (8002, 8001 again), then moves
// on the travel trip (8006, 8007, 8006) and walks to the new node; the lunar popup lists its tabs (6130),
// shows the lucky-money tab (6131), buys envelopes (6132, 6131), gives them to a hero (6133, 6131),
// exchanges a tab-2 row (6135, 6140, merged in place) and buys a tab-4 pack (the payment, 116 polled,
// 6139). No line the client logs holds the session.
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
#include "events/EventTestSupport.h"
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
#include "events/Popup7Days.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "frame/popups/Toast.h"
#include "events/lunar/Tab1LunarEvent.h"
#include "events/lunar/Tab2LunarEvent.h"
#include "events/lunar/Tab3LunarEvent.h"
#include "events/lunar/Tab4LunarEvent.h"
#include "content/DbManager.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "state/items/PlayerInventory.h"
#include "events/PopupBxhEvent.h"
#include "events/special/PopupSpecialEvent.h"
#include "events/special/SpecialEventPanels.h"
#include "events/travel/PanelTravelEvent.h"
#include "events/travel/PathEditor.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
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


class SideEventsE2ETest : public engine::testing::UiFixture {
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
        Popup7Days::RegisterTemplates();
        PopupBxhEvent::RegisterTemplate();
        PopupSpecialEvent::RegisterTemplates();
        LunarNewYearPopup::RegisterTemplates();
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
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
    std::vector<int> Asked() const {
        return e2e::AskedActions(server.port());
    }
    // The event service ids (8000 and up, and the lunar ones) of the web requests the client logged, in order.
    std::vector<int> WebRequests() const {
        return e2e::LoggedWebRequests(log, [](int id) { return (id >= 8000 && id < 9000) || (id >= 6130 && id <= 6140); });
    }
    size_t Requested(int serviceId) const {
        const std::vector<int> ids = WebRequests();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), serviceId));
    }

    e2e::StandInServer server;
    std::string session;
};


TEST_F(SideEventsE2ETest, TheSevenDayPopupShowsDayOneClaimsAMissionAndFollowsAGoTo) {
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    RunFrames(2);
    ASSERT_TRUE(LuaBehaviour::luaEnv()->Run("Popup7Days.ShowUp()", "events"));
    auto* popup = engine::SceneObject::FindFirst<Popup7Days>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pump([&] { return popup->m_PoolMission->adapter.size() == 3; }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8009, 8010}));
    EXPECT_EQ(popup->m_LstEventInfo.size(), 7u);
    EXPECT_EQ(popup->m_CurrIdTab, 111);
    EXPECT_TRUE(popup->m_PanelMission->activeSelf());
    auto missionCell = [&](int itemId) -> ItemMission7Day* {
        for (auto* cell : popup->m_PoolMission->sceneObject()->FindAllInChildren<ItemMission7Day>())
            if (cell->m_Mission.m_ItemId == itemId) return cell;
        return nullptr;
    };
    ASSERT_NE(missionCell(1), nullptr);
    const int64_t gold = GameContext::GetIntance().m_Gold;
    missionCell(1)->ActionClick();
    ASSERT_TRUE(Pump([&] {
        auto* claimed = missionCell(1);
        return Requested(8010) == 2 && claimed && claimed->m_Mission.m_UrlAction.empty();
    }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8009, 8010, 8002, 8010}));
    EXPECT_NE(GameContext::GetIntance().m_Gold, gold);
    engine::Ref<Popup7Days> ref(popup);
    ASSERT_NE(missionCell(2), nullptr);
    missionCell(2)->ActionClick();
    EXPECT_EQ(Popup7Days::m_PositonTarget, DropPositionType::BUY_FOOD_ARMY);
    EXPECT_EQ(Requested(8002), 1u);
    RunFor(1.0);
    EXPECT_FALSE(ref);
}

TEST_F(SideEventsE2ETest, TheSpecialPopupClaimsItsCheckInAndMovesOnATrip) {
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    RunFrames(2);
    ASSERT_TRUE(LuaBehaviour::luaEnv()->Run("PopupSpecialEvent.ShowUp()", "events"));
    auto* popup = PopupSpecialEvent::Find();
    ASSERT_NE(popup, nullptr);
    auto checkin = [&]() -> PanelSpecialCheckin* {
        auto* panel = engine::SceneObject::FindFirst<PanelSpecialCheckin>();
        return panel && panel->m_GameEvent ? panel : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return checkin() != nullptr; }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8001}));
    std::vector<int> tabs;
    for (const auto& e : popup->m_LstEventInfo) tabs.push_back(e->m_EventId);
    EXPECT_EQ(tabs, (std::vector<int>{401, 402, 403}));
    ASSERT_TRUE(checkin()->m_ButtonCheckIn->activeSelf());
    checkin()->CheckinClick();
    ASSERT_TRUE(Pump([&] {
        auto* panel = checkin();
        return Requested(8001) == 2 && panel && panel->m_GameEvent->m_LstRewardData[0].m_UrlAction.empty();
    }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{8000, 8001, 8002, 8001}));
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);

    popup->TabEventClick(402);
    auto travel = [&]() -> PanelTravelEvent* {
        auto* panel = engine::SceneObject::FindFirst<PanelTravelEvent>();
        return panel && panel->m_EventData ? panel : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return travel() != nullptr; }));
    PanelTravelEvent* panel = travel();
    ASSERT_EQ(panel->m_EventData->m_LstTrips.size(), 1u);
    panel->ChooseClick(panel->m_EventData->m_LstTrips[0]);
    ASSERT_TRUE(Pump([&] { return !panel->m_PanelChooseWay->activeSelf(); }));
    EXPECT_EQ(Requested(8006), 1u);
    const int64_t gems = GameContext::GetIntance().m_Gem;
    panel->MoveClick();
    ASSERT_TRUE(Pump([&] { return Requested(8006) == 2 && !panel->m_IsMove; }));
    EXPECT_EQ(Requested(8007), 1u);
    EXPECT_NE(GameContext::GetIntance().m_Gem, gems);
    const TripInfo& trip = panel->m_EventData->m_LstTrips[0];
    EXPECT_EQ(trip.m_Progress, 2);
    EXPECT_EQ(panel->m_CharacState, PanelTravelEvent::ANIM_IDLE);
    EXPECT_NEAR(panel->m_Charac->transform()->position().x, panel->m_Path->path_objs[2]->transform()->position().x,
                1e-3);
    const std::vector<int> asked = WebRequests();
    EXPECT_EQ(std::vector<int>(asked.end() - 3, asked.end()), (std::vector<int>{8006, 8007, 8006}));
}

TEST_F(SideEventsE2ETest, TheLunarPopupBuysEnvelopesAndGivesThemToAHero) {
    // The envelope item of the sample event, as the static tables give it.
    eventtest::AddConsumables({11});
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    RunFrames(2);
    ASSERT_TRUE(LuaBehaviour::luaEnv()->Run("LunarNewYearPopup.ShowUp()", "events"));
    auto* popup = engine::SceneObject::FindFirst<LunarNewYearPopup>();
    ASSERT_NE(popup, nullptr);
    auto* tab = popup->sceneObject()->FindInChildren<Tab1LunarEvent>(true);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Pump([&] { return tab->m_GoContent->activeSelf() && tab->listHero.size() == 3; }));
    EXPECT_EQ(Tab1LunarEvent::m_dataTab.m_Id, 901);
    EXPECT_EQ(tab->KEY_BAG, 11);
    const int64_t held = PlayerInventory::GetInstance().GetNumberItemConsumable(tab->KEY_BAG);
    const int64_t gems = GameContext::GetIntance().m_Gem;
    tab->RequestBuyItem(3);
    // The reply carries the server's new totals: the client's counts become those.
    auto bags = [&] { return PlayerInventory::GetInstance().GetNumberItemConsumable(tab->KEY_BAG); };
    ASSERT_TRUE(Pump([&] { return bags() != held && tab->m_TextIndexBag->text() == std::to_string(bags()); }));
    EXPECT_NE(GameContext::GetIntance().m_Gem, gems);
    const int64_t bought = bags();
    const std::string url = tab->GiftUrl(tab->listHero[0].m_GiftUrl, 2);
    auto& sender = GameContext::GetIntance().dataSender;
    sender->m_NetworkController->SendHttpRequest(DefineAllSeviceLunarEvent::SV_BUY_LUNAR_EVENT_SEND_REWARD, url);
    ASSERT_TRUE(Pump([&] { return !tab->listHero.empty() && tab->listHero[0].m_CurrentAffection == 2; }));
    EXPECT_EQ(tab->m_CurrentPoint, 2);
    EXPECT_EQ(bags(), bought - 2);
    EXPECT_EQ(tab->m_Bot[0].m_TextAffection->text(), "2/5");

    // The exchange tab: one row traded (6135), the tab reloaded (6140) and the row merged in place.
    auto* tab2 = popup->sceneObject()->FindInChildren<Tab2LunarEvent>(true);
    ASSERT_NE(tab2, nullptr);
    popup->ShowTab(1);
    ASSERT_TRUE(Pump([&] { return tab2->m_GoPanelShowList->listItem.size() == 3; }));
    const DefineDataType2* shown = &tab2->m_GoPanelShowList->listItem[0];
    EXPECT_EQ(shown->m_Remain, 2);
    tab2->m_GoPanelShowList->OnTabItemClick(1);
    ASSERT_TRUE(Pump([&] { return tab2->m_GoPanelShowList->listItem[0].m_Remain == 1; }));
    EXPECT_EQ(&tab2->m_GoPanelShowList->listItem[0], shown);
    EXPECT_EQ(shown->m_SumDesc, "Left: 1");

    // The coin shop: coins bought with gems (6138), the count refreshed, the text toasted after the reveal.
    auto* tab3 = popup->sceneObject()->FindInChildren<Tab3LunarEvent>(true);
    ASSERT_NE(tab3, nullptr);
    popup->ShowTab(2);
    ASSERT_TRUE(Pump([&] { return tab3->m_GoPanelShowList->listItem.size() == 2; }));
    EXPECT_EQ(tab3->ITEM_KEY, 11);
    const int64_t coins = bags();
    const int64_t gemsBefore = GameContext::GetIntance().m_Gem;
    tab3->RequestBuyItem(2);
    ASSERT_TRUE(Pump([&] { return bags() == coins + 2 && tab3->m_IndexCoin->text() == std::to_string(bags()); }));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, gemsBefore - 20);
    EXPECT_EQ(Toast::LastText(), "Coins bought");

    // The pack tab: the payment goes out with the pack's data, the store tells the server, and the
    // poll's 116 brings the reward and reloads the tab (6139).
    auto iap = std::make_shared<ItemIAPModel>();
    iap->productID = "kestrow.pack.5";
    iap->m_StrLocalizedPrice = "$4.99";
    DbManager::GetInstance().m_ListItemIAP.push_back(iap);
    DbManager::GetInstance().m_PrefixPackProductId = "kestrow.pack";
    DbManager::GetInstance().m_ListActiveIapProducts = {"kestrow.pack.5"};
    auto payment = std::make_shared<platform::RecordingPublisherPayment>();
    platform::PublisherPayment::Set(payment);
    auto* tab4 = popup->sceneObject()->FindInChildren<Tab4LunarEvent>(true);
    ASSERT_NE(tab4, nullptr);
    popup->ShowTab(3);
    ASSERT_TRUE(Pump([&] { return tab4->listData.size() == 2; }));
    EXPECT_EQ(tab4->m_dataPack[0].m_LabelButton->text(), "$4.99");
    tab4->BuyPack(0);
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.extraInfo, "pack%3D1%26event%3D904");
    httplib::Client store("127.0.0.1", server.port());
    auto told = store.Put("/_store/notice/42?productId=kestrow.pack.5&transactionId=lunar-1", "", "text/plain");
    ASSERT_TRUE(told);
    EXPECT_EQ(told->status, 204);
    const size_t reloads = Requested(6139);
    payment->calls[0].callback(true, {});
    ASSERT_TRUE(Pump([&] {
        const std::vector<int> asked = Asked();
        return std::count(asked.begin(), asked.end(), DataSender::UPDATE_BONUS) >= 1 && tab4->m_Poll.stopUpdateBonus;
    }));
    ASSERT_TRUE(Pump([&] { return Requested(6139) > reloads; }));
}

}  // namespace
