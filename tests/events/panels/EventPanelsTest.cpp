// The event list panels built from their templates and loaded directly: what a failed claim shows
// and whether the event centre reloads, the accumulation row looks, the step-reward pack and its
// reward poll, the seven-day offer, and the check-in popup's list cache, focus row and claim.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventJsonReader.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventSlots.h"
#include "events/panels/EventPanelSupport.h"
#include "events/panels/Panel7DaysLoginEvent.h"
#include "events/panels/PanelAccumulatedEvent.h"
#include "events/panels/PanelCheckinEvent.h"
#include "events/panels/PanelDauDanhTrangEvent.h"
#include "events/panels/PanelDiscount7Days.h"
#include "events/panels/PanelDiscountItemEvent.h"
#include "frame/ScreenBoxes.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/CacheManager.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// Drives event panels through the shared fixture: a test makes a panel or popup from its template,
// hands it an event record or a server reply, runs frames on the driven clock, then reads widgets,
// toasts, the log and the requests sent. SentIds empties the queue as it reads, so a count covers
// just the time since the last SentIds or Flush. The check-in tests follow a fixed order: the list
// reply, the detail reply under the matching URL, then the claim. The last test builds no panel
// and checks how a reply's status is read.
constexpr const char* kFailed = R"({"status": 3, "desc": "Not today"})";
constexpr const char* kDone = R"({"status": 0, "desc": ""})";

class EventPanelsTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Item 77 is the currency of the seven-day offer below, so it has to be a known consumable
        // before that test sets how many the player owns.
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, 77});
        // The URL is a static of the loader, so it is set again for each test. The check-in popup
        // fills {type} with 2, and relative URLs such as claim/12/3 go out under the same host.
        HttpEventLoader::URL_EVENT_LIST =
            "http://ev.test/events/type/{type}/serverId/{serverId}/userId/{userId}";
    }
    // Counts one request id among those just read. As SentIds drains the queue, the result is the
    // number sent since the previous read, not since the test began.
    static int Count(const std::vector<int>& ids, int id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

// Runs a failed claim and then a successful one on the same panel, for three panels. The failure
// separates them: login and discount toast the error themselves, accumulation opens a message box
// instead, and login alone leaves the event centre as it is. The success must ask for a reload in
// each case.
TEST_F(EventPanelsTest, AFailedClaimShowsWhatItsPanelShowsAndReloadsAsItsPanelDoes) {
    struct Case {
        const char* name;
        // Takes the fixture as a parameter, so the table holds plain lambdas without captures. It
        // also hides that the accumulation panel's LoadEventData takes a look type the other two
        // do not have.
        std::function<EventListPanel*(EventPanelsTest&)> make;
        int toasts;  // the server link's toast of the error, and the panel's own
        bool message, reloadOnFailure;
    };
    const Case cases[] = {
        {"login",
         [](EventPanelsTest& t) -> EventListPanel* {
             auto* p = t.Make<Panel7DaysLoginEvent>(Panel7DaysLoginEvent::kTemplatePath);
             p->LoadEventData(Game7DaysLoginEvent::GenTestData(4), false);
             return p;
         },
         2, false, false},
        {"discount",
         [](EventPanelsTest& t) -> EventListPanel* {
             auto* p = t.Make<PanelDiscountItemEvent>(PanelDiscountItemEvent::kTemplatePath);
             p->LoadEventData(GameDiscountItemEvent::GenTestData(4), false);
             return p;
         },
         2, false, true},
        {"accumulation",
         [](EventPanelsTest& t) -> EventListPanel* {
             auto* p = t.Make<PanelAccumulatedEvent>(PanelAccumulatedEvent::kTemplatePath);
             p->LoadEventData(GameAccumulatedEvent::GenTestData(4), 0, false);
             return p;
         },
         1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventListPanel* panel = c.make(*this);
        ASSERT_NE(panel, nullptr);
        PopupGameEvents* host = Host();
        // The toast counter keeps running across the cases, so the check uses the difference. A
        // result of 2 is the server link's toast plus the panel's own; with 1 the panel added
        // none.
        const int toasts = Toast::ShownCount();
        Reply(DataSender::CELL_EVENT_CLICK, kFailed);
        EXPECT_EQ(Toast::ShownCount() - toasts, c.toasts);
        EXPECT_EQ(Toast::LastText(), "Not today");
        // The search covers the whole scene, not this panel's children, so a box left by an
        // earlier case would be found here as well. That is why the cleanup below also destroys
        // the message.
        auto* message = engine::SceneObject::FindFirst<PopupMessage>();
        EXPECT_EQ(message != nullptr, c.message);
        EXPECT_EQ(host->isRefresh, c.reloadOnFailure);
        // The failure may already have set the flag, as it does for discount and accumulation.
        // Without this reset the check after kDone would pass even if success asked for nothing.
        host->isRefresh = false;
        Reply(DataSender::CELL_EVENT_CLICK, kDone);
        EXPECT_TRUE(host->isRefresh);
        // The message is null for the cases that open none, hence the test before each Destroy.
        for (auto* go :
             {panel->sceneObject(), host->sceneObject(), message ? message->sceneObject() : nullptr})
            if (go) engine::Destroy(go);
        RunFrames(1);
    }
}

TEST_F(EventPanelsTest, ARowClaimLeavesWith8002ToTheRowsUrl) {
    auto* panel = Make<Panel7DaysLoginEvent>(Panel7DaysLoginEvent::kTemplatePath);
    auto detail = std::make_shared<Game7DaysLoginEvent>();
    detail->m_EventId = 12;
    LoginReward day;
    // The day's index is 3 while its place in the list is 0, so a URL ending in /3 shows that
    // {buttonPos} comes from the record and not from the row's position.
    day.m_IndexReward = 3;
    day.m_RewardData = {1, 100};
    day.m_TextAction = "Claim";
    day.m_UrlAction = "claim/{eventId}/{buttonPos}";
    detail->m_LstRewardData = {day};
    panel->LoadEventData(detail, false);
    // The pool creates its row objects while frames run, so getGameObject(0) is asked for after
    // one.
    RunFrames(1);
    auto* row = panel->m_PoolGroup->getGameObject(0);
    ASSERT_NE(row, nullptr);
    // Drops whatever loading has sent, so the list read below holds the claim alone.
    Flush();
    row->Get<Cell7DaysLoginReward>()->ButtonActionClick();
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/claim/12/3"}));
}

// The look type is used as an index into the three row templates, and a type past the end takes
// the last one: type 7 uses template 2, as type 2 does. The backdrop is active when the last
// LoadEventData argument is true and hidden when it is false.
TEST_F(EventPanelsTest, AccumulationLooksPickTheirRowTemplateAndEveryRowIs540By160) {
    const struct {
        int type;
        size_t row;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* panel = Make<PanelAccumulatedEvent>(PanelAccumulatedEvent::kTemplatePath);
        panel->LoadEventData(GameAccumulatedEvent::GenTestData(4), c.type, false);
        // Guards the index in the next line: c.row goes up to 2, which needs three templates.
        ASSERT_EQ(panel->m_PoolGroup->m_CellPrefabs.size(), 3u);
        EXPECT_EQ(panel->m_PoolGroup->getElementPrefab(0), panel->m_PoolGroup->m_CellPrefabs[c.row]);
        EXPECT_EQ(panel->m_PoolGroup->cellSizeCallback(0), (engine::Vec2{540, 160}));
        EXPECT_FALSE(panel->m_BgrPopup->activeSelf());
    }
    auto* popup = Make<PanelAccumulatedEvent>(PanelAccumulatedEvent::kTemplatePath);
    popup->LoadEventData(GameAccumulatedEvent::GenTestData(4), 0, true);
    EXPECT_TRUE(popup->m_BgrPopup->activeSelf());
}

// Ownership is read from buyUrlNext: an empty URL means there is nothing left to buy, so the pack
// counts as owned. One detail record serves both passes and just that field changes, so the
// differences in button, sprite and click area come from it alone.
TEST_F(EventPanelsTest, AnOwnedPackGreysTheBuyButtonAndUnlocksTheSecondRewards) {
    auto iap = std::make_shared<ItemIAPModel>();
    iap->productID = "com.kestrow.pack.99";
    iap->m_StrLocalizedPrice = "$0.99";
    // The product has to be in the list before the panel loads, because the label "$0.99" asserted
    // below is this entry's localized price and not the number 99 in the record.
    DbManager::GetInstance().m_ListItemIAP.push_back(iap);
    // Both sprites are registered up front so that the button has an image to switch to and
    // SpriteOf can tell the two states apart by name.
    AddSprite("Images/Common/button_gray");
    AddSprite("Images/Common/btn_yellow_md");
    auto detail = std::make_shared<GameDauDanhTrangEvent>();
    detail->m_EventId = 8;
    detail->m_Price = 99;
    DauDanhTrangReward row;
    row.m_RewardData1 = {1, 100};
    row.m_RewardData2 = {1, 200};
    detail->m_LstRewardData = {row};
    for (const std::string& buyUrl : {std::string(""), std::string("buy/next")}) {
        SCOPED_TRACE(buyUrl);
        auto* panel = Make<PanelDauDanhTrangEvent>(PanelDauDanhTrangEvent::kTemplatePath);
        detail->buyUrlNext = buyUrl;
        panel->LoadEventData(detail, false);
        RunFrames(1);
        const bool owned = buyUrl.empty();
        EXPECT_EQ(panel->checkBuy, owned);
        EXPECT_EQ(panel->m_ButtonBuy->Get<engine::Button>()->interactable(), !owned);
        EXPECT_EQ(SpriteOf(panel->m_ButtonBuy->Get<engine::Image>()),
                  owned ? "button_gray" : "btn_yellow_md");
        EXPECT_EQ(panel->m_BoxEventInfo->m_GoButtonAction->FindInChildren<engine::Text>()->text(), "$0.99");
        auto* cell = panel->m_PoolGroup->getGameObject(0);
        ASSERT_NE(cell, nullptr);
        auto* rewards = cell->Get<CellRewardDauDanhTrangEvent>()->m_TfRewards.get();
        // Child 0 is the first reward and child 1 the one the pack unlocks. The count is asserted
        // first, so GetChild(1) is not reached on a shorter row.
        ASSERT_EQ(rewards->childCount(), 2);
        // The click area over the second reward is active while the pack is not owned and goes
        // away once it is.
        EXPECT_EQ(rewards->GetChild(1)->Get<DauDanhTrangItem>()->m_GoClickArea->activeSelf(), !owned);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// Brackets each request between two short runs. Nothing is sent by 0.9 s and one request by 1.1 s,
// so the first falls at 1 s; nothing more by 2.9 s and one by 3.2 s, so the second falls at 3 s.
TEST_F(EventPanelsTest, ThePurchasePollAsksAfterOneSecondThenEveryTwoUntilA116OrAMinute) {
    auto* panel = Make<PanelDauDanhTrangEvent>(PanelDauDanhTrangEvent::kTemplatePath);
    RunFrames(1);
    Flush();
    panel->StartUpdateBonus();
    RunFor(0.9f);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 0);
    RunFor(0.2f);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 1);
    RunFor(1.8f);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 0);
    RunFor(0.3f);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 1);
    // The reply alone ends the poll, even with an empty body. Six seconds would otherwise hold
    // about three more requests.
    Reply(DataSender::UPDATE_BONUS, "");
    RunFor(6);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 0);

    // A new purchase starts it again; without a 116 it gives up after 60 s.
    panel->StartUpdateBonus();
    RunFor(59);
    // Requests fall at 1, 3, 5 and so on up to 59 s, which makes (59 - 1) / 2 + 1 = 30. The next
    // would be due at 61 s, past the minute, so the following ten seconds send none.
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 30);
    RunFor(10);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 0);
    EXPECT_TRUE(log.Contains("polling ended"));
}

