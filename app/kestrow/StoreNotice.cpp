#include "kestrow/StoreNotice.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/Url.h"
#include "engine/WebRequest.h"
#include "net/NetworkController.h"
#include "platform/ScriptedInAppPurchasing.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace kestrow {

namespace {

// Notices in flight: a request lives until it is done.
std::vector<std::shared_ptr<engine::WebRequest>>& InFlight() {
    static std::vector<std::shared_ptr<engine::WebRequest>> requests;
    static const bool hooked = [] {
        engine::RegisterShutdownHook([] { requests.clear(); });
        return true;
    }();
    (void)hooked;
    return requests;
}

void Notify(const std::string& productId, const std::string& transactionId) {
    const GameContext& context = GameContext::GetIntance();
    const NetworkController* net =
        context.dataSender ? context.dataSender->m_NetworkController.get() : nullptr;
    if (!net || net->m_UrlGameServer.empty()) {
        engine::Debug::LogWarning("---- Store notice: no game server to tell");
        return;
    }
    auto request =
        engine::WebRequest::Put(net->m_UrlGameServer + "/_store/notice/" + std::to_string(context.m_UserId) +
                                    "?productId=" + engine::EscapeURL(productId) +
                                    "&transactionId=" + engine::EscapeURL(transactionId),
                                engine::Bytes());
    request->timeoutSeconds = 15;
    request->Send();
    auto& requests = InFlight();
    std::erase_if(requests, [](const auto& r) { return r->isDone(); });
    requests.push_back(std::move(request));
}

}  // namespace

void InstallDesktopStore() {
    auto store = std::make_shared<platform::ScriptedInAppPurchasing>();
    store->SetPurchaseNotice(Notify);
    platform::InAppPurchasing::Set(std::move(store));
}

}  // namespace kestrow
