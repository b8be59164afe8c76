// The publisher's in-app payment: product checks, the instant loading panel, the order, and on the
// publisher's answer the message box, the caller's callback and the tracking events.
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "frame/popups/PanelLoadingInstant.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "platform/PublisherPayment.h"
#include "platform/PublisherTracking.h"
#include "shop/ItemIAPModel.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace Utils {

namespace {

// Runs one purchase from product check to publisher answer. callWimoPaymentIAP validates the
// product, shows the loading panel and sends the order; a shared PaymentRecord carries the panel,
// the caller's callback and the product model across to the answer. The answer goes to
// OnPaymentSucceeded or OnPaymentFailed, which both hide the panel before showing a message. Only
// the success path runs the callback and the tracking.
constexpr float kPaymentTimeOut = 20;
// Set to the user id once that user's first purchase was reported.
constexpr const char* kFirstPurchaseKey = "DA_NAP_LAN_DAU";

// The custom tracking event of a product; null for products without one.
struct ProductEvent {
    const char* productId;
    const char* eventName;
};
// Matched against the product model's own productID, not against the mapped id that is sent in the
// order.
constexpr ProductEvent kProductEvents[] = {
    {"zentu.mc.5", "goiqua_129k"},
    {"zentu.mc.10", "goiqua_249k"},
};

// What one purchase keeps until the publisher answers.
struct PaymentRecord {
    // Can be empty when no panel could be made, so both answer handlers test it before use.
    engine::Ref<PanelLoadingInstant> m_PanelLoading;
    PaymentSuccessCallback successCB;
    std::shared_ptr<ItemIAPModel> iapModel;
};

// Returns the first value stored under the key, or null. The pointer refers into data, so it must
// not be kept beyond the publisher's answer.
const std::string* Find(const platform::PaymentData& data, const std::string& key) {
    for (const auto& [k, v] : data)
        if (k == key) return &v;
    return nullptr;
}

// Quotes and escapes a value for the hand-built JSON below: a"b becomes "a\"b" with its outer
// quotes. Without it, a quote in a character name would break the event text.
std::string JsonString(const std::string& value) { return nlohmann::json(value).dump(); }

// {"event": "<name>", "params": {"name": "<character>","server": "<server>"} }
std::string CustomEventContent(const std::string& eventName) {
    const GameContext& context = GameContext::GetIntance();
    return "{\"event\": " + JsonString(eventName) +
           ", \"params\": {\"name\": " + JsonString(context.m_Username) +
           ",\"server\": " + JsonString(context.m_IdServer) + "} }";
}

// Reuses a panel already in the scene and creates one only when none is found. Returns null when
// creation yields no panel; the purchase then goes on without it.
PanelLoadingInstant* FindOrMakeLoadingPanel() {
    engine::SceneObject* go = engine::SceneObject::Find("PanelLoadingInstant");
    if (PanelLoadingInstant* panel = go ? go->Get<PanelLoadingInstant>() : nullptr) return panel;
    go = PanelLoadingInstant::GenPanelLoading();
    PanelLoadingInstant* panel = go ? go->Get<PanelLoadingInstant>() : nullptr;
    // A new panel starts hidden, and the caller shows it with its own time limit.
    if (panel) panel->HideLoading();
    return panel;
}

void OnPaymentSucceeded(const PaymentRecord& record, const platform::PaymentData& data) {
    engine::Debug::Log("Mua goi thanh cong");
    if (record.m_PanelLoading) record.m_PanelLoading->HideLoading();
    // A success without a message has nothing to say beyond the purchase itself.
    if (const std::string* message = Find(data, "message"))
        PopupMessage::ShowUp(ServerLocalization::Instance().BuildMessage(*message));
    // The callback runs after the message box has been raised and before any tracking event is
    // sent.
    if (record.successCB) record.successCB();

    // Without a product model there is no id to compare, so the custom event is skipped; the
    // first-purchase check below still runs.
    if (record.iapModel)
        for (const ProductEvent& e : kProductEvents)
            if (record.iapModel->productID == e.productId)
                platform::PublisherTracking::Current().TrackingEventCustom(e.eventName,
                                                                           CustomEventContent(e.eventName));

    GameContext& context = GameContext::GetIntance();
    // The key holds a user id rather than a flag. With nothing stored, user 42 compares 0 with 42,
    // reports and saves 42; the next purchase by 42 matches and reports nothing.
    if (SettingManager::LoadIntValue(kFirstPurchaseKey, 0) != context.m_UserId) {
        platform::PublisherTracking::Current().TrackingEvent(platform::PublisherEvent::ACHIEVEMENT_UNLOCKED,
                                                             std::to_string(context.m_PlayerLevel));
        SettingManager::SaveIntValue(kFirstPurchaseKey, context.m_UserId);
    }
}

void OnPaymentFailed(const PaymentRecord& record, const platform::PaymentData& data) {
    engine::Debug::Log("Mua goi that bai");
    if (record.m_PanelLoading) record.m_PanelLoading->HideLoading();
    // The publisher's values may carry order details: only the keys go to the log.
    for (const auto& [key, value] : data) engine::Debug::Log("Key = " + key);
    const std::string* message = Find(data, "message");
    // Unlike a success, a failure always raises a box: the publisher's message when there is one,
    // otherwise the general payment error.
    PopupMessage::ShowUp(message ? ServerLocalization::Instance().BuildMessage(*message)
                                 : I2LanguagesHelper::GetTranslation("MISC_2_UTILS_MSG_ERROR_PAYMENT"));
}

}  // namespace