TEST_F(EventPanelsTest, BuyingThePackPaysWithTheEscapedDataAndThenPollsTheReward) {
    auto iap = std::make_shared<ItemIAPModel>();
    iap->productID = "com.kestrow.pack.99";
    iap->m_StrLocalizedPrice = "$0.99";
    DbManager::GetInstance().m_ListItemIAP.push_back(iap);
    // The product is listed, carries the pack prefix and is among the active products, so the
    // purchase below goes through to the payment object with its full id.
    DbManager::GetInstance().m_PrefixPackProductId = "com.kestrow.pack";
    DbManager::GetInstance().m_ListActiveIapProducts = {"com.kestrow.pack.99"};
    auto payment = std::make_shared<platform::RecordingPublisherPayment>();
    // Installed before the click, so the purchase is recorded instead of paid and its callback can
    // be run by hand.
    platform::PublisherPayment::Set(payment);
    auto* panel = Make<PanelDauDanhTrangEvent>(PanelDauDanhTrangEvent::kTemplatePath);
    auto detail = std::make_shared<GameDauDanhTrangEvent>();
    detail->m_Price = 99;
    // Holds = and &, which must arrive as %3D and %26; unescaped they would read as separators
    // inside extraInfo.
    detail->m_Data = "user=42&pack=9";
    detail->buyUrlNext = "buy";
    panel->LoadEventData(detail, false);
    RunFrames(1);
    panel->m_BoxEventInfo->ButtonActionClick();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "com.kestrow.pack.99");
    EXPECT_EQ(payment->calls[0].order.extraInfo, "user%3D42%26pack%3D9");
    EXPECT_TRUE(log.Contains("-------- Purchase product: com.kestrow.pack.99"));
    Flush();
    // Reports the payment as successful. The poll's clock starts here and not at the click, hence
    // the Flush before it and the same 0.9 s and 1.1 s bracket as in the poll test.
    payment->calls[0].callback(true, {});
    RunFor(0.9f);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 0);
    RunFor(0.2f);
    EXPECT_EQ(Count(SentIds(), DataSender::UPDATE_BONUS), 1);
}

