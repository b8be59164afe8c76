// The pack shop on its built-in template over a scripted store: the pack list (620) with prices that
// arrive from the store, limits, the server's check (621), the store's failures, both initialisation
// failures and a store that never answers, and a purchase that stays pending until the server's 622.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "shop/store/ItemShopFish.h"
#include "shop/store/ItemShopFishInfo.h"
#include "shop/store/StoreFixture.h"
#include "state/context/GameContext.h"

namespace {

using hometest::ListBytes;
using hometest::Row;
using hometest::VectorBytes;

// Takes the pack shop through a purchase in its working order: 620 lists the packs, the store
// supplies prices, a click sends 621, an accepting reply starts the store purchase, and 622 grants
// it. Server replies are delivered by hand and store answers come from a script, so the chain can
// be made to fail at a chosen step. The loading panel covers the waits for the store, and the
// failure tests check that it goes away again. A paid purchase is confirmed only when the grant
// arrives.
constexpr const char* kPrices = R"({"initialize": "ok", "products": [
    {"id": "kestrow.pack.1", "price": "$0.99"}, {"id": "kestrow.pack.3", "price": "$2.99"},
    {"id": "kestrow.pack.5", "price": "$4.99"}]})";

// Packs 11 (pack 1, 3 left), 12 (pack 3, 1500 left), 13 (pack 5, none left), and a short vector.
const std::vector<Row> kPacks = {
    {{11, 1, 3, 2, 60}}, {{12, 3, 1500, 2, 180}}, {{13, 5, 0, 2, 320}}, {{14, 10}}};

class PopupShopFishTest : public storetest::StoreFixture {
protected:
    // Shows the shop without any packs. Cells appear and the store starts only after the test
    // delivers a 620 list, so most tests do that next.
    PopupShopFish* Open(const std::string& storeEntry = kPrices) {
        UseStore(storeEntry);
        PopupShopFish* shop = PopupShopFish::ShowUp();
        RunFrames(2);
        return shop;
    }
    // An index past the end gives nullptr. Price and Buy use the cell at once, so they need one
    // that exists.
    ItemShopFish* Cell(PopupShopFish* shop, size_t i) {
        return i < shop->_listItemShop.size() ? shop->_listItemShop[i].get() : nullptr;
    }
    std::string Price(PopupShopFish* shop, size_t i) { return Cell(shop, i)->m_TextPrice->text(); }
    // The panel or its block may not exist yet; either case counts as not loading.
    bool Loading(PopupShopFish* shop) {
        return shop->m_PanelLoading && shop->m_PanelLoading->m_GoPanelBlock &&
               shop->m_PanelLoading->m_GoPanelBlock->activeSelf();
    }
    // The frame after the click lets the shop send its request or show its refusal before the test
    // looks.
    void Buy(PopupShopFish* shop, size_t cell) {
        Cell(shop, cell)->OnClick();
        RunFrames(1);
    }
};

