// The group, pack, boss, exchange and gift-code events in process over real HTTP against the stand-in
// server, logged in through its account service and opened through the script entry
// PopupGameEvents.ShowYourself: a grouped event's sub-tabs (8001 each), a pack bought through the
// desktop payment with its reward push polled (116) until the reply, a boss hit (8005) and its reload
// (8004), an item exchange (8002, 8004) and a gift code (2000). No line the client logs holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "content/DbManager.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelExchangeEvents.h"
#include "events/panels/PanelFightBossEvent.h"
#include "events/panels/PanelGiftCode.h"
#include "events/panels/PanelGroupEvent.h"
#include "events/panels/PanelPackEvents.h"
#include "events/panels/PopupItemExchangeDetail.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/CacheManager.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "home/Home2Scene.h"
#include "home/PanelHomeMenu.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "net/NetworkController.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "startup/PopupTextInput.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"

namespace {

// Each test starts from a logged-in client standing in the hub with the event popup already open
// on tab 1, so a test body only has to pick an event by id. Presses are made by calling the
// panels' own handlers, and what follows is awaited by pumping frames until a condition holds. The
// client's log is the shared evidence: requests and replies are counted from it by service id, and
// at the end it is searched for the session. Store purchases go to a recording payment, whose
// callback the test fires itself when the publisher is meant to answer.
class EventPacksE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Templates and the scene are registered before anything is loaded, because the hub and
        // the popups opened below are built from them.
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        PopupGameEvents::RegisterTemplates();
        EventPanelTemplates::RegisterAll();
        Home2Scene::RegisterScene();
        CacheManager::Instance().ClearCache();
        // A login through the account service gives the session the event service knows.
        session = e2e::LogInForEvents(server.port(), server.url(), "packs-e2e");
        ASSERT_FALSE(session.empty());
        // The store's products as the start-up load reads them from the IAP table.
        DbManager& db = DbManager::GetInstance();
        // Both products go into the item list and the active list before any pack panel opens. The
        // first is the one the purchase test expects to see ordered.
        for (const char* id : {"kestrow.pack.5", "kestrow.pack.15"}) {
            auto iap = std::make_shared<ItemIAPModel>();
            iap->productID = id;
            iap->m_StrLocalizedPrice = "$";
            db.m_ListItemIAP.push_back(iap);
            db.m_ListActiveIapProducts.push_back(id);
        }
        db.m_PrefixPackProductId = "kestrow.pack";
        // The recorder is in place before the hub loads, so an order ends up in its calls list and
        // waits there until a test runs the callback.
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
        ASSERT_TRUE(LuaBehaviour::luaEnv()->Run("PopupGameEvents.ShowYourself()", "events"));
        host = PopupGameEvents::Find();
        ASSERT_NE(host, nullptr);
        // The list arrives by HTTP after the popup exists, so the tab is changed only once the
        // first list is in. The second wait checks the size as well as currTab, since the tab
        // number alone does not show that its events have arrived.
        ASSERT_TRUE(Pump([&] { return !host->m_LstEventInfo.empty(); }));
        host->TabClick(1);
        ASSERT_TRUE(Pump([&] { return host->currTab == 1 && host->m_LstEventInfo.size() > 5; }));
    }
    // The recorder is taken out of the global slot first, so it does not carry over into the next
    // test. The log is searched before the base fixture is torn down.
    void TearDown() override {
        platform::PublisherPayment::Set(nullptr);
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    // The service ids of the requests the client logged, in order.
    std::vector<int> Requests() const {
        return e2e::LoggedWebRequests(log, [](int) { return true; });
    }
    size_t Requested(int id) const {
        const std::vector<int> ids = Requests();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    // Counts answers where Requested counts questions. Tests that assert that something did not
    // happen wait on both, otherwise they could pass merely because the reply was still on its
    // way.
    size_t Replied(int id) const {
        return e2e::LoggedWebReplies(log, [id](int replied) { return replied == id; }).size();
    }
    // Waits for a panel of type T that also has its event detail, as the object can exist before
    // its data does. The search is repeated at each check, so a panel replaced while waiting is
    // not returned by its old pointer. Callers assert on null, which is what they get when no such
    // panel turns up.
    template <class T>
    T* Shown() {
        T* panel = nullptr;
        Pump([&] {
            panel = engine::SceneObject::FindFirst<T>();
            return panel && panel->m_GameEvent;
        });
        return panel;
    }

    e2e::StandInServer server;
    std::string session;
    // Found again in each SetUp and not owned here; the popup belongs to the scene.
    PopupGameEvents* host = nullptr;
    // Shared with the global payment slot, so the recorded calls stay readable here whatever the
    // slot holds.
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

// Opening group 310 lands directly on its first member, a ranking panel, while the group panel
// around it holds all three members. isSub shows that the member knows it is displayed inside a
// group.
TEST_F(EventPacksE2ETest, AGroupedEventShowsItsMembersBehindSubTabs) {
    host->TabEventClick(310);
    auto* top = Shown<PanelTopRacingEvent>();
    ASSERT_NE(top, nullptr);
    auto* group = engine::SceneObject::FindFirst<PanelGroupEvent>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_LstEventInfo.size(), 3u);
    EXPECT_EQ(top->m_GameEvent->m_LstRewardData.size(), 3u);
    EXPECT_TRUE(top->m_GameEvent->isSub);
    group->TabSubClick(312);
    auto* packs = Shown<PanelPackValueEvent>();
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->m_GameEvent->m_ListPackData.size(), 2u);
    EXPECT_EQ(packs->m_GameEvent->m_EventId, 312);
    // The fund member is not shown inside a group.
    const size_t details = Requested(8001);
    // The count taken just before the press makes the wait exact: one more 8001 asked, one more
    // answered, and the former sub-panel gone. Only then does the missing fund panel mean
    // something. The log check adds that the member is left out quietly and not reported as an
    // unknown event type.
    group->TabSubClick(311);
    ASSERT_TRUE(Pump([&] {
        return Requested(8001) == details + 1 && Replied(8001) == details + 1 &&
               !engine::SceneObject::FindFirst<PanelPackValueEvent>();
    }));
    RunFrames(5);  // the reply's handling
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelGrowthFundEvent>(), nullptr);
    EXPECT_FALSE(log.Contains("No panel for event"));
}

