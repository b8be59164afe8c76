// The event rows: accumulation states and claims, the pack and step rows' scroll test, the exchange
// row's stock before money rule, the check-in day's looks and countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventPanelTestSupport.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventSlots.h"
#include "frame/popups/Toast.h"
#include "shop/PopupSpendPelk.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// Fixture for the single rows. A test makes one cell from its template and calls ShowData on it
// directly, often several times, because the lists reuse their rows and a row must not keep
// anything from the data it showed before.
class EventCellsTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, 77});
        // The button art is registered so that SpriteOf can report it; the expected names are the
        // last parts of these paths.
        for (const char* path : {"Images/Common/button_gray", "Images/Common/btn_yellow_md",
                                 "Images/Common/Button/btn_grey", "Images/Common/Button/btn_orange"})
            AddSprite(path);
    }
    // Reused rows switch surplus cells off instead of removing them, so childCount() alone can be
    // larger than the number of rewards shown.
    static int ActiveChildren(engine::SceneObject* go) {
        int n = 0;
        for (int i = 0; i < go->childCount(); ++i) n += go->GetChild(i)->activeSelf() ? 1 : 0;
        return n;
    }
    // The four reward numbers make two cells. Index 2 is what later appears in place of
    // {buttonPos}, and the progress caption is built from the same two numbers as the bar.
    static AccumulatedReward Accumulated(int feat, int req, std::string url) {
        AccumulatedReward r;
        r.m_IndexReward = 2;
        r.m_Title = "Top up 30";
        r.m_RewardData = {1, 100, 2, 5};
        r.m_AccumulatedFeat = feat;
        r.m_AccumulateReq = req;
        r.m_TextAction = "Claim";
        r.m_UrlAction = std::move(url);
        r.m_SumDesc = std::to_string(feat) + "/" + std::to_string(req);
        return r;
    }
};

TEST_F(EventCellsTest, AnAccumulationRowShowsItsStateAndProgress) {
    // withReceived tells whether the cell has its "received" text at all; the fields after it are
    // the expected look. The received value is not checked when the text has been taken away.
    struct Case {
        const char* name;
        int feat, req;
        std::string url;
        bool withReceived;
        bool button, received, done, interactable;
        float progress;
        std::string sprite;
    };
    // Progress is feat / req, so 29 of 30 gives 29/30 and 10 of 30 gives 1/3. A threshold of 0 or
    // below counts as reached with a full bar, so there is no division by zero and no negative
    // bar. With an empty URL, an open row hides its button if it has the received text, but keeps
    // a gray one if it has not.
    const Case cases[] = {
        {"reached", 30, 30, "claim", true, false, true, true, true, 1, "btn_yellow_md"},
        {"open, empty URL", 29, 30, "", true, false, false, false, false, 29.f / 30, "button_gray"},
        {"open, empty URL, no received text", 29, 30, "", false, true, false, false, false, 29.f / 30,
         "button_gray"},
        {"open with URL", 10, 30, "claim", true, true, false, false, true, 1.f / 3, "btn_yellow_md"},
        {"threshold 0", 0, 0, "claim", true, false, true, true, true, 1, "btn_yellow_md"},
        {"negative threshold", 5, -3, "claim", true, false, true, true, true, 1, "btn_yellow_md"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cell = Make<CellRewardAccumulatedEvent>(CellRewardAccumulatedEvent::kTemplatePath);
        ASSERT_NE(cell, nullptr);
        // Turns the row into the variant without that text. The object is hidden before the
        // reference is cleared, since the cell can no longer reach it afterwards.
        if (!c.withReceived) {
            cell->m_TextReceived->sceneObject()->SetActive(false);
            cell->m_TextReceived = {};
        }
        cell->ShowData(9, Accumulated(c.feat, c.req, c.url));
        EXPECT_EQ(cell->m_ButtonReceive->activeSelf(), c.button);
        if (c.withReceived) {
            EXPECT_EQ(cell->m_TextReceived->sceneObject()->activeSelf(), c.received);
        }
        EXPECT_EQ(cell->isComplete, c.done);
        EXPECT_FLOAT_EQ(cell->m_Slider->value(), c.progress);
        // Whether the button works and which sprite it has follow the URL, not the progress: a
        // reached row still has an active yellow button underneath, although the button itself is
        // hidden.
        EXPECT_EQ(cell->m_ButtonReceive->Get<engine::Button>()->interactable(), c.interactable);
        EXPECT_EQ(SpriteOf(cell->m_ButtonReceive->Get<engine::Image>()), c.sprite);
        EXPECT_EQ(cell->m_TextPercent->text(), std::to_string(c.feat) + "/" + std::to_string(c.req));
        // An assert, because the loop below takes the first two children without checking.
        ASSERT_EQ(ActiveChildren(cell->m_TfRewards.get()), 2);
        for (int i = 0; i < 2; ++i) {
            auto* item = cell->m_TfRewards->GetChild(i)->Get<GameItem>();
            // The done mark sits on the reward cells themselves, so it has to follow the row's
            // state on all of them.
            EXPECT_EQ(item->m_GroupDoneEvent->activeSelf(), c.done);
            EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0.8f);
        }
    }
}