TEST_F(PopupShopFishTest, PacksShowThePlaceholderPriceUntilTheStoreReportsItsOwn) {
    PopupShopFish* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(CountSent(620), 1);
    Deliver(620, ListBytes(kPacks));
    // Four rows give three cells: the row {14, 10} has two numbers, is logged and is skipped
    // without spoiling the others.
    ASSERT_EQ(shop->_listItemShop.size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Pack skipped: fewer than three numbers: 14,10"));
    // No frame has run since the list arrived, so the store has not answered yet: placeholder and
    // loading panel are both up. One frame later the price replaces the one and removes the other.
    EXPECT_EQ(Price(shop, 0), "___");
    EXPECT_TRUE(Loading(shop));
    RunFrames(1);
    EXPECT_EQ(Price(shop, 0), "$0.99");
    // The price goes to the inactive button's text as well, so a pack shows it in either state.
    EXPECT_EQ(Cell(shop, 1)->m_TextPriceInActive->text(), "$2.99");
    EXPECT_FALSE(Loading(shop));
    // The second number of a row selects the product, so 5 gives kestrow.pack.5; the first is the
    // item id, 11 for the first row.
    EXPECT_EQ(shop->_listAllItemInfo[2]->m_ProductId, "kestrow.pack.5");
    EXPECT_EQ(shop->_listAllItemInfo[0]->m_ItemId, 11);
}

TEST_F(PopupShopFishTest, LimitsShowAsTextAndButtons) {
    UseWords({{"LBL_LIMIT", "Limit"}});
    PopupShopFish* shop = Open();
    Deliver(620, ListBytes(kPacks));
    struct Case {
        size_t cell;
        const char* text;
        bool active;
    };
    // Three buys left are shown, 1500 count as no limit worth showing, and zero swaps the active
    // button for the inactive one.
    for (const Case& c : {Case{0, "Limit: 3", true}, Case{1, "", true}, Case{2, "Limit: 0", false}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Cell(shop, c.cell)->m_TextLimit->text(), c.text);
        EXPECT_EQ(Cell(shop, c.cell)->m_GoButtonActive->activeSelf(), c.active);
        EXPECT_EQ(Cell(shop, c.cell)->m_GoButtonInActive->activeSelf(), !c.active);
    }
}

// The refusal is made from the count in the list, so no 621 goes out for a pack that has run out.
TEST_F(PopupShopFishTest, APackWithNoBuysLeftIsRefusedWithoutAsking) {
    PopupShopFish* shop = Open();
    Deliver(620, ListBytes(kPacks));
    RunFrames(1);
    Buy(shop, 2);
    EXPECT_EQ(Message(), "You have reached the limit for this item!");
    EXPECT_EQ(CountSent(621), 0);
}

TEST_F(PopupShopFishTest, AServerRefusalHandsNothingToTheStore) {
    PopupShopFish* shop = Open();
    Deliver(620, ListBytes(kPacks));
    RunFrames(1);
    Buy(shop, 0);
    ASSERT_EQ(SentPayloads(621).size(), 1u);
    // The check sends the item id, 11, and not the product number 1 from the same row.
    EXPECT_EQ(SentPayloads(621)[0].aLong(), (std::vector<int64_t>{11}));
    // A 0 is the server's refusal and a 1 its consent. On a refusal the store must not even have
    // been started on a purchase.
    Deliver(621, VectorBytes({{0}}));
    EXPECT_EQ(Message(), "Error occurs when making purchase!");
    EXPECT_TRUE(store->Started().empty());
}

TEST_F(PopupShopFishTest, ASecondListRebuildsWithKnownPricesAndDoesNotStartTheStoreAgain) {
    PopupShopFish* shop = Open();
    Deliver(620, ListBytes(kPacks));
    RunFrames(1);
    // The new list holds only pack 12, which moves from index 1 to 0. It shows "$2.99" with no
    // frame in between, so prices are remembered by product and not by cell.
    Deliver(620, ListBytes({{{12, 3, 4, 2, 180}}}));
    ASSERT_EQ(shop->_listItemShop.size(), 1u);
    EXPECT_EQ(Price(shop, 0), "$2.99");
    EXPECT_EQ(store->InitializeCount(), 1);
    EXPECT_FALSE(Loading(shop));
}

TEST_F(PopupShopFishTest, StoreFailuresEndInTheirMessages) {
    struct Case {
        const char* answer;
        const char* message;
    };
    // ExistingPurchasePending has no text of its own in this shop and ends in the same message as
    // Unknown.
    const Case cases[] = {
        {"cancelled", "You have cancelled the purchase!"},
        {"PaymentDeclined", "Purchase failed - Payment Declined"},
        {"PurchasingUnavailable", "Purchase failed - Purchasing Unavailable"},
        {"SignatureInvalid", "Purchase failed - Signature Invalid"},
        {"DuplicateTransaction", "Purchase failed - Duplicate Transaction"},
        {"ProductUnavailable", "Purchase failed - Product Unavailable"},
        {"ExistingPurchasePending", "Purchase failed - Unkown reason"},
        {"Unknown", "Purchase failed - Unkown reason"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        PopupShopFish* shop =
            Open(std::string(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}],
                                 "purchases": [")") +
                 c.answer + "\"]}");
        Deliver(620, ListBytes(kPacks));
        RunFrames(1);
        Buy(shop, 0);
        Deliver(621, VectorBytes({{1}}));
        // The store answers a frame after the server's consent, and the loading panel has to cover
        // that gap.
        EXPECT_TRUE(Loading(shop));
        RunFrames(1);
        EXPECT_EQ(Message(), c.message);
        EXPECT_FALSE(Loading(shop));
        // A failed purchase must leave nothing pending, or it could be taken for a paid one
        // awaiting its grant.
        EXPECT_TRUE(store->Pending().empty());
        // Closed before the next round, which opens a new shop with another script.
        shop->CloseShop();
        RunFrames(1);
    }
}

TEST_F(PopupShopFishTest, BuyingAProductTheStoreDoesNotSellSaysSo) {
    PopupShopFish* shop =
        Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}]})");
    Deliver(620, ListBytes(kPacks));
    RunFrames(1);
    // Goes straight to the store step, without a click or the server's check.
    shop->BuyProductID("kestrow.pack.3");
    EXPECT_EQ(Message(), "Product is not available!");
    // This second shop gets no 620 list, so its store is not initialised. The first shop's state
    // does not carry over, and the message differs from the one for a missing product.
    PopupShopFish* cold = PopupShopFish::ShowUp();
    RunFrames(1);
    cold->BuyProductID("kestrow.pack.1");
    EXPECT_EQ(Message(), "Products are not initialized!");
}

