// The exchange panels built from their templates: the item grid's quantity purchase (limits, the
// confirm, the not-enough toast, a free row), the equipment-set picker, and the exchange reply's
// message box and the panel's own reload (8004) and refill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/PanelExchangeEvents.h"
#include "events/panels/PopupItemExchangeDetail.h"
#include "events/panels/PopupSelectMaterial.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupMessage.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// Follows an exchange from the click to the refilled panel. A row's price, its remaining count and
// the owned amount of item 77 decide whether a purchase popup, a confirm box or a toast comes up;
// the confirmed exchange goes out as a URL, and the reply to that URL makes the panel ask for its
// detail again. The tests click cells or call the popups' callbacks, then read the URLs sent and
// the boxes open in the scene. Boxes outlive the panel that opened them, so a looping test has to
// close them itself.
constexpr int kSoul = 77;

// Builds a row that costs price units of item 77. A remain of -1 means the row sets no limit. The
// URL is filled at sending time: id 4 under event 30 with a count of 3 gives swap/30/4/3.
ExchangeGemItem Row(int id, int64_t price, int remain) {
    ExchangeGemItem row;
    row.m_ItemId = id;
    row.m_Remain = remain;
    row.m_ListItemFrom = {3, 1, kSoul, price};
    row.m_ListToItem = {1, 1000};
    row.m_UrlAction = "swap/{eventId}/{buttonPos}/{times}";
    return row;
}

class PanelExchangeEventsTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, kSoul});
        // Gives the exchange and buy texts different words, so the check for "Exchange?" tells
        // which of the two questions the confirm box asks.
        UseWords({{"MSG_EXCHANGE_ITEM", "Exchange?"},
                  {"LBL_CHANGE", "Exchange"},
                  {"MSG_NOTI_BUY_ITEM", "Buy?"},
                  {"LBL_BUY", "Buy"}},
                 "English", "exchange_words");
    }
    // Returns a panel that is ready to click: the frame lets the pool build its cells, and the
    // flush drops what loading sent. The detail URL passed here is the one the panel asks for
    // again after an exchange.
    PanelExchangeItemEvent* ItemPanel(std::vector<ExchangeGemItem> rows) {
        auto* panel = Make<PanelExchangeItemEvent>(PanelExchangeItemEvent::kTemplatePath);
        auto e = std::make_shared<GameExchangeGemEvent>();
        e->m_EventId = 30;
        e->m_TypeItemExchange = *BonusModel::ParseBonusPreview({3, 1, kSoul, 1});
        e->m_ListReward = std::move(rows);
        panel->LoadEventData("http://ev.test/detail/30", e);
        RunFrames(1);
        Flush();
        return panel;
    }
    // Sets an absolute amount although the inventory only adds: going from 200 to 75 adds -125.
    // The cases can thus run in any order.
    void Own(int64_t souls) {
        auto& inventory = PlayerInventory::GetInstance();
        inventory.AddItemConsumable(kSoul, souls - inventory.CountItemConsumable(kSoul));
    }
    // Clears both kinds of box from the scene. FindFirst searches all of it, so a leftover box
    // would be taken for the next case's.
    static void CloseAll() {
        for (auto* p : engine::SceneObject::FindAll<PopupBuyItem>()) engine::Destroy(p->sceneObject());
        for (auto* p : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(p->sceneObject());
    }
};

