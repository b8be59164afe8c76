/*
 * Plays an in-app store from a JSON script, so purchase flows run without a real store. The script
 * is parsed into a plain record; one shared State holds it together with the pending and confirmed
 * purchases and the turn counter. Initialize builds a controller over that State, and the
 * controller picks an answer when a purchase is initiated and posts its delivery to the main
 * thread. A purchase enters the pending list before the listener sees it and leaves that list
 * through confirmation. Load a script before Initialize, which reads its answer and the product
 * entries at once.
 */
#include "platform/ScriptedInAppPurchasing.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/JsonReader.h"
#include "engine/MainThread.h"
#include "engine/SettingsStore.h"
#include "platform/PublisherSdk.h"

namespace platform {

namespace {

// How the store answers an initialisation.
struct InitAnswer {
    enum class Kind { Ok, Silent, Failed } kind = Kind::Silent;
    InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
    std::string message;  // the two-argument failure when not empty
};

// How the store answers one purchase.
struct PurchaseAnswer {
    enum class Kind { Complete, Pending, Failed } kind = Kind::Complete;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

struct ProductAnswer {
    std::string price;
    bool available = true;
};

struct Script {
    InitAnswer initialize;
    // Ids may repeat here; Initialize goes through the whole list, so the last entry for an id
    // wins.
    std::vector<std::pair<std::string, ProductAnswer>> products;
    std::vector<PurchaseAnswer> purchases;
    std::vector<ScriptedInAppPurchasing::Purchase> redeliver;
};

// Returns false in every case, so a parser can refuse in one return statement; error may be null.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Reduces both accepted forms to one name before matching it, so {"reason": "silent"} acts like
// "silent". A message that is no text is ignored, and one given with "ok" or "silent" has no
// effect.
bool ReadInit(const nlohmann::json& node, InitAnswer& out, std::string* error) {
    std::string name;
    if (node.is_string()) {
        name = node.get<std::string>();
    } else if (node.is_object() && node.contains("reason") && node["reason"].is_string()) {
        name = node["reason"].get<std::string>();
        if (node.contains("message") && node["message"].is_string())
            out.message = node["message"].get<std::string>();
    } else {
        return Fail(error, "Store.initialize is no text or {\"reason\": text}");
    }
    if (name == "ok") {
        out.kind = InitAnswer::Kind::Ok;
    } else if (name == "silent") {
        out.kind = InitAnswer::Kind::Silent;
    } else if (ParseReason(name, out.reason)) {
        out.kind = InitAnswer::Kind::Failed;
    } else {
        return Fail(error, "Store.initialize names no answer: " + name);
    }
    return true;
}

bool ReadPurchase(const nlohmann::json& node, PurchaseAnswer& out, std::string* error) {
    if (!node.is_string()) return Fail(error, "Store.purchases are not all texts");
    const std::string name = node.get<std::string>();
    if (name == "complete") {
        out.kind = PurchaseAnswer::Kind::Complete;
    } else if (name == "pending") {
        out.kind = PurchaseAnswer::Kind::Pending;
    } else if (name == "cancelled") {
        // A short word for UserCancelled; the fixed words are tried before the names that
        // ParseReason knows.
        out = {PurchaseAnswer::Kind::Failed, PurchaseFailureReason::UserCancelled};
    } else if (ParseReason(name, out.reason)) {
        out.kind = PurchaseAnswer::Kind::Failed;
    } else {
        return Fail(error, "Store.purchases names no answer: " + name);
    }
    return true;
}

// Gives an empty text both for a missing key and for a value of another type, so callers can
// refuse either with one empty() test.
std::string Text(const nlohmann::json& node, const char* key) {
    return node.contains(key) && node[key].is_string() ? node[key].get<std::string>() : std::string();
}

// Stops at the first malformed entry, when out may already be partly filled. LoadScript therefore
// parses into a local Script and installs it only on success.
bool ReadScript(const nlohmann::json& store, Script& out, std::string* error) {
    if (!store.is_object()) return Fail(error, "Store is no JSON object");
    if (store.contains("initialize") && !ReadInit(store["initialize"], out.initialize, error)) return false;
    if (store.contains("products")) {
        if (!store["products"].is_array()) return Fail(error, "Store.products is no list");
        for (const auto& p : store["products"]) {
            if (!p.is_object() || Text(p, "id").empty()) return Fail(error, "a product without an id");
            ProductAnswer answer{Text(p, "price"), true};
            // A value that is no boolean is passed over, and the listed product stays available.
            if (p.contains("available") && p["available"].is_boolean())
                answer.available = p["available"].get<bool>();
            out.products.emplace_back(Text(p, "id"), std::move(answer));
        }
    }
    if (store.contains("purchases")) {
        if (!store["purchases"].is_array()) return Fail(error, "Store.purchases is no list");
        for (const auto& p : store["purchases"]) {
            PurchaseAnswer answer;
            if (!ReadPurchase(p, answer, error)) return false;
            out.purchases.push_back(answer);
        }
    }
    if (store.contains("redeliver")) {
        if (!store["redeliver"].is_array()) return Fail(error, "Store.redeliver is no list");
        for (const auto& p : store["redeliver"]) {
            if (!p.is_object() || Text(p, "id").empty() || Text(p, "transaction").empty())
                return Fail(error, "a redelivered purchase without id or transaction");
            out.redeliver.push_back({Text(p, "id"), Text(p, "transaction")});
        }
    }
    return true;
}

}  // namespace

// Owned jointly by the service and each DesktopController, so a controller from an earlier
// Initialize works on the same lists, script and turn counter as the newest one.
struct ScriptedInAppPurchasing::State : std::enable_shared_from_this<State> {
    Script script;
    PurchaseNotice notice;
    std::vector<Purchase> pending;
    std::vector<Purchase> confirmed;
    std::vector<std::string> started;
    size_t purchaseTurn = 0;
    int initializeCount = 0;
    uint64_t serial = 0;