TEST_F(PopupShopFishTest, EitherInitialisationFailureAndASilentStoreEndTheLoadingWithTheMessage) {
    struct Case {
        const char* store;
        float wait;
    };
    // A failure can be scripted as a bare reason or as a reason with a message; both are answered
    // quickly, so 0.1 s is enough. The silent store is ended by the shop's own 10 s limit, hence
    // 10.2 s.
    const Case cases[] = {
        {R"({"initialize": "NoProductsAvailable"})", 0.1f},
        {R"({"initialize": {"reason": "AppNotKnown", "message": "unknown app"}})", 0.1f},
        {R"({"initialize": "silent"})", 10.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        PopupShopFish* shop = Open(c.store);
        Deliver(620, ListBytes(kPacks));
        EXPECT_TRUE(Loading(shop));
        RunFor(c.wait);
        EXPECT_FALSE(Loading(shop));
        EXPECT_EQ(Message(), "Cannot load products. Please check your internet connection!");
        shop->CloseShop();
        RunFrames(1);
    }
}

TEST_F(PopupShopFishTest, APaidPackStaysPendingUntilTheServerGrantsIt) {
    PopupShopFish* shop = Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}],
                                   "purchases": ["complete"]})");
    Deliver(620, ListBytes(kPacks));
    RunFrames(1);
    Buy(shop, 0);
    Deliver(621, VectorBytes({{1}}));
    RunFrames(1);
    // Paid but not granted: the purchase is held open and the loading panel is gone, so the player
    // is not blocked while the server takes its time.
    ASSERT_EQ(store->Pending().size(), 1u);
    EXPECT_TRUE(store->Confirmed().empty());
    EXPECT_FALSE(Loading(shop));
    // The reward push is asked about 1 s later, then every 2 s.
    RunFor(0.9f);
    EXPECT_EQ(CountSent(116), 0);
    RunFor(0.2f);
    EXPECT_EQ(CountSent(116), 1);
    RunFor(2.0f);
    EXPECT_EQ(CountSent(116), 2);
    EXPECT_TRUE(store->Confirmed().empty());

    // Remembered because opening has already asked for a list; the grant must add exactly one more
    // request, to refresh the limits.
    const int listsBefore = CountSent(620);
    // The second number, 960, ends up as the gem total. The same reply confirms the purchase and
    // opens the reward popup.
    Deliver(622, VectorBytes({{2, 960, 60}}));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 960);
    EXPECT_EQ(store->Confirmed().size(), 1u);
    EXPECT_TRUE(store->Pending().empty());
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(CountSent(620), listsBefore + 1);
    // Asks would otherwise follow at about 5 and 7 s.
    RunFor(4.0f);
    EXPECT_EQ(CountSent(116), 2);  // granted: no more asking
}

TEST_F(PopupShopFishTest, AskingForTheRewardEndsAfterAMinuteWithALogLine) {
    PopupShopFish* shop =
        Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}]})");
    Deliver(620, ListBytes(kPacks));
    RunFrames(1);
    Buy(shop, 0);
    Deliver(621, VectorBytes({{1}}));
    RunFrames(1);
    RunFor(61);
    const int asked = CountSent(116);
    // One ask at 1 s and then every 2 s up to 59 s makes 30, with one either way for frame timing.
    EXPECT_GE(asked, 29);
    EXPECT_LE(asked, 31);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "---- Reward push not received within 60 s: polling ended"));
    RunFor(5);
    EXPECT_EQ(CountSent(116), asked);
    // Giving up on the polling neither confirms nor drops the purchase: it stays pending.
    EXPECT_EQ(store->Pending().size(), 1u);
}

TEST_F(PopupShopFishTest, ClosingRunsTheCloseCallbackAfterDestroying) {
    PopupShopFish* shop = Open();
    int closed = 0;
    shop->m_CloseCb = [&] { ++closed; };
    ASSERT_TRUE(Click("Content/ButtonClose"));
    // The frame lets the destruction finish, so both the callback and the missing popup can be
    // checked.
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShopFish>(), nullptr);
}

}  // namespace