TEST_F(EventCellsTest, AnAccumulationClaimHandsOverTheFilledUrlOrOpensTheTokenPopup) {
    // Registered before the clicks because the last of them opens this popup from its template.
    PopupSpendPelk::RegisterTemplate();
    auto* cell = Make<CellRewardAccumulatedEvent>(CellRewardAccumulatedEvent::kTemplatePath);
    std::vector<std::string> handed;
    cell->cellCB = [&](const std::string& url) { handed.push_back(url); };
    // The placeholders become user 42, event 9 and position 2, and the server's base address is
    // put in front.
    cell->ShowData(9, Accumulated(10, 30, "claim/{userId}/{eventId}/{buttonPos}"));
    cell->ButtonActionClick();
    // With an empty URL a click hands nothing over.
    cell->ShowData(9, Accumulated(10, 30, ""));
    cell->ButtonActionClick();
    // This value is a marker for a screen and not an address: the click opens the token popup and
    // the callback is not called. Of the three clicks, just the first one leaves an entry in the
    // list.
    cell->ShowData(9, Accumulated(10, 30, CellRewardAccumulatedEvent::kTopupScreen));
    cell->ButtonActionClick();
    EXPECT_EQ(handed, (std::vector<std::string>{"http://ev.test/claim/42/9/2"}));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupSpendPelk>(), nullptr);
}

// Shows three rewards and then two in the same row. All three cells remain, the third is switched
// off, and the first is the same object as before, so nothing was rebuilt.
TEST_F(EventCellsTest, ReusedRowsKeepTheirCellsAndHideTheRest) {
    auto* cell = Make<CellRewardAccumulatedEvent>(CellRewardAccumulatedEvent::kTemplatePath);
    AccumulatedReward three = Accumulated(1, 30, "u");
    three.m_RewardData = {1, 100, 2, 5, 1, 7};
    cell->ShowData(1, three);
    engine::SceneObject* first = cell->m_TfRewards->GetChild(0);
    cell->ShowData(1, Accumulated(1, 30, "u"));
    EXPECT_EQ(cell->m_TfRewards->childCount(), 3);
    EXPECT_EQ(ActiveChildren(cell->m_TfRewards.get()), 2);
    EXPECT_EQ(cell->m_TfRewards->GetChild(0), first);
}