// The price is a text in the record, yet it is compared with the owned amount as a number, and
// holding exactly the price is enough: 149 is refused with a toast, 150 buys without one.
TEST_F(EventPanelsTest, TheSevenDayOfferBuysOnlyWhenThePlayerHoldsThePrice) {
    auto* offer = Make<PanelDiscount7Days>(PanelDiscount7Days::kTemplatePath);
    ASSERT_NE(offer, nullptr);
    auto detail = std::make_shared<GameDiscountItemEvent>();
    DiscountItemReward reward;
    reward.m_IndexReward = 1;
    reward.m_priceDesc = "150";
    reward.m_fullPriceDesc = "300";
    reward.m_UrlAction = "buy";
    reward.m_RewardData = {1, 5000};
    detail->m_LstRewardData = {reward};
    // Makes consumable 77 the currency, the same id whose owned amount the cases set. The parse
    // result is dereferenced unchecked, so these four numbers must stay a valid bonus.
    detail->m_TypeItemExchange = *BonusModel::ParseBonusPreview({3, 1, 77, 1});
    offer->ShowData(detail);
    EXPECT_EQ(offer->m_TextPrice->text(), "150");
    EXPECT_EQ(offer->m_TextBasePrice->text(), "300");
    EXPECT_EQ(offer->m_TitleBasePrice->text(), "Old price");
    int bought = 0;
    // Captures the local counter by reference, so the panel may call it just while this test body
    // runs.
    offer->m_BuyCb = [&](const DiscountItemReward& r) {
        EXPECT_EQ(r.m_IndexReward, 1);
        ++bought;
    };
    const struct {
        int64_t owned;
        int bought;
        bool toast;
    } cases[] = {{149, 0, true}, {150, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        // Sets the amount outright instead of adding to it, so the second case owns 150 and not
        // 299.
        PlayerInventory::GetInstance().SetNumberItemConsumable(77, c.owned);
        bought = 0;
        const int toasts = Toast::ShownCount();
        offer->BuyClick();
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(Toast::ShownCount() > toasts, c.toast);
    }
    // Still the text from the 149 case, since the 150 case shows no toast to replace it.
    EXPECT_EQ(Toast::LastText(), "Not enough");
}

// ---- Check-in.

constexpr const char* kCheckinDetailUrl = "http://ev.test/detail/41";

// Builds the event list reply. A top-up entry with another template comes first either way, so the
// popup has to search for the check-in and cannot take the first entry. The check-in's own URL,
// detail/{eventId}, becomes detail/41.
std::string ListReply(bool withCheckin) {
    std::string list =
        R"({"status": 0, "eventList": [{"id": 3, "template": 2, "name": "Top up", "urlNext": "d/3"})";
    if (withCheckin)
        list +=
            R"(, {"id": 41, "template": 106, "name": "Check in", "timeRemain": 5000, "urlNext": "detail/{eventId}"})";
    return list + "]}";
}

// Builds the detail reply from one word per day. A claimed day has a label but no URL, a claimable
// one has both, and a counting one has a countdown and neither. Row ids count from 0, so in
// {"claimed", "claimable"} the day to claim is row 1 and its URL ends in /41/1.
std::string CheckinDetail(const std::vector<std::string>& days,
                          const std::string& claimUrl = "claim/{eventId}/{buttonPos}") {
    std::string rows;
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string& d = days[i];
        std::string row = R"({"id": )" + std::to_string(i) + R"(, "reward": "[1, 100]")";
        if (d == "claimed") row += R"(, "buttonLabel": "Done")";
        if (d == "claimable") row += R"(, "buttonLabel": "Claim", "urlNext": ")" + claimUrl + R"(")";
        if (d == "counting") row += R"(, "countdown": 3600)";
        rows += (i ? ", " : "") + row + "}";
    }
    return R"({"receiveButtonLabel": "Check in", "loginTickRewardList": [)" + rows + "]}";
}