    // Later, on the main thread, while the form lives.
    void Later(std::function<void(State&)> fn) {
        // The weak reference keeps Later itself from prolonging the State's life; lock() then
        // holds the State for as long as fn runs.
        std::weak_ptr<State> self = weak_from_this();
        engine::MainThread::Post([self, fn = std::move(fn)] {
            if (auto s = self.lock()) fn(*s);
        });
    }
    // The serial keeps two purchases completed in the same millisecond apart. It is not reset by
    // LoadScript, so the third one made by this State ends in "-3" even after a new script.
    std::string NewTransaction() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return "desktop-" +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" +
               std::to_string(++serial);
    }
    // The index is capped at the last answer: with ["pending", "complete"], turns 0, 1 and 2 give
    // pending, complete, complete. An empty list gives the default Complete and leaves the turn
    // where it was.
    PurchaseAnswer NextPurchaseAnswer() {
        if (script.purchases.empty()) return {};
        const PurchaseAnswer answer = script.purchases[std::min(purchaseTurn, script.purchases.size() - 1)];
        ++purchaseTurn;
        return answer;
    }
    // Hands a purchase to the listener; a purchase it completes is confirmed at once.
    void Deliver(const StoreListenerHandle& listener, const std::shared_ptr<Product>& product,
                 const Purchase& purchase, const std::shared_ptr<StoreController>& controller);
    void Confirm(const std::string& transactionId) {
        auto it = std::find_if(pending.begin(), pending.end(),
                               [&](const Purchase& p) { return p.transactionId == transactionId; });
        if (it == pending.end()) {
            engine::Debug::LogWarning("---- Store: confirmation of no pending purchase");
            return;
        }
        engine::Debug::Log("---- Store: purchase of " + it->productId + " confirmed");
        // Copied before the erase, which invalidates the iterator. Only the first match goes, and
        // confirming the same transaction once more finds nothing and just logs the warning.
        confirmed.push_back(*it);
        pending.erase(it);
    }
};

namespace {

// Carries the product list of one initialisation. It keeps the listener as a handle and asks it
// anew for each answer, so an answer that finds no listener is dropped instead of reaching a stale
// pointer.
class DesktopController final : public StoreController,
                                public std::enable_shared_from_this<DesktopController> {
public:
    DesktopController(std::shared_ptr<ScriptedInAppPurchasing::State> state, StoreListenerHandle listener)
        : m_state(std::move(state)), m_listener(std::move(listener)) {}

    const std::vector<std::shared_ptr<Product>>& products() const override { return m_products; }
    std::vector<std::shared_ptr<Product>>& mutableProducts() { return m_products; }

    void InitiatePurchase(const std::shared_ptr<Product>& product) override {
        if (!product) return;
        // Recorded before any check, so Started() also shows attempts on unavailable products and
        // purchases that are never answered.
        m_state->started.push_back(product->definition.id);
        // Compares pointers, not ids: the product must be the very object from this controller's
        // list, and a copy with the same id counts as not sold.
        const bool listed = std::find(m_products.begin(), m_products.end(), product) != m_products.end();
        // A product the store does not sell fails without taking a turn of the script.
        const PurchaseAnswer answer =
            listed && product->availableToPurchase
                ? m_state->NextPurchaseAnswer()
                : PurchaseAnswer{PurchaseAnswer::Kind::Failed, PurchaseFailureReason::ProductUnavailable};
        // The turn is already used up, but nothing enters State::pending; that list holds only
        // completed purchases awaiting confirmation.
        if (answer.kind == PurchaseAnswer::Kind::Pending) return;
        std::weak_ptr<DesktopController> self = weak_from_this();
        // The answer was chosen at the call, so script turns follow the order of the calls. The
        // controller is held weakly: if the client has let go of it by then, neither a failure nor
        // a completed purchase is produced.
        m_state->Later([self, product, answer](ScriptedInAppPurchasing::State& state) {
            auto controller = self.lock();
            if (!controller) return;
            if (answer.kind == PurchaseAnswer::Kind::Failed) {
                if (StoreListener* l = controller->m_listener ? controller->m_listener() : nullptr)
                    l->OnPurchaseFailed(product, answer.reason);
                return;
            }
            const ScriptedInAppPurchasing::Purchase purchase{product->definition.id, state.NewTransaction()};
            // Must come before Deliver, because the listener may confirm inside ProcessPurchase
            // and Confirm searches this list. The notice also goes out first, so the server hears
            // of the purchase even when no listener is there to take it.
            state.pending.push_back(purchase);
            if (state.notice) state.notice(purchase.productId, purchase.transactionId);
            state.Deliver(controller->m_listener, product, purchase, controller);
        });
    }

    void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) override {
        if (product) m_state->Confirm(product->transactionID);
    }

private:
    std::shared_ptr<ScriptedInAppPurchasing::State> m_state;
    StoreListenerHandle m_listener;
    std::vector<std::shared_ptr<Product>> m_products;
};

class DesktopExtensions final : public StoreExtensionProvider {
public:
    std::string Platform() const override { return "desktop"; }
    bool CanRestoreTransactions() const override { return false; }
    void RestoreTransactions(std::function<void(bool)> done) override {
        // The refusal is posted rather than called directly, so the caller is never re-entered
        // from its own request.
        if (done) engine::MainThread::Post([done = std::move(done)] { done(false); });
    }
};

}  // namespace