TEST_F(EventCellsTest, APackRowScrollsOnlyWhenItsRewardsAreWiderThanTheRow) {
    auto* cell = Make<CellPackEvent>(CellPackEvent::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    // The sums in this test hold for a row 200 wide. If the template changes, the test stops here
    // instead of failing on a scroll flag further down.
    ASSERT_FLOAT_EQ(cell->m_ScrollRect->transform()->rect().width, 200);
    PackItem pack;
    pack.m_quantity = 2;
    pack.m_RewardData = {1, 100, 2, 5, 1, 7};  // 3 x 73 = 219 > 200
    cell->ShowData(1, pack);
    EXPECT_TRUE(cell->m_ScrollRect->horizontal());
    // Same cell, fewer rewards: 2 x 73 = 146 fits into 200, so scrolling has to be switched off
    // again after the wider data.
    pack.m_RewardData = {1, 100, 2, 5};  // 146
    cell->ShowData(1, pack);
    EXPECT_FALSE(cell->m_ScrollRect->horizontal());

    std::vector<std::string> bought;
    // The callback receives two strings in a fixed order, the pack's data first and the product id
    // second.
    cell->itemBuyCB = [&](const std::vector<std::string>& pair) { bought = pair; };
    pack.m_Data = "pack&1";
    pack.m_ProductId = "com.pack.1";
    cell->ShowData(1, pack);
    cell->ButtonActionClick();
    EXPECT_EQ(bought, (std::vector<std::string>{"pack&1", "com.pack.1"}));
    // A pack with none left keeps its data and product id, so it is the quantity alone that stops
    // the purchase and brings the toast.
    pack.m_quantity = 0;
    // Emptied after the purchase above; otherwise the old pair would still be there and the check
    // for no purchase would fail.
    bought.clear();
    cell->ShowData(1, pack);
    cell->ButtonActionClick();
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(Toast::LastText(), "Out of stock");
}

TEST_F(EventCellsTest, AGemExchangeTellsOutOfStockBeforeNotEnough) {
    auto* cell = Make<CellExchangeGem>(CellExchangeGem::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    int bought = 0;
    cell->itemBuyCB = [&](const ExchangeGemItem&) { ++bought; };
    ExchangeGemItem item;
    // The exchange takes 50 of item 77, so the 10 owned in the first rows are too few and 60 are
    // enough.
    item.m_ListItemFrom = {3, 1, 77, 50};
    item.m_ListToItem = {1, 100};
    // With 0 remaining and 10 owned both reasons apply, and the stock message wins. With 3
    // remaining the shortage is named. A remainder of -1 means there is no limit, so the purchase
    // goes through with no toast.
    const struct {
        int remain;
        int64_t owned;
        std::string toast;
        int bought;
    } cases[] = {{0, 10, "Out of stock", 0},
                 {3, 10, "Not enough gems", 0},
                 {0, 60, "Out of stock", 0},
                 {-1, 60, "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remain);
        // Sets the amount instead of adding to it, so a row does not inherit what the previous one
        // owned.
        PlayerInventory::GetInstance().SetNumberItemConsumable(77, c.owned);
        item.m_Remain = c.remain;
        bought = 0;
        const int toasts = Toast::ShownCount();
        cell->ShowData(1, item);
        cell->ButtonActionClick();
        EXPECT_EQ(bought, c.bought);
        if (!c.toast.empty()) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
        // The last toast text stays from an earlier row, so silence is proved by the count and not
        // by the text.
        if (c.toast.empty()) {
            EXPECT_EQ(Toast::ShownCount(), toasts);
        }
        // The limit text is shown for 0 as well, and hidden only for a negative remainder.
        EXPECT_EQ(cell->m_TextLimit->sceneObject()->activeSelf(), c.remain >= 0);
    }
}

TEST_F(EventCellsTest, AStepRowLocksItsPaidRewardsUntilThePackIsBought) {
    auto* cell = Make<CellRewardDauDanhTrangEvent>(CellRewardDauDanhTrangEvent::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    // Two free rewards already received and three paid ones, so cells 0 and 1 should be ticked and
    // cells 2 to 4 are the ones that can be locked.
    DauDanhTrangReward row;
    row.m_thresholdDesc = "Level 10";
    row.m_RewardData1 = {1, 100, 2, 5};
    row.m_received1 = true;
    row.m_RewardData2 = {1, 10, 1, 20, 1, 30};
    row.m_CurrLvl = 7;
    row.m_LvlTarget = 0;  // reads as reached
    for (bool checkBuy : {false, true}) {
        SCOPED_TRACE(checkBuy);
        cell->ShowData(3, row, checkBuy);
        // Collects just the active children, because a reused row may still hold hidden cells that
        // would shift the indices.
        std::vector<DauDanhTrangItem*> items;
        for (int i = 0; i < cell->m_TfRewards->childCount(); ++i)
            if (cell->m_TfRewards->GetChild(i)->activeSelf())
                items.push_back(cell->m_TfRewards->GetChild(i)->Get<DauDanhTrangItem>());
        ASSERT_EQ(items.size(), 5u);
        for (size_t i = 0; i < items.size(); ++i) {
            // The lock covers the paid cells while the pack is not bought and disappears with
            // checkBuy. The ticks follow the received flags and stay the same in both rounds.
            EXPECT_EQ(items[i]->m_GoClickArea->activeSelf(), i >= 2 && !checkBuy) << i;
            EXPECT_EQ(items[i]->m_GoTickBuy->activeSelf(), i < 2) << i;
        }
        EXPECT_FLOAT_EQ(cell->m_Slider->value(), 1);
        // The caption shows the numbers as given, 7/0, while the bar treats a target of 0 as
        // reached and is full.
        EXPECT_EQ(cell->m_TextPercent->text(), "7/0");
        EXPECT_FALSE(cell->m_ScrollRect->horizontal());  // 5 x 92 = 460 in a row 500 wide
    }
    // The same five cells need 460, which no longer fits into 400. The width is compared when
    // ShowData runs, so the row has to be shown again after the resize.
    cell->m_ScrollRect->transform()->SetSizeDelta({400, 100});
    cell->ShowData(3, row, false);
    EXPECT_TRUE(cell->m_ScrollRect->horizontal());
    RunFrames(1);
    // Calls the handler directly, so the toast is checked without a click having to land on the
    // lock.
    cell->m_TfRewards->GetChild(0)->Get<DauDanhTrangItem>()->OnLockClick();
    EXPECT_EQ(Toast::LastText(), "Buy the pack");
}

// All the looks go through one cell, so a ShowData call also has to undo what the previous one
// switched on, such as the cover and tick of the claimed day.
TEST_F(EventCellsTest, ACheckinDayShowsClaimedClaimableOrCountingDown) {
    auto* cell = Make<CellCheckinEvent>(CellCheckinEvent::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    // The look follows from three values. A URL makes the day claimable; a caption with neither
    // URL nor countdown makes it claimed; with none of them it is simply still to come. A running
    // countdown wins over a caption, so "Tomorrow" does not read as claimed.
    const struct {
        const char* name;
        std::string caption, url;
        int64_t countdown;
        bool cover, tick, flowing, counting;
    } cases[] = {
        {"claimed", "Done", "", 0, true, true, false, false},
        {"claimable", "Claim", "claim", 0, false, false, true, false},
        {"to come", "", "", 0, false, false, false, false},
        {"counting", "", "", 3725, false, false, false, true},
        {"counting with its caption", "Tomorrow", "", 3725, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->ShowData(4, CheckinReward(1, {1, 100}, c.caption, c.url, c.countdown), nullptr);
        EXPECT_EQ(cell->m_Cover->activeSelf(), c.cover);
        EXPECT_EQ(cell->m_Tick->activeSelf(), c.tick);
        EXPECT_EQ(cell->m_Flowing->activeSelf(), c.flowing);
        EXPECT_EQ(cell->m_TextCountdown->sceneObject()->activeSelf(), c.counting);
        EXPECT_TRUE(cell->m_GameItem->sceneObject()->activeSelf());
    }
    // Left from the last row: 3725 seconds are 3600 + 120 + 5, one hour, two minutes and five
    // seconds.
    EXPECT_EQ(cell->m_TextCountdown->text(), "01:02:05");
    cell->SetTimeCountdown(2);
    // A little more than a second, so the tick has surely happened. After about 1.05 seconds one
    // of the two is left; after about 2.1 none is, and the text is hidden instead of staying at
    // zero.
    RunFor(1.05f);
    EXPECT_EQ(cell->m_TextCountdown->text(), "00:00:01");
    RunFor(1.05f);
    EXPECT_FALSE(cell->m_TextCountdown->sceneObject()->activeSelf());
}

TEST_F(EventCellsTest, LoginAndDiscountRowsHandOverTheirClaimUrls) {
    auto* login = Make<Cell7DaysLoginReward>(Cell7DaysLoginReward::kTemplatePath);
    auto* discount = Make<CellDiscountItemEvent>(CellDiscountItemEvent::kTemplatePath);
    ASSERT_TRUE(login && discount);
    std::vector<std::string> handed;
    // Both rows write to the same list, so the final comparison also covers the order of the
    // clicks.
    login->cellCB = discount->cellCB = [&](const std::string& url) { handed.push_back(url); };
    // The braces zero the fields that are not set below.
    LoginReward day{};
    day.m_IndexReward = 1;
    day.m_Title = "Day 2";
    day.m_RewardData = {1, 100};
    // A text without a URL means there is nothing left to claim: the button goes and the text is
    // shown as the status. With a URL it is the other way round, the button appears and the status
    // is empty.
    day.m_TextAction = "Claimed";
    login->ShowData(5, day);
    EXPECT_FALSE(login->m_ButtonReceive->activeSelf());
    EXPECT_EQ(login->m_TextStatus->text(), "Claimed");
    // The handler is called even though its button is hidden, to show that it hands nothing over
    // without a URL.
    login->ButtonActionClick();
    day.m_UrlAction = "login/{eventId}/{buttonPos}";
    day.m_TextAction = "Claim";
    login->ShowData(5, day);
    EXPECT_TRUE(login->m_ButtonReceive->activeSelf());
    EXPECT_EQ(login->m_TextStatus->text(), "");
    login->ButtonActionClick();

    DiscountItemReward offer;
    // Index 0 is a real position and must appear in the address as 0, not be taken as unset.
    offer.m_IndexReward = 0;
    offer.m_discountPercent = "30";
    offer.m_RewardData = {1, 100};
    discount->ShowData(6, offer);
    EXPECT_EQ(discount->m_TextDiscount->text(), "-30%");
    // Unlike the login row, this one is checked by its button's colour: grey without a URL, orange
    // with one.
    EXPECT_EQ(SpriteOf(discount->m_ButtonReceive->Get<engine::Image>()), "btn_grey");
    discount->ButtonActionClick();
    offer.m_UrlAction = "buy/{eventId}/{buttonPos}";
    discount->ShowData(6, offer);
    EXPECT_EQ(SpriteOf(discount->m_ButtonReceive->Get<engine::Image>()), "btn_orange");
    discount->ButtonActionClick();
    // Four clicks were made, two of them without a URL, so two addresses are expected.
    EXPECT_EQ(handed, (std::vector<std::string>{"http://ev.test/login/5/1", "http://ev.test/buy/6/0"}));
}

}  // namespace

namespace {

// Takes over the whole setup and the helpers of EventCellsTest; the separate name just groups
// these tests under a suite of their own.
class EventCellsMoreTest : public EventCellsTest {};

TEST_F(EventCellsMoreTest, AGrowthFundRowShowsItsButtonByTab) {
    // SetUp does not register this sprite; it is expected on the button of a claimable row.
    AddSprite("Images/Common/button_green");
    auto* cell = Make<CellGrowthFundEvent>(CellGrowthFundEvent::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    // Level 10 of 20 gives the bar value 0.5 expected in all the rows, whichever tab is open.
    GrowthFundReward row;
    row.m_IndexReward = 4;
    row.m_thresholdDesc = "Level 20";
    row.m_RewardData = {1, 100};
    row.m_CurrLvl = 10;
    row.m_LvlTarget = 20;
    row.m_ButtonLabel = "Claim";
    struct Case {
        const char* name;
        int tab;
        std::string label, iap, url, rowUrl;
        bool shown, interactable;
        std::string sprite, status;
    };
    // On tab 0 the button belongs to the purchase: its text is the label passed in, an empty label
    // hides it, and no product id turns it off and gray. On tab 1 it belongs to the row: its text
    // is the row's own label, and the row's URL decides between green and gray while the button
    // stays active.
    const Case cases[] = {
        {"buy tab, open", 0, "Buy", "iap.1", "buy", "", true, true, "btn_yellow_md", "Buy"},
        {"buy tab, no product", 0, "Buy", "", "buy", "", true, false, "button_gray", "Buy"},
        {"buy tab, no label", 0, "", "iap.1", "buy", "", false, true, "btn_yellow_md", ""},
        {"claim tab, claimable", 1, "Buy", "iap.1", "buy", "claim", true, true, "button_green", "Claim"},
        {"claim tab, nothing", 1, "Buy", "iap.1", "buy", "", true, true, "button_gray", "Claim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row.m_UrlNext = c.rowUrl;
        cell->ShowData(7, row, c.label, c.iap, c.tab, c.url);
        EXPECT_EQ(cell->m_ButtonReceive->activeSelf(), c.shown);
        EXPECT_EQ(cell->m_ButtonReceive->Get<engine::Button>()->interactable(), c.interactable);
        EXPECT_EQ(SpriteOf(cell->m_ButtonReceive->Get<engine::Image>()), c.sprite);
        EXPECT_EQ(cell->m_TextStatus->text(), c.status);
        EXPECT_FLOAT_EQ(cell->m_Slider->value(), 0.5f);
    }
    // With a target of 0 the row counts as reached and the bar is full, without dividing by zero.
    row.m_LvlTarget = 0;
    cell->ShowData(7, row, "Buy", "iap.1", 1, "buy");
    EXPECT_FLOAT_EQ(cell->m_Slider->value(), 1);

    // The claim leaves as 6012 to the row's URL; without one, no product is "claimed", else the purchase.
    row.m_UrlNext = "fund/{eventId}/{buttonPos}";
    cell->ShowData(7, row, "Buy", "iap.1", 1, "buy");
    // Empties the sent list so that SentIds() reports just the claim.
    Flush();
    cell->ButtonActionClick();
    std::vector<std::string> urls;
    SentIds(&urls);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/fund/7/4"}));
    int bought = 0;
    // The purchase goes through this callback. It is set after the claim and called just once by
    // the end, so the "Claimed" press before the last one did not start a purchase.
    cell->m_CellButtonAction = [&] { ++bought; };
    // A row URL would send a claim, so it is cleared to reach the two remaining outcomes, which
    // the product id decides.
    row.m_UrlNext.clear();
    cell->ShowData(7, row, "Buy", "", 0, "buy");
    cell->ButtonActionClick();
    EXPECT_EQ(Toast::LastText(), "Claimed");
    cell->ShowData(7, row, "Buy", "iap.1", 0, "buy");
    cell->ButtonActionClick();
    EXPECT_EQ(bought, 1);
}

TEST_F(EventCellsMoreTest, AnEquipmentExchangeNeedsEquipmentInFours) {
    // Ten items are mentioned by no list here: the five keys from 301 and the four from 401 are
    // defined first so that the cell can look them up.
    for (int key : {301, 302, 303, 304, 305, 401, 402, 403, 404}) dbfixture::AddEquipment(key);
    auto* cell = Make<CellExchangeEquipEvent>(CellExchangeEquipEvent::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    // The cell has exactly four slots on either side, and the checks below index them.
    ASSERT_EQ(cell->m_SlotsFrom.size(), 4u);
    ASSERT_EQ(cell->m_SlotsTo.size(), 4u);
    ExchangeEquipItem five;
    five.m_Quantity = 1;
    // An item takes three numbers, so this is five items, one more than the slots can hold. The
    // cell refuses the whole list, logs it and leaves the slots on this side empty instead of
    // showing the first four.
    five.m_ListItemFrom = {6, 301, 1, 6, 302, 1, 6, 303, 1, 6, 304, 1, 6, 305, 1};
    five.m_ListToItem = {6, 401, 1, 6, 402, 1, 6, 403, 1, 6, 404, 1};
    cell->ShowData(five, nullptr);
    EXPECT_TRUE(log.Contains("Data not invalid!"));
    for (auto& slot : cell->m_SlotsFrom) EXPECT_EQ(slot->m_ItemEquipment->m_ItemEquipment, nullptr);

    ExchangeEquipItem four = five;
    // Twelve numbers are four items, which drops 305 and makes the list acceptable.
    four.m_ListItemFrom.resize(12);
    // Two of 301 are owned and none of 302, so the captions read 2/1 in green and 0/1 in red:
    // owned first, needed second.
    PlayerInventory::GetInstance().AddItemEquipment(301, 2);
    cell->ShowData(four, nullptr);
    ASSERT_NE(cell->m_SlotsFrom[0]->m_ItemEquipment->m_ItemEquipment, nullptr);
    EXPECT_EQ(cell->m_SlotsFrom[0]->m_ItemEquipment->m_ItemEquipment->m_ItemKey, 301);
    EXPECT_EQ(cell->m_SlotsFrom[0]->m_ItemEquipment->m_TextNumber->text(), R"(<color="#67C347">2/1</color>)");
    EXPECT_EQ(cell->m_SlotsFrom[1]->m_ItemEquipment->m_TextNumber->text(),
              R"(<color="#FF3131FF">0/1</color>)");
    // The last target slot is checked because it would be the one left empty if the list were cut
    // short.
    ASSERT_NE(cell->m_SlotsTo[3]->m_ItemEquipment->m_ItemEquipment, nullptr);
    EXPECT_EQ(cell->m_SlotsTo[3]->m_ItemEquipment->m_ItemEquipment->m_ItemKey, 404);

    std::string sent;
    cell->actionCb = [&](const std::string& selected) { sent = selected; };
    cell->ButtonActionClick();
    // The callback gets the target list as text, in brackets and without spaces, with the numbers
    // in their original order.
    EXPECT_EQ(sent, "[6,401,1,6,402,1,6,403,1,6,404,1]");
    // A quantity of 0 stops the exchange with a toast. The text sent before is cleared first, so
    // an empty string proves that the callback did not run.
    four.m_Quantity = 0;
    sent.clear();
    cell->ShowData(four, nullptr);
    cell->ButtonActionClick();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Toast::LastText(), "Out of stock");
}

TEST_F(EventCellsMoreTest, AStatueVisitsEachWaypointInTurnAndIsDoneAfterTheLast) {
    auto* statue = Make<ItemStatueControl>(ItemStatueControl::kTemplatePath);
    ASSERT_NE(statue, nullptr);
    StatueItem data;
    data.m_Name = "Moon";
    data.m_CurrReward = {1, 100};
    statue->InitStatue(data);
    EXPECT_TRUE(statue->m_GameItem->sceneObject()->activeSelf());
    // A known start: the path is then three straight legs of length 1, from the origin to the
    // right, up, and back to the left.
    statue->transform()->SetLocalPosition({0, 0, 0});
    const std::vector<engine::Vec3> points{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    statue->MoveStatueToPoint(points, 2, 1);
    // Moving starts at once: the statue reports that it is not done and its name is hidden before
    // any frame has run.
    EXPECT_FALSE(statue->GetStatusMove());
    EXPECT_FALSE(statue->m_TextName->sceneObject()->activeSelf());
    std::vector<size_t> reached;
    // At 0.1 a frame the three legs take about 30 frames. The limit of 200 ends the loop if the
    // statue never arrives, and the checks after it then fail instead of the test hanging.
    for (int frame = 0; frame < 200 && !statue->GetStatusMove(); ++frame) {
        const size_t before = statue->m_NextPoint;
        RunFrames(1, 0.05f);  // 0.1 a frame at speed 2
        // A change of m_NextPoint in this frame means that the point with the old index was
        // reached. The statue has to stand exactly on it, without running past it or cutting the
        // corner.
        if (statue->m_NextPoint != before) {
            reached.push_back(before);
            const engine::Vec3 p = statue->transform()->localPosition();
            EXPECT_FLOAT_EQ(p.x, points[before].x);
            EXPECT_FLOAT_EQ(p.y, points[before].y);
        }
        // Done may be reported only with the third point, so it has to stay false after the first
        // and second.
        if (reached.size() < 3) {
            EXPECT_FALSE(statue->GetStatusMove());
        }
    }
    EXPECT_EQ(reached, (std::vector<size_t>{0, 1, 2}));
    EXPECT_TRUE(statue->GetStatusMove());
    // Arriving does not bring the name back by itself here; the test calls this step after the
    // move and then finds the name shown.
    statue->ResetUIAfterMove();
    EXPECT_TRUE(statue->m_TextName->sceneObject()->activeSelf());
}

}  // namespace
