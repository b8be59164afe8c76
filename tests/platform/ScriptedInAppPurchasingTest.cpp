// The desktop in-app store answering from the script's "Store" entry: prices and availability, each
// purchase answer in turn, the notice of a completed purchase, pending purchases delivered again after
// every initialisation until confirmed, a listener gone before the answer, and refused scripts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "platform/PublisherSdk.h"
#include "platform/ScriptedInAppPurchasing.h"

using platform::InitializationFailureReason;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using Purchase = platform::ScriptedInAppPurchasing::Purchase;

namespace {

// Records what the store tells it; answers processed purchases with `result`.
class Listener final : public platform::StoreListener {
public:
    // Until this is called the controller is null, so purchases are possible only after a
    // successful initialisation.
    void OnInitialized(std::shared_ptr<platform::StoreController> c,
                       std::shared_ptr<platform::StoreExtensionProvider> e) override {
        controller = std::move(c);
        extensions = std::move(e);
        events.push_back("initialized");
    }
    // The two forms of the failure call leave different marks, failed2 with a message and failed1
    // without, so a test can tell which one the store chose.
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
        events.push_back(std::string("failed2:") + platform::NameOf(reason) + ":" + message);
    }
    // The result decides what the store does next: Pending keeps the purchase until it is
    // confirmed, Complete confirms it at once.
    PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override {
        events.push_back("processed:" + args.purchasedProduct->definition.id);
        transactions.push_back(args.purchasedProduct->transactionID);
        return result;
    }
    void OnPurchaseFailed(std::shared_ptr<platform::Product> product, PurchaseFailureReason reason) override {
        events.push_back("purchaseFailed:" + product->definition.id + ":" + platform::NameOf(reason));
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back(std::string("failed1:") + platform::NameOf(reason));
    }

    // The store gets a function and not a pointer, so it can ask at the moment of the answer
    // whether the listener is still there. Clearing alive imitates a destroyed listener while the
    // object itself remains for the checks.
    platform::StoreListenerHandle Handle() {
        return [this]() -> platform::StoreListener* { return alive ? this : nullptr; };
    }

    std::shared_ptr<platform::StoreController> controller;
    std::shared_ptr<platform::StoreExtensionProvider> extensions;
    std::vector<std::string> events;
    std::vector<std::string> transactions;
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    bool alive = true;
};

// The Login entry belongs to the publisher SDK, which reads the same script. In Store, a product
// without "available" can be bought, and the purchase answers are used in the order given.
constexpr const char* kScript = R"({
  "Login": "Login;{\"status\":1}",
  "Store": {
    "initialize": "ok",
    "products": [{"id": "kestrow.pack.1", "price": "$0.99"},
                 {"id": "kestrow.pack.3", "price": "$2.99", "available": false}],
    "purchases": ["cancelled", "PaymentDeclined", "pending", "complete"]
  }
})";

class ScriptedInAppPurchasingTest : public engine::testing::EngineFixture {
protected:
    void Load(const std::string& script) {
        std::string error;
        ASSERT_TRUE(store.LoadScript(script, &error)) << error;
    }
    // The default ids include kestrow.pack.5, which kScript does not list. The answer arrives
    // during a frame and not inside Initialize, so one frame has to run before a test looks at the
    // events.
    void Initialize(std::vector<std::string> ids = {"kestrow.pack.1", "kestrow.pack.3", "kestrow.pack.5"}) {
        platform::ConfigurationBuilder builder;
        for (const auto& id : ids) builder.AddProduct(id, platform::ProductType::Consumable);
        store.Initialize(listener.Handle(), builder);
        RunFrames(1);
    }
    // Needs a controller, and so an initialisation that succeeded. As with Initialize, a frame has
    // to pass before the answer is there.
    void Buy(const std::string& id) {
        listener.controller->InitiatePurchase(listener.controller->WithID(id));
        RunFrames(1);
    }

    platform::ScriptedInAppPurchasing store;
    Listener listener;
};