TEST_F(EventPacksE2ETest, APackBoughtThroughTheDesktopPaymentIsPolledUntilTheRewardArrives) {
    host->TabEventClick(324);
    auto* packs = Shown<PanelPackValueEvent>();
    ASSERT_NE(packs, nullptr);
    // The rows are built by the pool after the panel has its data, so the first cell needs a wait
    // of its own.
    ASSERT_TRUE(Pump([&] { return packs->m_PoolGroup->getGameObject(0) != nullptr; }));
    auto* cell = packs->m_PoolGroup->getGameObject(0)->Get<CellPackEvent>();
    ASSERT_NE(cell, nullptr);
    cell->ButtonActionClick();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.5");
    // The extra info is percent-encoded: %3D is =, %26 is & and %20 is a space, so this reads
    // pack=1&kind=value pack.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "pack%3D1%26kind%3Dvalue%20pack");
    // The store tells the game server of the purchase, then the publisher answers the client.
    httplib::Client store("127.0.0.1", server.port());
    // The purchase is reported to the server before the client's callback runs, so the reward is
    // already there to be found when the client begins to ask for it.
    auto notice =
        store.Put("/_store/notice/42?productId=kestrow.pack.5&transactionId=packs-e2e-1", "", "text/plain");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->status, 204);
    // Read before the callback, so that a change in the total can only come from the reward that
    // follows.
    const int64_t gems = GameContext::GetIntance().m_Gem;
    payment->calls[0].callback(true, {});
    ASSERT_TRUE(Pump([&] { return GameContext::GetIntance().m_Gem != gems; }));
    EXPECT_GE(Requested(116), 1u);
    EXPECT_FALSE(packs->m_Poll.IsPolling());
    // Five more seconds without another 116 show that polling really ended, which the flag above
    // would not prove by itself.
    const size_t asked = Requested(116);
    RunFor(5);
    EXPECT_EQ(Requested(116), asked);
}

