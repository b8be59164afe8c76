/*
 * Turns failure reasons into names and back through one table per reason type, so both directions
 * agree on the spelling. It also holds the product lookups that do not depend on a store, and the
 * access to the service in use, which is delegated to a ServiceSlot with the scripted form as its
 * default.
 */
#include "platform/InAppPurchasing.h"

#include <utility>

#include "platform/ScriptedInAppPurchasing.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace {

template <class Reason>
struct ReasonName {
    Reason reason;
    const char* name;
};

// A new enumerator needs a row here, or its name comes out as "Unknown" and its own name does not
// parse. This table has no "Unknown" row, so that fallback text does not parse back to an
// initialization reason.
constexpr ReasonName<InitializationFailureReason> kInitReasons[] = {
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
};

constexpr ReasonName<PurchaseFailureReason> kPurchaseReasons[] = {
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
};

template <class Reason, size_t N>
const char* Name(const ReasonName<Reason> (&table)[N], Reason reason) {
    for (const auto& row : table)
        if (row.reason == reason) return row.name;
    return "Unknown";
}

// The match is exact and case-sensitive. On false, out keeps the value the caller gave it.
template <class Reason, size_t N>
bool Parse(const ReasonName<Reason> (&table)[N], const std::string& name, Reason& out) {
    for (const auto& row : table)
        if (name == row.name) {
            out = row.reason;
            return true;
        }
    return false;
}

using Slot = ServiceSlot<InAppPurchasing, ScriptedInAppPurchasing>;

}  // namespace

const char* NameOf(InitializationFailureReason reason) { return Name(kInitReasons, reason); }
const char* NameOf(PurchaseFailureReason reason) { return Name(kPurchaseReasons, reason); }
bool ParseReason(const std::string& name, InitializationFailureReason& out) {
    return Parse(kInitReasons, name, out);
}
bool ParseReason(const std::string& name, PurchaseFailureReason& out) {
    return Parse(kPurchaseReasons, name, out);
}

std::shared_ptr<Product> StoreController::WithID(const std::string& id) const {
    // A linear search that steps over null entries; with equal ids the first product wins.
    for (const auto& product : products())
        if (product && product->definition.id == id) return product;
    return nullptr;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type) {
    for (const auto& product : m_products)
        if (product.id == id) return *this;
    // The store-specific id starts out the same as the product id.
    m_products.push_back({id, id, type});
    return *this;
}

InAppPurchasing& InAppPurchasing::Current() { return Slot::Current(); }
void InAppPurchasing::Set(std::shared_ptr<InAppPurchasing> service) { Slot::Set(std::move(service)); }

}  // namespace platform