// The limit is owned / price rounded down, then capped by what remains. 75 / 20 gives 3; 200 / 20
// gives 10, cut to 5; one left skips the count and asks for confirmation at once; 19 / 20 gives 0
// and toasts. The free row opens the popup with a limit of 0.
TEST_F(PanelExchangeEventsTest, TheQuantityPurchaseOffersWhatTheRowAndTheOwnedAmountAllow) {
    const struct {
        const char* name;
        int64_t price;
        int remain;
        int64_t owned;
        int limit;     // of the purchase popup; -1 = none opens
        bool confirm;  // the confirm box opens at once
        bool notEnough;
    } cases[] = {
        {"no limit of its own", 20, -1, 75, 3, false, false},
        {"five left", 20, 5, 200, 5, false, false},
        {"one left", 20, 1, 75, -1, true, false},
        {"too few owned", 20, -1, 19, -1, false, true},
        // The panel offers up to 999 without dividing; the purchase popup itself sells no free goods.
        {"a free row", 0, -1, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        PanelExchangeItemEvent* panel = ItemPanel({Row(1, c.price, c.remain)});
        ASSERT_NE(panel, nullptr);
        auto* cell = panel->m_PoolGroup->getGameObject(0)->Get<CellExchangeItemEvent>();
        ASSERT_NE(cell, nullptr);
        const std::string toast = Toast::LastText();
        cell->ItemClick();
        RunFrames(1);
        auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
        // The table uses -1 for no popup, so a limit of 0 still expects one to open.
        EXPECT_EQ(buy != nullptr, c.limit >= 0);
        if (buy) {
            EXPECT_EQ(buy->m_Limit, c.limit);
        }
        auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
        EXPECT_EQ(confirm != nullptr, c.confirm);
        if (c.notEnough) {
            EXPECT_EQ(Toast::LastText(), "Not enough");
        }
        std::vector<std::string> sent;
        SentIds(&sent);
        // Holds for each case, the confirm box included: a click by itself sends nothing, and the
        // exchange leaves after the confirmation.
        EXPECT_TRUE(sent.empty());
        if (confirm) {
            EXPECT_EQ(confirm->m_TextMessage->text(), "Exchange?");
            confirm->ButtonAction1Click();
            std::vector<std::string> urls;
            SentIds(&urls);
            EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/swap/30/1/1"});
        }
        CloseAll();
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelExchangeEventsTest, ACountChosenInThePurchasePopupIsConfirmedThenSent) {
    Own(75);
    PanelExchangeItemEvent* panel = ItemPanel({Row(4, 20, -1)});
    // Calls the step behind the cell click directly, with the row's own price and remaining count.
    panel->ItemExchange(panel->m_GameEvent->m_ListReward[0], 20, -1);
    RunFrames(1);
    auto* buy = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->m_BuyClickCb);
    // Stands for choosing 3 in the popup, the most that 75 units buy at 20 each. The choice leads
    // to a second question and is not sent yet; the 3 then fills {times}.
    buy->m_BuyClickCb(3);
    RunFrames(1);
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(confirm, nullptr);
    confirm->ButtonAction1Click();
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/swap/30/4/3"});
}

// Tests the arithmetic without a panel. A price of 0 or below gives 999 with no division, whatever
// is owned. The last case shows that 999 is also the ceiling for paid rows: 100000 / 3 is 33333.
TEST_F(PanelExchangeEventsTest, LimitsOfTheItemExchange) {
    const struct {
        int64_t price;
        int remain;
        int64_t owned;
        int limit;
    } cases[] = {{20, -1, 75, 3}, {20, 5, 200, 5}, {0, -1, 0, 999}, {-5, -1, 40, 999}, {3, -1, 100000, 999}};
    for (const auto& c : cases)
        EXPECT_EQ(PanelExchangeItemEvent::LimitOf(c.price, c.remain, c.owned), c.limit);
}

// A status other than 0 still reloads the panel, because the row on show may be out of date. The
// reply is matched by URL: the same body under another address opens no box and sends nothing.
TEST_F(PanelExchangeEventsTest, StatusOneShowsTheTextThenThePanelReloadsAndRefillsItself) {
    Own(75);
    PanelExchangeItemEvent* panel = ItemPanel({Row(1, 20, 1)});
    panel->SendExchange("http://ev.test/swap/30/1/1");
    Flush();
    // A reply to a URL this panel did not ask changes nothing.
    Reply(DataSender::CELL_EVENT_CLICK, R"({"status":1,"desc":"Sold out <b>now</b>"})",
          "http://ev.test/other");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    std::vector<std::string> none;
    SentIds(&none);
    EXPECT_TRUE(none.empty());
    Reply(DataSender::CELL_EVENT_CLICK, R"({"status":1,"desc":"Sold out <b>now</b>"})",
          "http://ev.test/swap/30/1/1");
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr);
    // The tags in the server's text reach the label unchanged.
    EXPECT_EQ(message->m_TextMessage->text(), "Sold out <b>now</b>");
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/detail/30"});
    // The reload refills the panel, keeping its event id; another record kind changes nothing.
    Reply(
        DataSender::RELOAD_EVENT,
        R"({"status":0,"title":"T","itemId":"[3,1,77,1]","list":[{"id":1,"remain":0,"fromItem":"[3,1,77,20]","toItem":"[1,5]","urlNext":"u"},{"id":2,"remain":3,"fromItem":"[3,1,77,20]","toItem":"[1,5]","urlNext":"u"}]})",
        "http://ev.test/detail/30");
    // The reload body has no event id, so 30 must be carried over from the old record; otherwise
    // the next URL would be filled with a wrong {eventId}.
    EXPECT_EQ(panel->m_GameEvent->m_EventId, 30);
    // The list grows from one row to two, and the one with nothing remaining stays in it.
    EXPECT_EQ(panel->m_GameEvent->m_ListReward.size(), 2u);
}

