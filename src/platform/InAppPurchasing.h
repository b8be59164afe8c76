#pragma once
// The platform's in-app purchasing service as the client reaches it: products are registered by id as
// consumables, the service starts with a listener and answers later on the main thread (initialised or
// failed; a purchase processed or failed with its reason). A processed purchase stays pending with the
// store until the client confirms it (ConfirmPendingPurchase), so the client confirms only once the
// game server has granted what was paid for.
//
// The desktop form (ScriptedInAppPurchasing) answers from the "Store" entry of the publisher SDK's
// script of canned answers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ProductType { Consumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the listener does with a processed purchase: done with it, or keep it pending with the store.
enum class PurchaseProcessingResult { Complete, Pending };

// The reason's name as the service spells it ("PurchasingUnavailable", "UserCancelled", ...).
const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);
// The reason of a name; false for an unknown name.
bool ParseReason(const std::string& name, InitializationFailureReason& out);
bool ParseReason(const std::string& name, PurchaseFailureReason& out);

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedPriceString;
    // The last purchase's transaction; empty when none.
    std::string transactionID;
};

struct PurchaseEventArgs {
    std::shared_ptr<Product> purchasedProduct;
};

class StoreController {
public:
    virtual ~StoreController() = default;
    // In the order the products were added.
    virtual const std::vector<std::shared_ptr<Product>>& products() const = 0;
    // The product of that id; null when none.
    std::shared_ptr<Product> WithID(const std::string& id) const;
    virtual void InitiatePurchase(const std::shared_ptr<Product>& product) = 0;
    // The purchase of the product's transaction is done; the store forgets it.
    virtual void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) = 0;
};

class StoreExtensionProvider {
public:
    virtual ~StoreExtensionProvider() = default;
    // The platform's name ("desktop", ...).
    virtual std::string Platform() const = 0;
    // Only the restore-capable platform's store extension restores transactions.
    virtual bool CanRestoreTransactions() const = 0;
    // Answers later on the main thread.
    virtual void RestoreTransactions(std::function<void(bool result)> done) = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<StoreExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(std::shared_ptr<Product> product, PurchaseFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
};

// The listener while it lives; null once it is gone (answers for it are then dropped).
using StoreListenerHandle = std::function<StoreListener*()>;

class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type);
    const std::vector<ProductDefinition>& products() const { return m_products; }

private:
    std::vector<ProductDefinition> m_products;
};

class InAppPurchasing {
public:
    virtual ~InAppPurchasing() = default;
    // Starts the service for the products; the listener hears the answer later.
    virtual void Initialize(StoreListenerHandle listener, const ConfigurationBuilder& builder) = 0;

    // The service in use: the scripted desktop form until Set replaces it.
    static InAppPurchasing& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<InAppPurchasing> service);
};

}  // namespace platform