// Serves both fresh purchases and repeated ones. Without a listener it returns with the purchase
// still pending, so a later initialisation can offer it again.
void ScriptedInAppPurchasing::State::Deliver(const StoreListenerHandle& listener,
                                             const std::shared_ptr<Product>& product,
                                             const Purchase& purchase,
                                             const std::shared_ptr<StoreController>& controller) {
    StoreListener* l = listener ? listener() : nullptr;
    if (!l) return;
    // Set before the listener runs, since ConfirmPendingPurchase finds the purchase by the
    // product's transactionID alone.
    product->transactionID = purchase.transactionId;
    // The listener may confirm within ProcessPurchase; a Complete answer confirms what is left.
    if (l->ProcessPurchase({product}) == PurchaseProcessingResult::Complete)
        controller->ConfirmPendingPurchase(product);
}

ScriptedInAppPurchasing::ScriptedInAppPurchasing() : m_state(std::make_shared<State>()) {
    // With no file named, or one that is refused, the default script stays in place and
    // initialisation gets no answer.
    const std::string path = engine::SettingsStore::Current().GetString(PublisherSdk::KEY_SCRIPT_FILE, "");
    if (path.empty()) return;
    std::string why;
    auto bytes = engine::Files::ReadRegular(path, PublisherSdk::kMaxScriptBytes, why);
    if (!bytes || !LoadScript(std::string(bytes->begin(), bytes->end()), &why))
        engine::Debug::LogError("---- Store script refused: " + why);
}

