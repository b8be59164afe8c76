// The gift-sock, harvest-day and roll-call panels of the special popup in process over real HTTP
// against the stand-in event service: each panel asks for its detail at the URL the popup makes from
// the special list's entry and shows it; the roll-call pack bought through the desktop payment, told
// to the stand-in by the store notice, comes back bought on the reload. No line the client logs holds
// the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/daily/PanelEventHarvestDay.h"
#include "eventtemplates/special/daily/PanelEventRollCall.h"
#include "eventtemplates/special/daily/PanelEventXmaxGift.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/FeedbackTemplates.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

// The detail URL of the special list's entries for these events.
constexpr const char* kListedUrl = "events/kvdaily/detail/{eventId}?userId={userId}&serverId={serverId}";

class KvDailyPanelsE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Templates are registered before Open looks one up by its path.
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        KvEventTemplates::RegisterDailyPanels();
        session = e2e::LogInForEvents(server.port(), server.url(), "daily-e2e");
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_FALSE(session.empty());
        DbManager& db = DbManager::GetInstance();
        // The product the roll-call pack sells: its localized price is what the button must show,
        // and its id is what the order must carry.
        auto iap = std::make_shared<ItemIAPModel>();
        iap->productID = "kestrow.pack.15";
        iap->m_StrLocalizedPrice = "$14.99";
        db.m_ListItemIAP.push_back(iap);
        db.m_ListActiveIapProducts.push_back("kestrow.pack.15");
        db.m_PrefixPackProductId = "kestrow.pack";
        // The recording payment keeps each order with its callback, so the test decides when the
        // payment ends.
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        canvas = engine::SceneObject::CreateUi("Canvas");
    }
    void TearDown() override {
        // The payment is set through a static call and would otherwise outlive this test.
        platform::PublisherPayment::Set(nullptr);
        // Checked after the test body, so the lines logged during the purchase and the reload
        // count too.
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    // Returns null when the template is missing or holds no T. A panel that is returned has only
    // started its request, so its data is not there yet.
    template <class T>
    T* Open(int eventId) {
        auto tpl = engine::Resources::LoadTemplate(T::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        T* panel = go ? go->Get<T>() : nullptr;
        if (!panel) return nullptr;
        panel->GetEventId(eventId);
        // For event 5641 the path becomes events/kvdaily/detail/5641.
        panel->LoadEventDetail(EventUtils::ReplaceUrlEventParametersWithEventId(kListedUrl, eventId));
        return panel;
    }

    e2e::StandInServer server;
    std::string session;
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(KvDailyPanelsE2ETest, TheGiftSockAndHarvestDayPanelsShowTheServicesDetails) {
    auto* gift = Open<PanelEventXmaxGift>(5641);
    auto* harvest = Open<PanelEventHarvestDay>(5642);
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(harvest, nullptr);
    // Waits for both answers, in whichever order they come; the lines below dereference gameEvent
    // and take front() of the list, so a timeout must stop the test here.
    ASSERT_TRUE(Pump([&] { return gift->gameEvent && !harvest->listItem.empty(); }));
    EXPECT_FALSE(gift->gameEvent->desc.empty());
    EXPECT_EQ(gift->gameEvent->lstCellXmaxGift.size(), 2u);
    EXPECT_EQ(harvest->listItem.size(), 2u);
    EXPECT_EQ(harvest->m_TextTiltle->text(), harvest->listItem.front()->m_Desc);
}

TEST_F(KvDailyPanelsE2ETest, TheRollCallPackBoughtComesBackBoughtOnTheReload) {
    auto* roll = Open<PanelEventRollCall>(5643);
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(Pump([&] { return roll->m_EventData != nullptr; }));
    ASSERT_TRUE(roll->m_EventData->m_IapEnable);
    EXPECT_EQ(roll->m_TextButtonAction->text(), "$14.99");
    EXPECT_EQ(roll->m_EventData->m_ListRollCallItem.size(), 7u);

    roll->ButtonPurchaseClick();
    // The click only records an order; nothing is paid until the callback is called below.
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.15");
    // Percent-encoded: %3D is "=", %26 is "&" and %20 a space, so it reads event=5643&pack=roll
    // call.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "event%3D5643%26pack%3Droll%20call");
    httplib::Client store("127.0.0.1", server.port());
    // The store's notice goes first and is waited for: the reload after the callback can show the
    // pack bought only if the server already knows of it.
    auto notice = store.Put("/_store/notice/42?productId=kestrow.pack.15&transactionId=daily-e2e-1", "", "text/plain");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->status, 204);
    payment->calls[0].callback(true, {});
    ASSERT_TRUE(Pump([&] { return roll->m_EventData && !roll->m_EventData->m_IapEnable; }));
    EXPECT_EQ(roll->m_TextButtonAction->text(), "Bought");
    // Buying unlocks the extra bonus of all seven days, and it counts as received just where the
    // day's first bonus was: a day already claimed has both, an unclaimed day neither.
    for (const auto& day : roll->m_EventData->m_ListRollCallItem) {
        EXPECT_FALSE(day->m_BonusExtraLocked);
        EXPECT_EQ(day->m_HasReceivedBonusExtra, day->m_HasReceivedBonus1);
    }
}

}  // namespace