TEST_F(ScriptedInAppPurchasingTest, ProductsCarryTheScriptedPricesAndUnlistedOnesAreUnavailable) {
    Load(kScript);
    Initialize();
    // An ASSERT, because the controller used below is null if the initialisation did not succeed.
    ASSERT_EQ(listener.events, (std::vector<std::string>{"initialized"}));
    // The products keep the order in which they were added to the builder. The second is listed
    // but marked unavailable; the third has no entry and gets an empty price.
    const auto& products = listener.controller->products();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0]->definition.id, "kestrow.pack.1");
    EXPECT_EQ(products[0]->localizedPriceString, "$0.99");
    EXPECT_TRUE(products[0]->availableToPurchase);
    EXPECT_FALSE(products[1]->availableToPurchase);
    EXPECT_EQ(products[2]->localizedPriceString, "");
    EXPECT_FALSE(products[2]->availableToPurchase);
    EXPECT_FALSE(listener.extensions->CanRestoreTransactions());
    EXPECT_EQ(listener.controller->WithID("nothing"), nullptr);
}

TEST_F(ScriptedInAppPurchasingTest, EachPurchaseTakesTheNextAnswerAndOnlyACompletedOneIsNoticed) {
    Load(kScript);
    std::vector<Purchase> noticed;
    // Set before the first purchase. The notice gets the product id and the transaction id of a
    // completed purchase.
    store.SetPurchaseNotice([&](const std::string& id, const std::string& t) { noticed.push_back({id, t}); });
    Initialize();
    // Five purchases meet four answers: cancelled, PaymentDeclined, pending, complete, and then
    // complete again, as the last answer repeats. The pending one brings no event, which is why
    // only four follow "initialized".
    for (int i = 0; i < 5; ++i) Buy("kestrow.pack.1");
    // An unavailable product fails without taking a turn of the script.
    Buy("kestrow.pack.3");
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"initialized", "purchaseFailed:kestrow.pack.1:UserCancelled",
                                        "purchaseFailed:kestrow.pack.1:PaymentDeclined",
                                        "processed:kestrow.pack.1", "processed:kestrow.pack.1",
                                        "purchaseFailed:kestrow.pack.3:ProductUnavailable"}));
    ASSERT_EQ(noticed.size(), 2u);
    // Both purchases are of the same product, so only the transaction id tells them apart.
    EXPECT_NE(noticed[0].transactionId, noticed[1].transactionId);
    EXPECT_EQ(listener.transactions,
              (std::vector<std::string>{noticed[0].transactionId, noticed[1].transactionId}));
    // The listener answered Pending to both, so the store still holds them and has confirmed none.
    EXPECT_EQ(store.Pending(), noticed);
    EXPECT_TRUE(store.Confirmed().empty());
    // Each attempt is counted, also the failed ones and the one for the unavailable product: 5 +
    // 1.
    EXPECT_EQ(store.Started().size(), 6u);
}

TEST_F(ScriptedInAppPurchasingTest, APendingPurchaseComesAgainAfterEachInitialisationUntilConfirmed) {
    // The script starts with a purchase left over from before, under the transaction T-7, so no
    // purchase has to be made here.
    Load(R"({"Store": {"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}],
             "redeliver": [{"id": "kestrow.pack.1", "transaction": "T-7"}]}})");
    Initialize();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"initialized", "processed:kestrow.pack.1"}));
    EXPECT_EQ(listener.transactions, (std::vector<std::string>{"T-7"}));
    listener.events.clear();
    // The listener answered Pending the first time, so a second initialisation must deliver the
    // same purchase again.
    Initialize();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"initialized", "processed:kestrow.pack.1"}));
    // Confirmed: the store forgets it.
    listener.controller->ConfirmPendingPurchase(listener.controller->WithID("kestrow.pack.1"));
    // Confirming goes by product, yet the record shows the transaction that was waiting for it.
    EXPECT_EQ(store.Confirmed(), (std::vector<Purchase>{{"kestrow.pack.1", "T-7"}}));
    EXPECT_TRUE(store.Pending().empty());
    listener.events.clear();
    Initialize();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"initialized"}));
}