// Case one holds both a counting day (1) and a claimable day (2), and the claimable one wins
// although it comes later. Case two has two counting days and takes the first. With neither, the
// focus falls back to row 0. The notification dot goes away when there is nothing to claim.
TEST_F(EventPanelsTest, TheCheckinFocusRowIsTheFirstClaimableElseTheFirstCountingElseTheFirst) {
    using Days = std::vector<std::string>;
    const struct {
        Days days;
        int focus;
        bool dotRemoved, claimButton;
    } cases[] = {
        {{"claimed", "counting", "claimable"}, 2, false, true},
        {{"claimed", "counting", "counting"}, 1, true, false},
        {{"claimed", "claimed", "claimed"}, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // Without this the list cached by the previous pass would send the popup straight to the
        // detail, and the list reply below would go unused.
        CacheManager::Instance().ClearCache();
        // The dot is switched on in each pass because the popup may have removed it in the one
        // before.
        NotificationManager::Instance().EnableNotifyId(PanelCheckinEvent::kCheckinNotifyId);
        PanelCheckinEvent* popup = PanelCheckinEvent::ShowUp();
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        Reply(DataSender::GET_LIST_EVENT, ListReply(true));
        Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail(c.days), kCheckinDetailUrl);
        EXPECT_TRUE(log.Contains("------ First Index avail checkin: " + std::to_string(c.focus)));
        EXPECT_EQ(PanelCheckinEvent::FocusRow(*popup->m_GameEvent), c.focus);
        EXPECT_EQ(!NotificationManager::Instance().ContainsNotifyId(PanelCheckinEvent::kCheckinNotifyId),
                  c.dotRemoved);
        EXPECT_EQ(popup->m_BoxEventInfo->m_GoButtonAction->activeSelf(), c.claimButton);
        // The detail reply carries no event id, so 41 must have been kept from the list entry.
        EXPECT_EQ(popup->m_GameEvent->m_EventId, 41);
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// The check-in popup on the 1136 x 640 screen with a day to claim: the header shows its "Check in"
// button and no reward button or feat box (the popup gives it no callback and no feat), and the close, the
// claim button and the list of days lie whole on the screen, apart.
TEST_F(EventPanelsTest, TheCheckinPopupShowsOnlyItsClaimButtonAndFitsTheScreen) {
    canvas->Add<engine::Canvas>();  // the screen's canvas, so the popup opens over the whole screen
    PanelCheckinEvent* popup = PanelCheckinEvent::ShowUp();
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    Reply(DataSender::GET_LIST_EVENT, ListReply(true));
    Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail({"claimed", "claimable"}), kCheckinDetailUrl);
    RunFor(0.5f);
    BoxGameEventInfo& box = *popup->m_BoxEventInfo;
    // Looks at the whole chain of parents, not just the button's own flag, so it says whether the
    // object can really be seen.
    EXPECT_FALSE(box.m_GoButtonReward->activeInHierarchy());
    EXPECT_FALSE(box.m_GoButtonHelp->activeInHierarchy());
    EXPECT_FALSE(box.m_GoFeat->activeInHierarchy());  // the check-in sells no feat
    ASSERT_TRUE(box.m_GoButtonAction->activeInHierarchy());
    EXPECT_EQ(box.m_GoButtonAction->FindInChildren<engine::Text>()->text(), "Check in");
    engine::SceneObject* content = popup->sceneObject()->FindChild("Content");
    ASSERT_NE(content, nullptr);
    // Compares the list of faults with an empty one instead of testing a flag, so a failure prints
    // what is wrong.
    EXPECT_EQ(screenboxes::Faults({{"close", content->FindChild("ButtonClose")},
                                   {"check in", box.m_GoButtonAction.get()},
                                   {"days", content->FindChild("GridDays")}}),
              std::vector<std::string>{});
}

TEST_F(EventPanelsTest, TheCheckinListIsCachedForTenMinutesAndAClaimGoesBackThroughDetailAndList) {
    PanelCheckinEvent* popup = PanelCheckinEvent::ShowUp();
    std::vector<std::string> urls;
    // The list request carries no numbered id, which is why the ids are empty while one URL is
    // there. The check-in's requests are therefore followed by URL from here on.
    EXPECT_EQ(SentIds(&urls), std::vector<int>{});
    ASSERT_EQ(urls.size(), 1u);
    // A starts-with test: rfind from position 0 can match just at the start. The server and user
    // ids that follow are left open.
    EXPECT_EQ(urls[0].rfind("http://ev.test/events/type/2/serverId/", 0), 0u) << urls[0];
    Reply(DataSender::GET_LIST_EVENT, ListReply(true));
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/detail/41"}));
    Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail({"claimed", "claimable"}), kCheckinDetailUrl);

    Flush();
    popup->CheckinClick();
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/claim/41/1"}));
    // A successful claim asks for two things in this order: the detail, to redraw the days, and
    // the list.
    Reply(DataSender::CELL_EVENT_CLICK, kDone);
    SentIds(&urls);
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "http://ev.test/detail/41");
    EXPECT_NE(urls[1].find("/events/type/2/"), std::string::npos);
    // Neither reload has been answered, so the popup still holds the earlier days and can claim
    // again. This time the claim fails, which opens a message and fetches the list but not the
    // detail.
    popup->CheckinClick();
    Flush();
    Reply(DataSender::CELL_EVENT_CLICK, kFailed);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    SentIds(&urls);
    EXPECT_EQ(urls.size(), 1u);  // the list again, no detail
    engine::Destroy(popup->sceneObject());
    RunFrames(1);

    // A second opening within 600 s goes straight to the detail.
    RunFor(5);
    PanelCheckinEvent::ShowUp();
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/detail/41"}));
}

