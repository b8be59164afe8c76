/*
 * Tells the game server of successful purchases, by two routes that share one PUT request builder.
 * The publisher payment is wrapped so that a success is held back until its notice is done, while
 * a failure passes straight through. The store's notice is sent and not waited for. Both routes
 * keep their requests in one list, which holds them while they run.
 */
#include "kestrow/StoreNotice.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/Shutdown.h"
#include "engine/Url.h"
#include "engine/WebRequest.h"
#include "net/NetworkController.h"
#include "platform/ScriptedInAppPurchasing.h"
#include "requests/DataSender.h"
#include "startup/SdkBridgePayment.h"
#include "state/context/GameContext.h"

namespace kestrow {

namespace {

// Notices in flight: a request lives until it is done.
std::vector<std::shared_ptr<engine::WebRequest>>& InFlight() {
    static std::vector<std::shared_ptr<engine::WebRequest>> requests;
    // The initializer runs on the first call only, so the hook is registered once. It drops the
    // held requests at engine shutdown rather than leaving them to static destruction.
    static const bool hooked = [] {
        engine::RegisterShutdownHook([] { requests.clear(); });
        return true;
    }();
    (void)hooked;
    return requests;
}

// Returns null when no server address is known, which callers take as nothing to wait for.
std::shared_ptr<engine::WebRequest> Notify(const std::string& productId, const std::string& transactionId) {
    const GameContext& context = GameContext::GetIntance();
    const NetworkController* net =
        context.dataSender ? context.dataSender->m_NetworkController.get() : nullptr;
    if (!net || net->m_UrlGameServer.empty()) {
        engine::Debug::LogWarning("---- Store notice: no game server to tell");
        return nullptr;
    }
    auto request =
        engine::WebRequest::Put(net->m_UrlGameServer + "/_store/notice/" + std::to_string(context.m_UserId) +
                                    "?productId=" + engine::EscapeURL(productId) +
                                    "&transactionId=" + engine::EscapeURL(transactionId),
                                engine::Bytes());
    // A held-back payment answer waits on this request, so the limit also bounds that wait.
    request->timeoutSeconds = 15;
    request->Send();
    auto& requests = InFlight();
    // Finished requests are dropped only when the next one is added, so the list needs no callback
    // of its own.
    std::erase_if(requests, [](const auto& r) { return r->isDone(); });
    requests.push_back(request);
    return request;
}

// The owner of the routines that hold an answer back until its notice is done.
const int kNoticeOwner = 0;

// Takes its arguments by value: the coroutine outlives the payment callback that starts it, and
// references would dangle across the wait.
engine::Routine AnswerAfter(std::shared_ptr<engine::WebRequest> notice, platform::OnPaymentIAPCallback callback,
                            platform::PaymentData data) {
    co_await notice;
    // A failed notice is only logged; the payment itself succeeded, so the client still hears
    // true.
    if (notice->IsTransportFailure()) engine::Debug::LogWarning("---- Payment notice failed: " + notice->error());
    if (callback) callback(true, data);
}

class NoticingPayment final : public platform::PublisherPayment {
public:
    explicit NoticingPayment(std::shared_ptr<platform::PublisherPayment> inner) : m_inner(std::move(inner)) {}

    void DoPaymentIAP(const platform::PaymentOrder& order, platform::OnPaymentIAPCallback callback) override {
        if (!m_inner) return;
        // Product and order id are copied because the answer may come after the caller's order is
        // gone.
        m_inner->DoPaymentIAP(order, [product = order.productId, orderId = order.orderId,
                                      callback = std::move(callback)](bool isSuccess,
                                                                      const platform::PaymentData& data) {
            std::shared_ptr<engine::WebRequest> notice = isSuccess ? Notify(product, orderId) : nullptr;
            if (!notice) {
                if (callback) callback(isSuccess, data);
                return;
            }
            engine::Routines::Start(&kNoticeOwner, AnswerAfter(std::move(notice), callback, data));
        });
    }

private:
    std::shared_ptr<platform::PublisherPayment> m_inner;
};

}  // namespace

std::shared_ptr<platform::PublisherPayment> NoticedPayment(std::shared_ptr<platform::PublisherPayment> inner) {
    return std::make_shared<NoticingPayment>(std::move(inner));
}

void InstallDesktopPayment() { platform::PublisherPayment::Set(NoticedPayment(std::make_shared<SdkBridgePayment>())); }

void InstallDesktopStore() {
    auto store = std::make_shared<platform::ScriptedInAppPurchasing>();
    // The returned request can be ignored here, as the in-flight list keeps it alive.
    store->SetPurchaseNotice([](const std::string& productId, const std::string& transactionId) {
        Notify(productId, transactionId);
    });
    platform::InAppPurchasing::Set(std::move(store));
}

}  // namespace kestrow
