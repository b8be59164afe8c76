// The pack, fund and card panels built from their templates: the single pack's limit, sale and reward
// row, the fund tabs' 615 and 6012 (only by the web service), the purchase and its 116 poll, and the
// month card's button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/cells/EventCells.h"
#include "events/panels/PanelPackEvents.h"
#include "events/panels/PanelQuyTruongThanhV2.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"

namespace {

// Builds the pack, fund and card panels from their templates, feeds them hand-made events and
// checks what they show, send and pay for. Purchases end in a recording payment service that keeps
// each order with its callback, so a test decides itself whether a payment succeeds. Requests are
// counted from the sender, and replies are queued with the URL they answer. The fixture puts
// products, sprites and the payment service in place before a panel is made, because filling a
// panel reads them.
class PanelPackEventsTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, 77});
        for (const char* id : {"com.kestrow.pack.5", "com.kestrow.pack.15"}) {
            auto iap = std::make_shared<ItemIAPModel>();
            iap->productID = id;
            // The price is cut from the id: in "com.kestrow.pack.5" the last dot is at 16, so the
            // text from 17 on gives "$5".
            iap->m_StrLocalizedPrice = std::string("$") + (id + std::string(id).rfind('.') + 1);
            DbManager::GetInstance().m_ListItemIAP.push_back(iap);
        }
        // An event that has a price but no product id is bought by this prefix: a price of 5 leads
        // to "com.kestrow.pack.5".
        DbManager::GetInstance().m_PrefixPackProductId = "com.kestrow.pack";
        DbManager::GetInstance().m_ListActiveIapProducts = {"com.kestrow.pack.5", "com.kestrow.pack.15"};
        AddSprite(PackPanels::kButtonOn);
        AddSprite(PackPanels::kButtonOff);
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
    }
    void TearDown() override {
        // The service is global, so it is unset here; otherwise the next test would still pay into
        // this fixture's recorder.
        platform::PublisherPayment::Set(nullptr);
        PanelFixture::TearDown();
    }
    // Reading the sent ids also empties them, so each call counts from the previous call or flush
    // on. Ids other than the one asked for are dropped with it.
    int Sent(int id) {
        const std::vector<int> ids = SentIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Rewards are a flat list of item id and amount, so {1, 100} is one cell. A VIP experience
    // such as "30" adds a cell of its own behind them.
    static std::shared_ptr<GamePackValueEvent> OnePack(int quantity, std::vector<int> rewards,
                                                       std::string vip = "") {
        auto e = std::make_shared<GamePackValueEvent>();
        PackItem pack;
        pack.m_quantity = quantity;
        pack.m_RewardData = std::move(rewards);
        pack.m_VipExp = std::move(vip);
        // Holds "=", "&" and a space, so that the order's extraInfo shows whether the text was
        // escaped.
        pack.m_Data = "pack=1&kind=a b";
        pack.m_ProductId = "com.kestrow.pack.5";
        e->m_ListPackData = {pack};
        return e;
    }
    // Counts the active children; childCount() also includes cells that are hidden and kept for
    // reuse.
    static int Shown(engine::SceneObject* row) {
        int n = 0;
        for (int i = 0; i < row->childCount(); ++i) n += row->GetChild(i)->activeSelf() ? 1 : 0;
        return n;
    }
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

// A quantity of -1 means no limit: the text is hidden and the pack can be bought. At 0 the limit
// is shown, and buying toasts and never reaches the payment.
TEST_F(PanelPackEventsTest, TheSinglePacksLimitAndSale) {
    const struct {
        int quantity;
        bool limitShown;
        const char* limit;
        bool pays;
    } cases[] = {{-1, false, "", true}, {0, true, "Limit: 0", false}, {2, true, "Limit: 2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        auto* panel = Make<PanelOnePackEvent>(PanelOnePackEvent::kTemplatePath);
        ASSERT_NE(panel, nullptr);
        panel->LoadEventData(OnePack(c.quantity, {1, 100}), false);
        EXPECT_EQ(panel->m_TxtLimit->sceneObject()->activeSelf(), c.limitShown);
        if (c.limitShown) {
            EXPECT_EQ(panel->m_TxtLimit->text(), c.limit);
        }
        EXPECT_EQ(panel->m_TxtLabel->text(), "$5");
        // The recorder outlives the row's panel, so without this the sold-out row would still see
        // the order of the row before it.
        payment->calls.clear();
        panel->ItemBuy();
        EXPECT_EQ(payment->calls.size(), c.pays ? 1u : 0u);
        if (c.pays) {
            EXPECT_EQ(payment->calls[0].order.extraInfo, "pack%3D1%26kind%3Da%20b");
        } else {
            EXPECT_EQ(Toast::LastText(), "Out of stock");
        }
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelPackEventsTest, ThreeRewardsAfterFiveKeepFiveCellsAndShowThree) {
    auto* panel = Make<PanelOnePackEvent>(PanelOnePackEvent::kTemplatePath);
    ASSERT_NE(panel, nullptr);
    // Eight numbers make four pairs, and "30" adds the fifth cell.
    panel->LoadEventData(OnePack(1, {1, 100, 2, 5, 1, 7, 2, 9}, "30"), false);
    EXPECT_EQ(panel->m_TfRewards->childCount(), 5);  // four rewards and the VIP experience
    EXPECT_EQ(Shown(panel->m_TfRewards.get()), 5);
    // Six numbers make three pairs and there is no VIP experience. The two cells left over are
    // switched off, not destroyed, so the child count stays at five.
    panel->LoadEventData(OnePack(1, {1, 100, 2, 5, 1, 7}), false);
    EXPECT_EQ(panel->m_TfRewards->childCount(), 5);
    EXPECT_EQ(Shown(panel->m_TfRewards.get()), 3);
    // Three cells of 100 in a row of 600 are centred.
    EXPECT_FLOAT_EQ(PackPanels::CentredX(600, 300), 150);
    // Centring would give (600 - 900) / 2 = -150; a row wider than its space starts at 0 instead,
    // so its first cells stay in view.
    EXPECT_FLOAT_EQ(PackPanels::CentredX(600, 900), 0);
}

TEST_F(PanelPackEventsTest, APackPaidPollsTheRewardAfterOneSecondThenEveryTwoUntilA116) {
    auto* panel = Make<PanelPackValueEvent>(PanelPackValueEvent::kTemplatePath);
    ASSERT_NE(panel, nullptr);
    auto e = std::make_shared<GamePackValueEvent>();
    e->isSub = true;
    panel->LoadEventData(e, false);
    // The event came without a background, and the panel writes the default path into the event
    // itself.
    EXPECT_EQ(e->m_PathImageBgr, PackPanels::kDefaultPackBgr);
    panel->ItemBuyClick({"user=42&pack=9", "com.kestrow.pack.15"});
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "com.kestrow.pack.15");
    EXPECT_EQ(payment->calls[0].order.extraInfo, "user%3D42%26pack%3D9");
    EXPECT_TRUE(log.Contains("-------- Purchase product: com.kestrow.pack.15"));
    // Removes what was sent up to the purchase, so the counts below belong to the poll.
    Flush();
    payment->calls[0].callback(true, {});
    // The times add up from the callback: nothing by 0.9 s, the first ask by 1.1 s, none by 2.9 s,
    // the second by 3.2 s and the third by 5.2 s. That matches asks due at 1, 3 and 5 s, with a
    // margin on either side.
    const struct {
        float run;
        int asks;
    } steps[] = {{0.9f, 0}, {0.2f, 1}, {1.8f, 0}, {0.3f, 1}, {2.0f, 1}};
    for (const auto& s : steps) {
        RunFor(s.run);
        EXPECT_EQ(Sent(DataSender::UPDATE_BONUS), s.asks) << s.run;
    }
    Reply(DataSender::UPDATE_BONUS, "");
    // A poll still running would have asked at 7, 9 and 11 s within this stretch.
    RunFor(6);
    EXPECT_EQ(Sent(DataSender::UPDATE_BONUS), 0);
    // Without a 116 the poll ends after 60 s with a log line.
    panel->StartUpdateBonus();
    RunFor(70);
    // One ask at 1 s and then one every 2 s up to 59 s makes 30; the next would be due at 61 s,
    // after the end.
    EXPECT_EQ(Sent(DataSender::UPDATE_BONUS), 30);
    EXPECT_TRUE(log.Contains("polling ended"));
}

TEST_F(PanelPackEventsTest, AFailedPaymentStartsNoPoll) {
    auto* panel = Make<PanelPackValueEvent>(PanelPackValueEvent::kTemplatePath);
    panel->LoadEventData(std::make_shared<GamePackValueEvent>(), false);
    panel->ItemBuyClick({"x", "com.kestrow.pack.5"});
    ASSERT_EQ(payment->calls.size(), 1u);
    payment->calls[0].callback(false, {});
    Flush();
    // Four seconds would cover the asks due at 1 and 3 s if the failed payment had started a poll.
    RunFor(4);
    EXPECT_EQ(Sent(DataSender::UPDATE_BONUS), 0);
}

// Adds the two-tab fund panel to the pack fixture, whose products and payment recorder its
// purchases need. The panel comes back with its first tab selected and its opening requests
// flushed, so a test reads just its own.
class FundTabsTest : public PanelPackEventsTest {
protected:
    PanelQuyTruongThanhV2* Fund() {
        auto* panel = Make<PanelQuyTruongThanhV2>(PanelQuyTruongThanhV2::kTemplatePath);
        auto e = std::make_shared<DataQuyTruongThanhV2>();
        for (int id : {401, 402}) {
            QuyTruongThanhV2 tab;
            tab.m_ItemId = id;
            tab.m_Name = "Fund " + std::to_string(id);
            // Here "{eventId}" is filled with the tab's item id, so the second tab asks fund/402.
            tab.m_UrlNext = "fund/{eventId}";
            e->m_LstData.push_back(tab);
        }
        panel->LoadEventData(e, true);
        RunFrames(1);
        Flush();
        return panel;
    }
    // Builds a tab's status with one reward row. The arguments are the two values that the tests
    // vary for the buy button, the purchase URL and the product.
    static std::string Status(const std::string& urlNext, const std::string& product) {
        return R"({"status":0,"image":"","desc":"d","quButtonLabel":"Buy","quUrlNext":")" + urlNext +
               R"(","price":5,"data":"fund=1&x=a b","iapProductId":")" + product +
               R"(","accumulatedRewardList":[{"id":1,"thresholdDesc":"L10","reward":"[2,100]","sumDesc":"30/10",)"
               R"("threshold":10,"buttonLabel":"Claim","sum":30,"urlNext":"claim/401/{buttonPos}"}]})";
    }
};

TEST_F(FundTabsTest, AStatusFillsTheTabOnlyWhenItCameByTheWebServiceForTheSelectedTab) {
    PanelQuyTruongThanhV2* panel = Fund();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_TabRow->childCount(), 2);
    // A game action of the same number is another mode's reply.
    sender->m_NetworkController->QueueReceivedAction(nettest::Action(615, engine::Bytes{1, 2, 3}),
                                                     NetworkController::ReplyLink::GameServer, "");
    // A queued action is handled when a frame runs; checking before that would pass whether or not
    // the action is refused.
    RunFrames(1);
    EXPECT_EQ(panel->eventData, nullptr);
    // This one has the right number and came by the web service, but it answers the second tab's
    // URL while the first is selected.
    Reply(615, Status("buy", "com.kestrow.pack.5"), "http://ev.test/fund/402");
    EXPECT_EQ(panel->eventData, nullptr);
    Reply(615, Status("buy", "com.kestrow.pack.5"), "http://ev.test/fund/401");
    ASSERT_NE(panel->eventData, nullptr);
    EXPECT_EQ(panel->eventData->m_LstRewardData.size(), 1u);
    EXPECT_EQ(panel->eventData->m_LstRewardData[0].m_RewardData, (std::vector<int>{2, 100}));
    EXPECT_TRUE(panel->m_ButtonBuy->activeSelf());
    EXPECT_EQ(panel->m_TextAction->text(), "$5");
    // A later status for the same tab replaces the earlier one, and without a purchase URL and
    // product the button is hidden again.
    Reply(615, Status("", ""), "http://ev.test/fund/401");
    EXPECT_FALSE(panel->m_ButtonBuy->activeSelf());
}

TEST_F(FundTabsTest, TheSelectedTabAgainSendsNothingAnotherAsksItsStatus) {
    PanelQuyTruongThanhV2* panel = Fund();
    panel->ButtonTabClick(0);
    std::vector<std::string> urls;
    // The first tab is already selected when the panel comes back, so this click changes nothing.
    EXPECT_TRUE(SentIds(&urls).empty());
    EXPECT_TRUE(urls.empty());
    panel->ButtonTabClick(1);
    SentIds(&urls);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/fund/402"});
    panel->ButtonTabClick(1);
    // Reading replaces the vector's contents, so the URL from the click before is gone and an
    // empty result means that nothing was sent.
    SentIds(&urls);
    EXPECT_TRUE(urls.empty());
}

TEST_F(FundTabsTest, AClaimReplyWithAnErrorToastsAndStillAsksTheTabAgain) {
    PanelQuyTruongThanhV2* panel = Fund();
    Reply(6012, R"({"status":2,"desc":"Not reached yet"})", "http://ev.test/claim/401/1");
    EXPECT_EQ(Toast::LastText(), "Not reached yet");
    std::vector<std::string> urls;
    SentIds(&urls);
    // The tab is asked again after a refused claim too, so its rows show the service's state and
    // not a guess made by the panel.
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/fund/401"});
    (void)panel;
}

// The claim of a row fills "{eventId}" with the fund event's own id, on either tab.
TEST_F(FundTabsTest, ARowsClaimCarriesTheEventsId) {
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        PanelQuyTruongThanhV2* panel = Fund();
        // Differs from both tab ids, so the claim URL tells whether the event's id or the tab's
        // was filled in.
        panel->m_GameEvent->m_EventId = 88;
        // Tab 0 is already selected and sends nothing; tab 1 sends its status request, which the
        // flush removes before the claim is read.
        panel->ButtonTabClick(tab);
        Flush();
        std::string status = Status("buy", "com.kestrow.pack.5");
        // "claim/401/" is 10 characters long; swapping it leaves "claim/{eventId}/{buttonPos}",
        // which the panel must fill as claim/88/1.
        status.replace(status.find("claim/401/"), 10, "claim/{eventId}/");
        Reply(615, status, tab == 0 ? "http://ev.test/fund/401" : "http://ev.test/fund/402");
        ASSERT_NE(panel->eventData, nullptr);
        auto cells = panel->m_PoolGroup->sceneObject()->FindAllInChildren<CellGrowthFundEvent>();
        ASSERT_FALSE(cells.empty());
        engine::SceneObject* button = cells[0]->sceneObject()->FindChild("ButtonReceive");
        ASSERT_NE(button, nullptr);
        // Goes through the button's own event, so the wiring from the cell to the panel is tested
        // along with the URL.
        button->Get<engine::Button>()->onClick.Invoke();
        RunFrames(1);
        std::vector<std::string> urls;
        SentIds(&urls);
        EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/claim/88/1"});
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(FundTabsTest, TheFundsPurchasePassesItsDataEscaped) {
    PanelQuyTruongThanhV2* panel = Fund();
    // The status has to arrive first: the product and the data to pay with come from it, not from
    // the tab.
    Reply(615, Status("buy", "com.kestrow.pack.5"), "http://ev.test/fund/401");
    panel->BuyPack();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "com.kestrow.pack.5");
    EXPECT_EQ(payment->calls[0].order.extraInfo, "fund%3D1%26x%3Da%20b");
}

TEST_F(PanelPackEventsTest, TheMonthCardButtonFollowsItsLink) {
    for (const char* link : {"pelk", ""}) {
        SCOPED_TRACE(link);
        auto* panel = Make<PanelMonthCardEvent>(PanelMonthCardEvent::kTemplatePath);
        ASSERT_NE(panel, nullptr);
        auto e = std::make_shared<GameMonthCardEvent>();
        e->m_Link = link;
        e->m_ButtonLabel = "Trade";
        e->m_Desc = "Daily diamonds";
        e->m_productId = "com.kestrow.pack.15";
        panel->LoadEventData(e, false);
        // The link decides both the click and the look: with one the button is yellow and can be
        // pressed, without one it is gray and cannot.
        const bool on = *link != 0;
        EXPECT_EQ(panel->m_Action->Get<engine::Button>()->interactable(), on);
        EXPECT_EQ(SpriteOf(panel->m_Action->Get<engine::Image>()), on ? "btn_yellow_md" : "button_gray");
        EXPECT_EQ(panel->m_TextLabel->text(), "Trade");
        EXPECT_EQ(panel->m_TextDesc->text(), "Daily diamonds");
        // The event holds a product id and no price text, so "$15" is the localized price of the
        // matching product from SetUp.
        EXPECT_EQ(panel->m_Price->text(), "$15");
        EXPECT_FALSE(panel->m_Background->sceneObject()->activeSelf());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelPackEventsTest, TheGrowthFundsBuyButtonNeedsItsUrl) {
    for (const char* url : {"buy", ""}) {
        auto* panel = Make<PanelGrowthFundEvent>(PanelGrowthFundEvent::kTemplatePath);
        auto e = std::make_shared<GameGrowthFundEvent>();
        e->buyUrlNext = url;
        e->m_Price = 5;
        panel->LoadEventData(e, false, true);
        EXPECT_EQ(panel->m_ButtonBuy->Get<engine::Button>()->interactable(), *url != 0);
        // Called directly, past the button's state, so both rows add an order; that is why two are
        // expected after the loop.
        panel->BuyClickCB();
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
    ASSERT_EQ(payment->calls.size(), 2u);
    EXPECT_EQ(payment->calls[0].order.productId, "com.kestrow.pack.5");
}

}  // namespace

namespace {

// The first tier "[2,200,1,5000]" holds two pairs and gives two cells; the second tier's pair
// would make a third if it were shown. With no tiers the row stays empty.
TEST_F(PanelPackEventsTest, TheFirstPurchaseShowsTheFirstTiersRewardsAndItsButtonFollowsItsUrl) {
    eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD});
    const struct {
        const char* url;
        std::vector<std::string> tiers;
        int cells;
    } cases[] = {{"pelk", {"[2,200,1,5000]", "[2,1]"}, 2}, {"", {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto* panel = Make<PanelFirstPurchaseEvent>(PanelFirstPurchaseEvent::kTemplatePath);
        ASSERT_NE(panel, nullptr);
        auto e = std::make_shared<GameFirstPurchaseEvent>();
        e->m_Desc = "Double rewards";
        e->m_UrlNExt = c.url;
        for (const std::string& reward : c.tiers) {
            accumulatedRewardList tier;
            tier.m_Reward = reward;
            e->lstAcc.push_back(tier);
        }
        panel->LoadEventData(e, false);
        panel->LoadEventData(e, true);  // a second fill rebuilds the row
        EXPECT_EQ(panel->m_TextLabel->text(), "Double rewards");
        EXPECT_EQ(panel->m_Action->Get<engine::Button>()->interactable(), *c.url != 0);
        EXPECT_EQ(SpriteOf(panel->m_Action->Get<engine::Image>()), *c.url ? "btn_yellow_md" : "button_gray");
        // After two fills the count is still that of one, so the second fill did not append to the
        // first.
        EXPECT_EQ(panel->m_TfRewards->childCount(), c.cells);
        EXPECT_FALSE(panel->m_Background->sceneObject()->activeSelf());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelPackEventsTest, TopRacingAndLotteryListsShowOneRowPerRecord) {
    auto* top = Make<PanelTopRacingEvent>(PanelTopRacingEvent::kTemplatePath);
    auto racing = std::make_shared<GameTopRacingEvent>();
    racing->isSub = true;
    racing->m_LstRewardData = {TopRacingReward("Top 1", {2, 5}), TopRacingReward("Top 2", {2, 3})};
    top->LoadEventData(racing, true);
    RunFrames(1);
    EXPECT_TRUE(top->m_BgrPopup->activeSelf());
    EXPECT_EQ(top->m_PoolGroup->adapter.size(), 2u);
    // As part of a group the list gets a fixed height through its layout element, whatever the
    // number of records.
    EXPECT_FLOAT_EQ(top->m_PoolGroup->sceneObject()->Get<engine::LayoutElement>()->preferredHeight(),
                    PackPanels::kSubListHeight);
    auto* lottery = Make<PanelHeroLotteryEvent>(PanelHeroLotteryEvent::kTemplatePath);
    lottery->LoadEvent(GameAccumulatedEvent::GenTestData(3), false);
    RunFrames(1);
    // Compared with the event's own list, so the test does not depend on how many records the
    // generator makes.
    EXPECT_EQ(lottery->m_PoolGroup->adapter.size(), lottery->m_GameEvent->m_LstRewardData.size());
    EXPECT_FALSE(lottery->m_BoxEventInfo->showFeat);
}

}  // namespace
