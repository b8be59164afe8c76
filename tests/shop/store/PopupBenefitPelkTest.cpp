// The token packs over a scripted store: cells of the store table, the controller kept for the next
// popup, the 10 s check and its toast (not after a close), " Reload", the failure messages, and a paid
// pack pending until the server's 116 reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BundleIntegrity.h"
#include "content/DbManager.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "shop/ItemIAPModel.h"
#include "shop/store/ItemIAPPelk.h"
#include "shop/store/PopupBenefitPelk.h"
#include "shop/store/StoreFixture.h"
#include "state/context/StaticData.h"

namespace {

// Runs the token-pack popup against a store whose JSON script decides how initialisation goes,
// which products exist and how a purchase ends. A test opens the popup, buys by product id and
// reads the outcome from the message box, the toast or the store's pending and confirmed lists.
// The controller lives in StaticData and outlasts the popup, so a later popup starts the store
// again only once it has been cleared. A paid purchase stays pending until a 116 reply carries a
// reward.
constexpr const char* kStoreTable = R"({"iap_android": [
    {"idItem": 1, "valueIAP": 60, "typeItem": 0, "productID": "kestrow.pack.5", "pathIcon": "p1", "cost": "4.99"},
    {"idItem": 2, "valueIAP": 300, "typeItem": 0, "productID": "kestrow.pack.15", "pathIcon": "p2", "cost": "14.99"}]})";
constexpr const char* kPrices = R"({"initialize": "ok", "products": [
    {"id": "kestrow.pack.5", "price": "$4.99"}, {"id": "kestrow.pack.15", "price": "$14.99"}]})";
constexpr const char* kSignIn = "Sign in to your app store";

class PopupBenefitPelkTest : public storetest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_TRUE(DbManager::GetInstance().LoadConfigIAPItem(kStoreTable));
        UseWords({{PopupBenefitPelk::kKeySignInAppStore, kSignIn},
                  {PopupBenefitPelk::kKeyPaymentReceived, "Payment received"}});
    }
    // The script has to be loaded before the popup is shown, because showing it starts the store.
    PopupBenefitPelk* Open(const std::string& entry) {
        UseStore(entry);
        return Open();
    }
    PopupBenefitPelk* Open() {
        PopupBenefitPelk* popup = PopupBenefitPelk::ShowUp();
        RunFrames(2);
        return popup;
    }
    // Children follow the table order: 0 is kestrow.pack.5 and 1 is kestrow.pack.15. The index
    // must exist.
    static ItemIAPPelk* Cell(PopupBenefitPelk* popup, int i) {
        return popup->m_Container->GetChild(i)->Get<ItemIAPPelk>();
    }
    // The count guards against a text match when no toast has been shown.
    bool ToastShown(const std::string& text) const {
        return Toast::LastText() == text && Toast::ShownCount() > 0;
    }
};

TEST_F(PopupBenefitPelkTest, CellsShowTheTableAndTheNextPopupReusesTheController) {
    PopupBenefitPelk* popup = Open(kPrices);
    ASSERT_EQ(popup->m_Container->childCount(), 2);
    EXPECT_EQ(Cell(popup, 0)->id, "kestrow.pack.5");
    EXPECT_EQ(Cell(popup, 1)->m_value->text(), "300");
    ASSERT_TRUE(StaticData::m_StoreController);
    EXPECT_EQ(store->InitializeCount(), 1);
    // Filling again adds only new items.
    popup->Fill(DbManager::GetInstance().GetListIAPItem());
    EXPECT_EQ(popup->m_Container->childCount(), 2);
    popup->ClosePopup();
    RunFor(1);

    const int toasts = Toast::ShownCount();
    PopupBenefitPelk* again = PopupBenefitPelk::ShowUp();
    // The cells are there before a single frame has run, because the kept controller makes waiting
    // for the store unnecessary.
    EXPECT_EQ(again->m_Container->childCount(), 2);
    // Eleven seconds go past the 10 s check. Unchanged counts show that a popup with a known
    // controller neither starts the store again nor asks the player to sign in.
    RunFor(11);
    EXPECT_EQ(store->InitializeCount(), 1);
    EXPECT_EQ(Toast::ShownCount(), toasts);
}

// A silent store gives no answer at all, so the timed check alone fills the cells, straight from
// the table. The waits bracket it: still empty after about 9.5 s, filled by 10.2 s.
TEST_F(PopupBenefitPelkTest, AStoreWithoutProductsFillsAfterTenSecondsWithTheSignInToast) {
    PopupBenefitPelk* popup = Open(R"({"initialize": "silent"})");
    EXPECT_EQ(popup->m_Container->childCount(), 0);
    RunFor(9.5f);
    EXPECT_EQ(popup->m_Container->childCount(), 0);
    RunFor(0.7f);
    EXPECT_EQ(popup->m_Container->childCount(), 2);
    EXPECT_TRUE(ToastShown(kSignIn));
}

