#pragma once
// The desktop form of the in-app purchasing service. It answers from the "Store" entry of the publisher
// SDK's script of canned answers (the file named by PublisherSdk::KEY_SCRIPT_FILE):
//   "Store": {
//     "initialize": "ok" | "silent" | "<InitializationFailureReason>" | {"reason": R, "message": M},
//     "products": [{"id": "kestrow.pack.1", "price": "$0.99", "available": true}, ...],
//     "purchases": ["complete", "pending", "cancelled", "<PurchaseFailureReason>", ...],
//     "redeliver": [{"id": "kestrow.pack.1", "transaction": "T-1"}, ...]
//   }
// "initialize" defaults to "silent" (the store never answers); a registered product missing from
// "products" is unavailable. "purchases" answers one purchase each in turn (the last repeats; none:
// "complete"); "pending" means the store answers nothing for that purchase. A completed purchase is
// told to the game server through the purchase notice and stays pending until the client confirms it;
// every pending purchase (the "redeliver" ones and those completed but not confirmed) is delivered again
// after each initialisation. Answers come on the main thread at the start of the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/InAppPurchasing.h"

namespace platform {

class ScriptedInAppPurchasing final : public InAppPurchasing {
public:
    // The store's notice to the game server of a completed purchase.
    using PurchaseNotice =
        std::function<void(const std::string& productId, const std::string& transactionId)>;
    struct Purchase {
        std::string productId;
        std::string transactionId;
        bool operator==(const Purchase&) const = default;
    };

    // Reads the script file named by the setting, when there is one.
    ScriptedInAppPurchasing();
    ~ScriptedInAppPurchasing() override;

    // Replaces the answers with the "Store" entry of a script's text (no entry: the defaults); false
    // (error set, answers left as they were) when the text is no JSON object or the entry is malformed.
    bool LoadScript(const std::string& jsonText, std::string* error = nullptr);
    void SetPurchaseNotice(PurchaseNotice notice);

    void Initialize(StoreListenerHandle listener, const ConfigurationBuilder& builder) override;

    // What the client confirmed, in order.
    std::vector<Purchase> Confirmed() const;
    // Purchases the store still holds for the client.
    std::vector<Purchase> Pending() const;
    // Products the client asked to buy, in order.
    std::vector<std::string> Started() const;
    int InitializeCount() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace platform