ScriptedInAppPurchasing::~ScriptedInAppPurchasing() = default;

// Builds the new script completely before touching the State. Counters and lists of what the
// client has done (started, confirmed, initialisations) survive the change, as does the notice.
bool ScriptedInAppPurchasing::LoadScript(const std::string& jsonText, std::string* error) {
    const nlohmann::json root = engine::ReadJson(jsonText);
    if (!root.is_object()) return Fail(error, "the script is no JSON object");
    Script script;
    if (root.contains(PublisherSdk::kStoreEntry) &&
        !ReadScript(root[PublisherSdk::kStoreEntry], script, error))
        return false;
    m_state->script = std::move(script);
    m_state->purchaseTurn = 0;
    // Read from the installed script, because the local one has been moved from. Purchases still
    // pending under the previous script are dropped here, not merged.
    m_state->pending = m_state->script.redeliver;
    return true;
}

void ScriptedInAppPurchasing::SetPurchaseNotice(PurchaseNotice notice) {
    m_state->notice = std::move(notice);
}

void ScriptedInAppPurchasing::Initialize(StoreListenerHandle listener, const ConfigurationBuilder& builder) {
    ++m_state->initializeCount;
    // A copy, so a script loaded between this call and the posted answer does not change the
    // outcome; the pending list, by contrast, is read only when the answer is delivered.
    const InitAnswer answer = m_state->script.initialize;
    // The attempt has been counted, but no controller is made and no pending purchase is
    // delivered.
    if (answer.kind == InitAnswer::Kind::Silent) return;
    auto controller = std::make_shared<DesktopController>(m_state, listener);
    for (const ProductDefinition& definition : builder.products()) {
        auto product = std::make_shared<Product>();
        product->definition = definition;
        // A registered product without an entry keeps the defaults of Product. It still joins the
        // controller's list, so the client can find it there and see that it is not for sale.
        for (const auto& [id, scripted] : m_state->script.products)
            if (id == definition.id) {
                product->availableToPurchase = scripted.available;
                product->localizedPriceString = scripted.price;
            }
        controller->mutableProducts().push_back(std::move(product));
    }
    // The closure owns the controller, which nothing else holds until OnInitialized hands it to
    // the listener.
    m_state->Later([listener, controller, answer](State& state) {
        StoreListener* l = listener ? listener() : nullptr;
        if (!l) return;
        if (answer.kind == InitAnswer::Kind::Failed) {
            if (answer.message.empty())
                l->OnInitializeFailed(answer.reason);
            else
                l->OnInitializeFailed(answer.reason, answer.message);
            return;
        }
        l->OnInitialized(controller, std::make_shared<DesktopExtensions>());
        // What the store still holds for the client comes again after every initialisation.
        const std::vector<Purchase> again = state.pending;
        // Walks a copy because a confirmation during Deliver erases from state.pending and would
        // break iteration over it. A purchase whose product was not registered is skipped and
        // stays pending.
        for (const Purchase& purchase : again)
            if (auto product = controller->WithID(purchase.productId))
                state.Deliver(listener, product, purchase, controller);
    });
}

std::vector<ScriptedInAppPurchasing::Purchase> ScriptedInAppPurchasing::Confirmed() const {
    return m_state->confirmed;
}
std::vector<ScriptedInAppPurchasing::Purchase> ScriptedInAppPurchasing::Pending() const {
    return m_state->pending;
}
std::vector<std::string> ScriptedInAppPurchasing::Started() const { return m_state->started; }
int ScriptedInAppPurchasing::InitializeCount() const { return m_state->initializeCount; }

}  // namespace platform
