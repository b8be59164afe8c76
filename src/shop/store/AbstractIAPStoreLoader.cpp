/*
 * Sits between the store and a derived component. InitializeProducts registers the products and
 * starts the store, whose answer comes back through OnInitialized or OnInitializeFailed.
 * BuyProductID needs that success first, and its outcome reaches the derived class through the
 * purchase hooks, whether it is refused here or answered later by the store.
 */
#include "shop/store/AbstractIAPStoreLoader.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Ref.h"

namespace {

struct ReasonTextRow {
    platform::PurchaseFailureReason reason;
    const char* text;
};

// Reasons not listed (an earlier purchase pending, a cancel, an unlisted one) read "Unkown reason".
constexpr ReasonTextRow kReasonTexts[] = {
    {platform::PurchaseFailureReason::PurchasingUnavailable, "Purchasing Unavailable"},
    {platform::PurchaseFailureReason::ProductUnavailable, "Product Unavailable"},
    {platform::PurchaseFailureReason::SignatureInvalid, "Signature Invalid"},
    {platform::PurchaseFailureReason::PaymentDeclined, "Payment Declined"},
    {platform::PurchaseFailureReason::DuplicateTransaction, "Duplicate Transaction"},
};

}  // namespace

std::string AbstractIAPStoreLoader::ReasonText(platform::PurchaseFailureReason reason) {
    for (const auto& row : kReasonTexts)
        if (row.reason == reason) return row.text;
    return "Unkown reason";
}

void AbstractIAPStoreLoader::InitializeProducts(const std::vector<std::string>& lstProductId) {
    // A repeated call after success returns silently, without calling a load hook again.
    if (IsInitialized()) return;
    platform::ConfigurationBuilder builder;
    for (const std::string& id : lstProductId) builder.AddProduct(id, platform::ProductType::Consumable);
    // The store gets a function that looks the listener up through a Ref, not a bare pointer to
    // this component, which could outlive it.
    engine::Ref<AbstractIAPStoreLoader> self(this);
    platform::InAppPurchasing::Current().Initialize(
        [self]() -> platform::StoreListener* { return self.get(); }, builder);
}

void AbstractIAPStoreLoader::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                           std::shared_ptr<platform::StoreExtensionProvider> extensions) {
    engine::Debug::Log("OnInitialized: PASS");
    // Both pointers are stored before the delay, so purchases can already start while
    // OnLoadProductSuccess is still 0.2 seconds away.
    m_StoreController = std::move(controller);
    m_StoreExtensionProvider = std::move(extensions);
    // A timer of this component: it ends with it.
    After(kLoadedReportDelay, [this] {
        if (m_StoreController) OnLoadProductSuccess(m_StoreController->products());
    });
}

void AbstractIAPStoreLoader::OnInitializeFailed(platform::InitializationFailureReason reason) {
    const std::string name = platform::NameOf(reason);
    engine::Debug::Log("OnInitializeFailed InitializationFailureReason:" + name);
    OnLoadProductFailed(name);
}

// The store's other failure form ends the same way, so a caller never waits for an answer that is gone.
void AbstractIAPStoreLoader::OnInitializeFailed(platform::InitializationFailureReason reason,
                                                const std::string& message) {
    // The store's message goes to the log alone; the hook receives the same reason name as from
    // the other overload.
    engine::Debug::Log("OnInitializeFailed InitializationFailureReason:" +
                       std::string(platform::NameOf(reason)) + " " + message);
    OnLoadProductFailed(platform::NameOf(reason));
}

// A refusal calls OnPurchaseProductFailed before this method returns, so the caller must have its
// waiting state set up beforehand. Once InitiatePurchase is called, the answer arrives through
// ProcessPurchase or OnPurchaseFailed.
void AbstractIAPStoreLoader::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        const std::string text = "BuyProductID FAIL. Not initialized.";
        engine::Debug::Log(text);
        OnPurchaseProductFailed(productId, text);
        return;
    }
    auto product = m_StoreController->WithID(productId);
    // A product may be known to the store and still not be on sale; both cases end with the same
    // text.
    if (!product || !product->availableToPurchase) {
        const std::string text =
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase";
        engine::Debug::Log(text);
        OnPurchaseProductFailed(productId, text);
        return;
    }
    engine::Debug::Log(fmt::format("Purchasing product asychronously: '{0}'", product->definition.id));
    m_StoreController->InitiatePurchase(product);
}

platform::PurchaseProcessingResult AbstractIAPStoreLoader::ProcessPurchase(
    const platform::PurchaseEventArgs& args) {
    // An event without a product is logged with an empty id, yet still passed on, so
    // OnPurchaseProductSuccess has to check the product itself.
    const std::string id = args.purchasedProduct ? args.purchasedProduct->definition.id : std::string();
    engine::Debug::Log(fmt::format("OnPurchaseSuccess. Product: '{0}'", id));
    OnPurchaseProductSuccess(args);
    // Paid for but not granted yet: the store keeps it until the game server's reward is seen.
    return platform::PurchaseProcessingResult::Pending;
}

void AbstractIAPStoreLoader::OnPurchaseFailed(std::shared_ptr<platform::Product> product,
                                              platform::PurchaseFailureReason reason) {
    const std::string storeId = product ? product->definition.storeSpecificId : std::string();
    engine::Debug::Log(fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                   storeId, platform::NameOf(reason)));
    // The hook gets definition.id, the kind of id BuyProductID takes, while the log names the
    // store's own id. Without a product the id is empty.
    OnPurchaseProductFailed(product ? product->definition.id : std::string(), ReasonText(reason));
}