TEST_F(ScriptedInAppPurchasingTest, AListenerThatCompletesAPurchaseConfirmsIt) {
    Load(kScript);
    // Set before any purchase. With Complete the store confirms by itself, and the test never
    // calls ConfirmPendingPurchase.
    listener.result = PurchaseProcessingResult::Complete;
    Initialize();
    // Four purchases use each answer of the script once, and only the last of them completes, so
    // one confirmation is expected.
    for (int i = 0; i < 4; ++i) Buy("kestrow.pack.1");
    ASSERT_EQ(store.Confirmed().size(), 1u);
    EXPECT_TRUE(store.Pending().empty());
}

TEST_F(ScriptedInAppPurchasingTest, InitialisationAnswers) {
    struct Case {
        const char* initialize;
        std::vector<std::string> events;
    };
    // A reason given as plain text calls the failure form without a message, and an object with a
    // message calls the other. The word "silent" gives no answer at all.
    const Case cases[] = {
        {R"("NoProductsAvailable")", {"failed1:NoProductsAvailable"}},
        {R"({"reason": "AppNotKnown", "message": "no app"})", {"failed2:AppNotKnown:no app"}},
        {R"("silent")", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initialize);
        // A new listener and store for each case, so no events or answers carry over.
        Listener fresh;
        platform::ScriptedInAppPurchasing form;
        // The case text is pasted in as a JSON value, which is why the plain words carry their own
        // quotes.
        ASSERT_TRUE(form.LoadScript(std::string(R"({"Store": {"initialize": )") + c.initialize + "}}"));
        form.Initialize(fresh.Handle(),
                        platform::ConfigurationBuilder().AddProduct("a", platform::ProductType::Consumable));
        RunFrames(3);
        EXPECT_EQ(fresh.events, c.events);
    }
}

TEST_F(ScriptedInAppPurchasingTest, NoStoreEntryNeverAnswersAndAListenerGoneHearsNothing) {
    // A script without a Store entry is accepted. The store then counts the initialisation but
    // does not answer it, even after several frames.
    Load(R"({"Login": "Login;{}"})");
    Initialize();
    RunFrames(5);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(store.InitializeCount(), 1);

    Load(kScript);
    platform::ConfigurationBuilder builder;
    builder.AddProduct("kestrow.pack.1", platform::ProductType::Consumable);
    // Called directly, because the helper would run a frame at once. The listener has to go
    // between the request and the frame that brings the answer.
    store.Initialize(listener.Handle(), builder);
    listener.alive = false;
    RunFrames(2);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(ScriptedInAppPurchasingTest, MalformedStoreEntriesAreRefusedAndTheOldAnswersKept) {
    Load(kScript);
    // In order: a script that is not an object, a Store that is not one, an unknown word for the
    // initialisation, an answer that is not text, an unknown answer, a product without an id, and
    // a redelivery without a transaction.
    const char* bad[] = {
        R"([1, 2])",
        R"({"Store": []})",
        R"({"Store": {"initialize": "maybe"}})",
        R"({"Store": {"purchases": ["complete", 3]}})",
        R"({"Store": {"purchases": ["Refunded"]}})",
        R"({"Store": {"products": [{"price": "$1"}]}})",
        R"({"Store": {"redeliver": [{"id": "kestrow.pack.1"}]}})",
    };
    for (const char* script : bad) {
        SCOPED_TRACE(script);
        std::string error;
        EXPECT_FALSE(store.LoadScript(script, &error));
        EXPECT_FALSE(error.empty());
    }
    // A refused script must not disturb what was loaded: the initialisation still answers as
    // kScript says after seven failed loads.
    Initialize();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"initialized"}));
}

TEST_F(ScriptedInAppPurchasingTest, ThePublisherSdkReadsTheSameFileAndSkipsTheStoreEntry) {
    platform::ScriptedPublisherSdk sdk;
    std::string error;
    EXPECT_TRUE(sdk.LoadScript(kScript, &error)) << error;
    // Login holds text that the SDK can use as an answer, while Store holds an object. The SDK
    // must neither refuse the script because of it nor offer it as an answer.
    EXPECT_TRUE(sdk.CanAnswer("Login"));
    EXPECT_FALSE(sdk.CanAnswer("Store"));
}

}  // namespace