void callWimoPaymentIAP(const std::string& productId, const std::string& extraInfo,
                        PaymentSuccessCallback successCB) {
    engine::Debug::LogError("-------- Purchase product: " + productId);
    // An empty id ends the call silently; the later refusals tell the player why. In none of these
    // cases does successCB run.
    if (productId.empty()) return;
    const DbManager& products = DbManager::GetInstance();
    // The mapped id is the one checked and ordered. The id the caller passed is still needed below
    // to find the product model.
    const std::string mapped = products.MapProductIdToPurchase(productId);
    engine::Debug::Log("-------- Map to new product: " + mapped);
    if (!products.IsProductIapValid(mapped)) {
        PopupMessage::ShowUp(MiscData::m_MsgInvalidIap);
        return;
    }
    if (Constants::level > Constants::LEVEL_MAX) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_SYS_ERROR"));
        return;
    }

    // Shared ownership keeps the record alive until the answer arrives, as this function may have
    // returned by then. It is filled completely before the order goes out.
    auto record = std::make_shared<PaymentRecord>();
    PanelLoadingInstant* panel = FindOrMakeLoadingPanel();
    if (panel) panel->ShowLoading(kPaymentTimeOut);
    record->m_PanelLoading = panel;
    record->successCB = std::move(successCB);
    record->iapModel = products.GetInfoIAPByProductId(productId);

    const GameContext& context = GameContext::GetIntance();
    platform::PaymentOrder order;
    order.userName = context.m_WimoUsername;
    order.productId = mapped;
    order.server = context.m_IdServer;
    order.orderId = std::to_string(RandomInt(1000, 1000000000));
    order.orderInfo = mapped;
    // A product without a model is still ordered, with the amount "0".
    order.amount = record->iapModel ? record->iapModel->cost : "0";
    order.character = context.m_Username;
    order.extraInfo = extraInfo;
    engine::Debug::Log("-------- Order: user " + order.userName + ", product " + order.productId +
                       ", server " + order.server + ", order " + order.orderId + ", info " + order.orderInfo +
                       ", amount " + order.amount + ", character " + order.character + ", extra " +
                       order.extraInfo);

    platform::PublisherPayment::Current().DoPaymentIAP(
        order, [record](bool isSuccess, const platform::PaymentData& data) {
            if (isSuccess)
                OnPaymentSucceeded(*record, data);
            else
                OnPaymentFailed(*record, data);
        });
}

}  // namespace Utils