// Thirty numbers give two full sets of twelve, and the last six are left out. Set 1 runs from
// position 12 to 23, the numbers 112 to 123. The callback receives thirteen values: a leading 1
// and then those twelve.
TEST_F(PanelExchangeEventsTest, TheSetPickerCutsSetsOfTwelveAndHandsTheChosenOneBack) {
    std::vector<int64_t> numbers;
    for (int i = 0; i < 30; ++i) numbers.push_back(100 + i);
    PopupSelectMaterial* picker = PopupSelectMaterial::ShowUpSetItem(numbers, -1);
    ASSERT_NE(picker, nullptr);
    // Fatal, because SelectSet(1) below needs the second set to exist.
    ASSERT_EQ(picker->listSet.size(), 2u);
    EXPECT_FALSE(picker->m_GroupNoItems->activeSelf());
    EXPECT_TRUE(log.Contains("list_set==2"));
    std::vector<int64_t> handed;
    picker->m_ItemSelectedCb = [&handed](const std::vector<int64_t>& chosen) { handed = chosen; };
    picker->SelectSet(1);
    EXPECT_EQ(picker->currItemSelected, 1);
    picker->SelectClick();
    std::vector<int64_t> expected{1};
    for (int i = 12; i < 24; ++i) expected.push_back(100 + i);
    EXPECT_EQ(handed, expected);

    // Fewer than twelve numbers: no set, the empty note.
    PopupSelectMaterial* empty = PopupSelectMaterial::ShowUpSetItem({1, 2, 3}, -1);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->listSet.empty());
    EXPECT_TRUE(empty->m_GroupNoItems->activeSelf());
    bool called = false;
    empty->m_ItemSelectedCb = [&called](const std::vector<int64_t>&) { called = true; };
    // With no set to choose, the click must not call back, so the caller never has to handle an
    // empty choice.
    empty->SelectClick();
    EXPECT_FALSE(called);
}

// The popup builds its URL from the event id and the record it was given, not from the panel's
// row: record 9 gives swap/30/9/1 although the panel shows row 1. The panel is passed along so
// that it can be reloaded after the reply.
TEST_F(PanelExchangeEventsTest, TheDetailPopupExchangesOneAndReloadsThePanelItCameFrom) {
    PanelExchangeItemEvent* panel = ItemPanel({Row(1, 20, 3)});
    const ItemExchangeReward exchange(9, {1, 500}, -1, 40, "", "swap/{eventId}/{buttonPos}/{times}");
    PopupItemExchangeDetail* popup = PopupItemExchangeDetail::ShowYourSelf(30, panel, exchange);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextCost->text(), "40");
    popup->buttonExchangeCLick();
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/swap/30/9/1"});
    Reply(DataSender::CELL_EVENT_CLICK, R"({"status":0,"desc":"","detail":"[]"})",
          "http://ev.test/swap/30/9/1");
    // Success with an empty text opens no box, yet the panel's detail is still fetched.
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    SentIds(&urls);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/detail/30"});
}

}  // namespace