// An absolute claim URL must match the event server. The first differs in host; the second has the
// same host on another port with the scheme in capitals, so the comparison covers the port, and
// the capitals must not make it pass as a relative path.
TEST_F(EventPanelsTest, ACheckinClaimUrlOnAnotherHostSendsNothingAndSaysSoOnce) {
    for (const char* url : {"https://evil.test/claim/{eventId}", "HTTP://ev.test:81/claim"}) {
        SCOPED_TRACE(url);
        CacheManager::Instance().ClearCache();
        PanelCheckinEvent* popup = PanelCheckinEvent::ShowUp();
        RunFrames(1);
        Reply(DataSender::GET_LIST_EVENT, ListReply(true));
        Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail({"claimable"}, url), kCheckinDetailUrl);
        ASSERT_NE(popup->m_GameEvent, nullptr);
        Flush();
        const int toasts = Toast::ShownCount();
        auto* button = popup->m_BoxEventInfo->m_GoButtonAction->Get<engine::Button>();
        ASSERT_NE(button, nullptr);
        // Goes through the button's own event and not CheckinClick, so the wiring is tested too:
        // two listeners would give two toasts where exactly one is expected.
        button->onClick.Invoke();
        RunFrames(1);
        std::vector<std::string> urls;
        EXPECT_EQ(SentIds(&urls), std::vector<int>{});
        EXPECT_TRUE(urls.empty());
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
        EXPECT_EQ(Toast::LastText(), "Not available");
        // No claim is awaited: a claim reply of another panel reloads nothing here.
        Reply(DataSender::CELL_EVENT_CLICK, kDone);
        EXPECT_EQ(SentIds(), std::vector<int>{});
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// The popup accepts a reply when it has asked for it and, for a detail, when the URL is the one it
// asked for. Replies are shared between panels, so the test mixes in a detail before the list, a
// second list, a detail for event 7 and a claim made elsewhere; none of them may change the popup.
TEST_F(EventPanelsTest, TheCheckinPopupTakesOnlyTheRepliesItAwaitsAndToastsWithoutAnEvent) {
    PanelCheckinEvent* popup = PanelCheckinEvent::ShowUp();
    RunFrames(1);
    Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail({"claimable"}));  // not asked for
    EXPECT_EQ(popup->m_GameEvent, nullptr);
    Reply(DataSender::GET_LIST_EVENT, ListReply(true));
    // This list has no check-in, so taking it would produce the "Cannot load" toast that the
    // second half of the test expects.
    Reply(DataSender::GET_LIST_EVENT, ListReply(false));  // a second list nobody here asked for
    EXPECT_FALSE(log.Contains("Cannot load"));
    Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail({"claimable"}),
          "http://ev.test/detail/7");  // the centre's
    EXPECT_EQ(popup->m_GameEvent, nullptr);
    Reply(DataSender::TAB_CLICK_EVENT, CheckinDetail({"claimable"}), kCheckinDetailUrl);
    ASSERT_NE(popup->m_GameEvent, nullptr);
    Flush();
    Reply(DataSender::CELL_EVENT_CLICK, kDone);  // another panel's claim: no reload here
    EXPECT_EQ(SentIds(), std::vector<int>{});
    EXPECT_EQ(Toast::ShownCount(), 0);
    engine::Destroy(popup->sceneObject());
    RunFrames(1);

    // With the cached list the popup would find event 41 again and never reach the path without a
    // check-in.
    CacheManager::Instance().ClearCache();
    popup = PanelCheckinEvent::ShowUp();
    RunFrames(1);
    Reply(DataSender::GET_LIST_EVENT, ListReply(false));
    EXPECT_EQ(Toast::LastText(), "Cannot load");
    EXPECT_EQ(popup->m_GameEvent, nullptr);
}

}  // namespace