// One hit takes the health bar from 0.75 to 0.70 and the feat value from 30 to 25. The values are
// compared after the 8004 reload has finished, so they are those the server sent and not the
// client's guess.
TEST_F(EventPacksE2ETest, ABossHitGuessesThenReloadsTheServersHealth) {
    host->TabEventClick(321);
    auto* boss = Shown<PanelFightBossEvent>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->m_SliderHp->value(), 0.75f);
    EXPECT_EQ(boss->m_GameEvent->m_CurrentFeatValue, 30);
    boss->ButtonHitBossClick();
    // Seeing the request is not enough, because it is logged before its answer is handled; the
    // reload flag must have dropped too.
    ASSERT_TRUE(Pump([&] { return Requested(8004) == 1 && !boss->reload; }));
    EXPECT_EQ(Requested(8005), 1u);
    EXPECT_FLOAT_EQ(boss->m_SliderHp->value(), 0.70f);
    EXPECT_EQ(boss->m_GameEvent->m_CurrentFeatValue, 25);
    EXPECT_EQ(boss->m_GameEvent->m_EventId, 321);
}

TEST_F(EventPacksE2ETest, AnItemExchangeIsSentThenThePanelReloadsItself) {
    // Stocks the client's own inventory before the panel opens; this call does not go through the
    // server.
    PlayerInventory::GetInstance().AddItemConsumable(11, 500);
    host->TabEventClick(320);
    auto* panel = Shown<PanelExchangeItemEvent>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] { return panel->m_PoolGroup->getGameObject(2) != nullptr; }));
    // The row with one left confirms at once.
    panel->m_PoolGroup->getGameObject(2)->Get<CellExchangeItemEvent>()->ItemClick();
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(confirm, nullptr);
    confirm->ButtonAction1Click();
    // The panel is looked up afresh at each check because the reload may replace it. Row 2 had one
    // exchange left, so m_Remain reaching 0 shows that the new detail has arrived.
    ASSERT_TRUE(Pump([&] {
        auto* shown = engine::SceneObject::FindFirst<PanelExchangeItemEvent>();
        return Requested(8004) == 1 && shown && shown->m_GameEvent->m_ListReward.size() == 3 &&
               shown->m_GameEvent->m_ListReward[2].m_Remain == 0;
    }));
    EXPECT_EQ(Requested(8002), 1u);
    // A message popup still open here would mean the confirmation stayed or an error was shown.
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);

    // Scripts open the single-item exchange over it; its exchange is one more 8002.
    ASSERT_TRUE(LuaBehaviour::luaEnv()->Run(
        "PopupItemExchangeDetail.ShowYourSelf(320, nil, 1, '[1,1000]', 20, '', "
        "'events/packs/exchange/{eventId}/{buttonPos}?times={times}&userId={userId}&sessionId={sessionId}')",
        "events"));
    auto* detail = engine::SceneObject::FindFirst<PopupItemExchangeDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->m_TextCost->text(), "20");
    detail->buttonExchangeCLick();
    // The count is cumulative: one 8002 came from the row above, so the second belongs to this
    // popup.
    ASSERT_TRUE(Pump([&] { return Requested(8002) == 2 && Replied(8002) == 2; }));
    RunFrames(5);  // the reply's handling
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
}

TEST_F(EventPacksE2ETest, AGiftCodeIsRedeemedOnce) {
    host->TabEventClick(322);
    PanelGiftCode* panel = nullptr;
    // This panel keeps its data in giftCodeEvent and not in m_GameEvent, so Shown cannot be used
    // for it.
    ASSERT_TRUE(Pump([&] {
        panel = engine::SceneObject::FindFirst<PanelGiftCode>();
        return panel && panel->giftCodeEvent;
    }));
    // The same code is sent twice, and the order of the two expected texts matters: the first
    // redeems it, the second finds it spent. The outer spaces are typed on purpose and must not
    // stop the code from being recognised. The field is emptied after the refusal as well as after
    // the success.
    for (const char* expected : {"Gift code redeemed: 100 diamonds", "This gift code has been used"}) {
        panel->inputGiftCode->SetText("  kestrow 2027 ");
        const size_t asked = Requested(2000);
        panel->OnButtonActionClick();
        ASSERT_TRUE(
            Pump([&] { return Requested(2000) == asked + 1 && panel->inputGiftCode->text().empty(); }));
        EXPECT_EQ(Toast::LastText(), expected);
    }
}

}  // namespace