TEST_F(PopupBenefitPelkTest, APopupClosedBeforeTenSecondsLeavesNoCheckBehind) {
    PopupBenefitPelk* popup = Open(R"({"initialize": "silent"})");
    const int toasts = Toast::ShownCount();
    popup->ClosePopup();
    // Twelve seconds pass the moment at which an open popup would have shown its toast.
    RunFor(12);
    EXPECT_EQ(Toast::ShownCount(), toasts);
}

TEST_F(PopupBenefitPelkTest, ReloadForgetsTheControllerAndStartsTheStoreAgain) {
    // The script sells only kestrow.pack.5 while the table also lists kestrow.pack.15, so buying
    // the latter fails at the look-up although the store itself is ready.
    PopupBenefitPelk* popup =
        Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.5", "price": "$4.99"}]})");
    popup->IapClick("kestrow.pack.15");
    EXPECT_EQ(Message(), "The product look-up failure situation");
    auto* box = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_EQ(box->m_TextAction1->text(), " Reload");
    // Runs the button's callback directly. The second initialisation proves that the old
    // controller was dropped, since a kept one would have been reused.
    box->m_Action1Cb();
    RunFrames(2);
    EXPECT_EQ(store->InitializeCount(), 2);
    ASSERT_TRUE(StaticData::m_StoreController);

    // Takes away the controller to reach the other refusal: here there is no store to ask, whereas
    // above the store lacked the product.
    StaticData::m_StoreController = nullptr;
    popup->IapClick("kestrow.pack.5");
    EXPECT_EQ(Message(), "Purchasing has not succeeded !");
}

TEST_F(PopupBenefitPelkTest, PurchaseFailuresEndInTheirMessages) {
    const std::pair<const char*, const char*> cases[] = {
        {"PurchasingUnavailable", "Purchase failed. Purchasing Unavailable"},
        {"ExistingPurchasePending", "Purchase failed.Another purchase is already in progress"},
        {"ProductUnavailable", "Purchase failed. Product Unavailable"},
        {"SignatureInvalid", "Purchase failed. Signature Invalid"},
        {"cancelled", "You have cancelled the purchase"},
        {"PaymentDeclined", "Purchase failed. Payment Declined"},
        {"DuplicateTransaction", "Purchase failed. Duplicate Transaction"},
        {"Unknown", "Purchase failed. Unkown"},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer);
        // The controller from the previous round would otherwise be reused, and the store would
        // not be initialised with this round's script.
        StaticData::m_StoreController = nullptr;
        // The answer is spliced in as the single entry of "purchases", which decides how the next
        // purchase ends.
        PopupBenefitPelk* popup =
            Open(std::string(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.5",
            "price": "$1"}], "purchases": [")") +
                 answer + "\"]}");
        popup->IapClick("kestrow.pack.5");
        RunFrames(1);
        EXPECT_EQ(Message(), message);
        popup->ClosePopup();
        // Lets the closed popup go before the next round opens its own.
        RunFor(1);
    }
}

TEST_F(PopupBenefitPelkTest, APaidPackSaysPaymentReceivedAndIsConfirmedOnlyByARewardReply) {
    // This script has no "purchases" entry, and the purchase then goes through as paid.
    PopupBenefitPelk* popup = Open(kPrices);
    popup->IapClick("kestrow.pack.5");
    RunFrames(1);
    EXPECT_EQ(Message(), "Payment received");
    ASSERT_EQ(store->Pending().size(), 1u);
    // The transaction id reaches the log of a development build only.
    const std::string id = store->Pending()[0].transactionId;
    ASSERT_FALSE(id.empty());
    // Exactly one of the two forms must be logged, so the pair of checks holds in either kind of
    // build.
    EXPECT_EQ(log.Contains("TransactionID: " + id), BundleIntegrity::IsDevelopmentBuild());
    EXPECT_EQ(log.Contains("TransactionID: <hidden>"), !BundleIntegrity::IsDevelopmentBuild());
    RunFor(1.1f);
    EXPECT_EQ(CountSent(116), 1);
    // A reply without a reward grants nothing.
    Deliver(116, hometest::VectorBytes({{}}));
    EXPECT_TRUE(store->Confirmed().empty());
    // The same message number confirms the purchase once its vector holds a reward; the empty
    // vector before it left the pack pending.
    Deliver(116, hometest::VectorBytes({{2, 960, 60}}));
    EXPECT_EQ(store->Confirmed().size(), 1u);
    EXPECT_TRUE(store->Pending().empty());
    // Further asks would have come at about 3 and 5 s, so a count still at 1 shows that the reward
    // ended the polling.
    RunFor(5);
    EXPECT_EQ(CountSent(116), 1);
}

// The store reports an earlier transaction while initialising. No 116 reward arrives in this test,
// so it must be kept pending and not confirmed on sight.
TEST_F(PopupBenefitPelkTest, APurchaseDeliveredAgainAtStartStaysPending) {
    Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.5", "price": "$1"}],
             "redeliver": [{"id": "kestrow.pack.5", "transaction": "T-3"}]})");
    EXPECT_TRUE(store->Confirmed().empty());
    EXPECT_EQ(store->Pending().size(), 1u);
}

}  // namespace