namespace {

// A status counts when it is a whole number that fits 64 bits, bare or in quotes; anything else
// reads as no status, never as 0. That matters for values that convert to zero easily, such as
// false, null, an empty text or 0.0, because 0 means success.
TEST(EventReplyTest, OnlyAWholeZeroStatusReadsAsSuccess) {
    const std::optional<int64_t> none;
    const struct {
        const char* body;
        std::optional<int64_t> status;
    } cases[] = {
        {R"({"status": 0, "desc": "ok"})", 0},
        {R"({"status": "0"})", 0},
        {R"({"status": 3})", 3},
        {R"({"status": -1})", -1},
        // Past 32 bits a status keeps its value: it never narrows to 0.
        {R"({"status": 4294967296})", int64_t{4294967296}},
        {R"({"status": "4294967296"})", int64_t{4294967296}},
        {R"({"status": 18446744073709551615})", none},
        {R"({"status": "99999999999999999999"})", none},
        {R"({"status": "x"})", none},
        {R"({"status": "error"})", none},
        {R"({"status": ""})", none},
        {R"({"status": 0.5})", none},
        {R"({"status": 0.0})", none},
        {R"({"status": false})", none},
        {R"({"status": [0]})", none},
        {R"({"desc": "no status"})", none},
        {"not json", none},
        {"[0]", none},
        {R"({"status": null})", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string body = c.body;
        const engine::Bytes bytes(body.begin(), body.end());
        const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(&bytes);
        EXPECT_EQ(reply.status, c.status);
        // An empty optional never equals 0, so the bodies without a readable status are expected
        // to fail here along with the non-zero ones.
        EXPECT_EQ(EventJsonReader::Succeeded(engine::ReadJson(body)), c.status == int64_t{0});
    }
    // A missing body is allowed and gives no status, the same as an unreadable one.
    EXPECT_EQ(EventPanelSupport::ReadReply(nullptr).status, none);
}

}  // namespace
