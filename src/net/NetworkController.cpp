/*
 * Pumps requests and replies between queues once per frame. Each queued item is stamped with the
 * session current at that moment, and the stamp is compared again before sending, on arrival and
 * before dispatch, so a logout at any step cuts the chain. Queues are swapped out whole before
 * they are worked on, so what is added meanwhile waits for a later turn. A failed GET still
 * reaches the handlers as an error action, while a failed batch ends in a toast and a log line.
 * Exceptions from handlers are logged so that the other handlers still run.
 */
#include "net/NetworkController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Url.h"
#include "engine/WebRequest.h"
#include "frame/base/BaseScene.h"
#include "frame/base/INetEventHandler.h"
#include "frame/popups/Toast.h"
#include "net/HttpParam.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

using engine::Debug;

namespace {

constexpr std::string_view kSessionMask = "***";

// id is a callable that reads the number from an item, so one function serves actions, queued
// records and plain ints. Ids 12 and 15 with ", " give "12, 15".
template <class List, class Id>
std::string JoinIds(const List& list, Id id, std::string_view separator) {
    std::string out;
    for (const auto& item : list) {
        if (!out.empty()) out += separator;
        out += std::to_string(id(item));
    }
    return out;
}

void MaskAll(std::string& text, const std::string& secret) {
    // find() matches an empty string at every position, so without this return an empty session
    // would fill the text with masks.
    if (secret.empty()) return;
    // The search resumes after the inserted mask, never inside it, so a secret made of asterisks
    // cannot loop forever. "s=abc" with secret "abc" becomes "s=***".
    for (size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kSessionMask.size()))
        text.replace(at, secret.size(), kSessionMask);
}

// Called from inside a catch block: logs what was thrown at a callee of the pass.
void LogCallFailure(int actionId, const char* what) {
    std::string line = "----- ERROR: " + std::string(what) + " failed on action " + std::to_string(actionId);
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this would
        // terminate the program. Something that is not a std::exception is logged without a detail
        // text.
        throw;
    } catch (const std::exception& e) {
        line += std::string(": ") + e.what();
    } catch (...) {
    }
    Debug::LogError(line);
}

// A throwing callee is logged and the pass goes on; what it was handed is never handed again.
template <class Fn>
void CallGuarded(int actionId, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        LogCallFailure(actionId, what);
    }
}

// Null when no scene is current, which both loading helpers check for.
BaseScene* CurrentScene() { return GameContext::GetIntance().m_CurrentScene.get(); }

void ShowCurrentSceneLoading() {
    if (BaseScene* scene = CurrentScene()) scene->ShowLoading();
}

void HideCurrentSceneLoading() {
    if (BaseScene* scene = CurrentScene()) scene->HideLoading();
}

}  // namespace

engine::Ref<NetworkController> NetworkController::m_Instance;

NetworkController::NetworkController() : m_TimeoutSeconds(Constants::CONNECTION_TIMEOUT) {}

NetworkController::~NetworkController() = default;

NetworkController* NetworkController::GetInstance() { return m_Instance.get(); }

void NetworkController::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { b.Add<NetworkController>(); });
}

void NetworkController::Awake() {
    // A controller that awakes later takes over as the instance.
    m_Instance = this;
    MSG_ERRROR_SERVICE = "Error occurs while sending service:{0}";
}

void NetworkController::Update() {
    TakeArrived();
    DispatchReceived();
    StartQueuedRequests();
    SendBatch();
}

void NetworkController::OnDisable() { m_Exchanges.clear(); }

// ---- replies that arrived

void NetworkController::TakeArrived() {
    if (m_Exchanges.empty()) return;
    // Finishing only appends to the receive queue: nothing starts an exchange meanwhile.
    std::vector<Exchange> arrived;
    std::erase_if(m_Exchanges, [&arrived](Exchange& e) {
        // An unfinished exchange stays in the list and is asked again next frame.
        if (!e.web->isDone()) return false;
        arrived.push_back(std::move(e));
        return true;
    });
    // The finished exchanges have already left m_Exchanges here, so each reply is handled once.
    for (const Exchange& e : arrived) {
        if (e.batch)
            FinishPut(e);
        else
            FinishGet(e);
    }
}

// ---- handlers

void NetworkController::AddNetworkEventHandler(INetEventHandler* hdl) {
    if (!hdl) return;
    std::lock_guard lock(syncLockReceive);
    // An entry left by an object freed without unregistering must not shadow a new one at its address.
    std::erase_if(m_LstEventHandler, [](const HandlerEntry& e) { return e.tracked && !e.life; });
    for (const HandlerEntry& e : m_LstEventHandler)
        if (e.handler == hdl) return;
    // The interface itself says nothing about lifetime, so the cast looks for a LiveObject behind
    // it. A handler without one is never counted as gone and must be unregistered before it is
    // freed.
    auto* live = dynamic_cast<engine::LiveObject*>(hdl);
    m_LstEventHandler.push_back({hdl, engine::Ref<engine::LiveObject>(live), live != nullptr});
    // Tells DeliverToHandlers that its copy of the list is out of date; every change to the list
    // has to bump this.
    ++m_HandlersVersion;
}

void NetworkController::RemoveNetworkEventHandler(INetEventHandler* hdl) {
    if (!hdl) return;
    std::lock_guard lock(syncLockReceive);
    auto it = std::find_if(m_LstEventHandler.begin(), m_LstEventHandler.end(),
                           [hdl](const HandlerEntry& e) { return e.handler == hdl; });
    if (it == m_LstEventHandler.end()) {
        Debug::LogError("----- ERROR: NetEventHandler not in list");
        return;
    }
    m_LstEventHandler.erase(it);
    ++m_HandlersVersion;
}

// ---- queuing

void NetworkController::SendProtoPackage(int serviceId, const pbdson::Message* protoObject) {
    // The message is serialized here, before the call returns, so the caller may change or free
    // protoObject afterwards.
    pbdson::PbAction action = GenAction(serviceId, protoObject);
    // Stamped when queued, not when sent: a logout between the two makes the action stale, and
    // SendBatch drops it.
    uint64_t session = CurrentSession();
    std::lock_guard lock(syncLockSend);
    m_LstQueuedSendAction.push_back({std::move(action), session});
}

void NetworkController::SendHttpRequest(int serviceId, const std::string& urlServer,
                                        const std::vector<HttpParam>& lstParams) {
    std::string query;
    std::unordered_set<std::string> names;
    for (const HttpParam& p : lstParams) {
        // insert() reports false for a name already seen, so the later value is skipped.
        // Parameters a=1, a=2, b=3 give "a=1&b=3".
        if (!names.insert(p.m_Param).second) continue;
        if (!query.empty()) query += '&';
        query += p.GetParam();
    }
    std::string url = query.empty() ? urlServer : urlServer + "?" + query;
    uint64_t session = CurrentSession();
    std::lock_guard lock(syncLockSend);
    m_LstQueuedHttpRequest.push_back({HttpRequestData(serviceId, std::move(url)), session});
}

void NetworkController::QueueReceivedAction(pbdson::PbAction action, ReplyLink link, std::string url) {
    // Server 0 ties the action to the session only: it outlives a change of game server but not a
    // logout.
    AppendReceived(std::move(action), SessionTag{CurrentSession(), 0}, link, std::move(url));
}

void NetworkController::AppendReceived(pbdson::PbAction action, const SessionTag& tag, ReplyLink link,
                                       std::string url) {
    std::lock_guard lock(syncLockReceive);
    m_LstQueuedReceiveAction.push_back({std::move(action), tag, link, std::move(url)});
}

// ---- web-service GETs

void NetworkController::StartQueuedRequests() {
    std::lock_guard lock(syncLockSend);
    if (m_LstQueuedHttpRequest.empty()) return;
    std::vector<QueuedRequest> queued;
    // The swap leaves the member queue empty, so no request can be started twice.
    queued.swap(m_LstQueuedHttpRequest);
    const uint64_t session = CurrentSession();
    for (QueuedRequest& q : queued) {
        const std::string id = std::to_string(q.request.m_ServiceId);
        // The session generation moved on between queuing and this frame, so the request must not
        // go out under the new session.
        if (q.session != session) {
            Debug::LogWarning("---- Drop request of an earlier session: " + id);
            continue;
        }
        ShowCurrentSceneLoading();
        // Made before the request is moved into the exchange below, which leaves q.request without
        // a usable URL.
        std::string logged = LoggedText(engine::LoggedUrl(q.request.m_UrlRequest));
        auto web = engine::WebRequest::Get(q.request.m_UrlRequest);
        web->timeoutSeconds = m_TimeoutSeconds;
        web->SetHeader("gsession", GameContext::GetIntance().m_Session);
        web->Send();
        m_Exchanges.push_back({std::move(web), SessionTag{session, 0}, false, std::move(q.request), {}});
        Debug::Log("▲ Request action = " + id + " - " + logged);
    }
}

void NetworkController::FinishGet(const Exchange& exchange) {
    const engine::WebRequest& web = *exchange.web;
    const HttpRequestData& request = exchange.request;
    // Comes before the checks below, whose early returns would otherwise leave the loading on
    // screen.
    HideCurrentSceneLoading();
    const std::string id = std::to_string(request.m_ServiceId);
    if (!IsCurrent(exchange.tag)) {
        Debug::LogWarning("---- Drop reply of an earlier session: " + id);
        return;
    }
    if (web.IsTransportFailure()) {
        ShowFailureToast(id);
        Debug::LogError("--- Error: " + LoggedText(web.error()));
        // Handlers learn of the failure through the ordinary dispatch.
        AppendReceived(GenNetworkErrorPbAction(request.m_ServiceId), exchange.tag, ReplyLink::WebService,
                       request.m_UrlRequest);
        return;
    }
    pbdson::PbAction reply;
    reply.set_actionId(request.m_ServiceId);
    // The body is passed on as raw bytes. Unlike a batch reply it is not decoded as ResponseData
    // here, so its format is a matter for the handler.
    reply.set_data(web.body());
    AppendReceived(std::move(reply), exchange.tag, ReplyLink::WebService, request.m_UrlRequest);
    Debug::Log("▼ Response action= " + id);
}

// ---- the game batch

void NetworkController::SendBatch() {
    std::lock_guard lock(syncLockSend);
    if (m_LstQueuedSendAction.empty()) return;
    std::vector<QueuedAction> queued;
    queued.swap(m_LstQueuedSendAction);
    if (m_UrlGameServer.empty()) {
        // Only a login picks the game server: nothing goes to an address of our own choosing.
        Debug::LogError("---- No game server chosen yet, actions not sent: " +
                        JoinIds(
                            queued, [](const QueuedAction& q) { return q.action.actionId(); }, ", "));
        return;
    }

    GameContext& context = GameContext::GetIntance();
    const uint64_t session = CurrentSession();
    pbdson::RequestData request;
    request.set_session(context.m_Session);
    std::vector<int> stale;
    // Sorts the queue by session: current actions move into the batch in the order they were
    // queued, and of the others only the ids are kept for the log.
    for (QueuedAction& q : queued) {
        if (q.session == session)
            request.actions().push_back(std::move(q.action));
        else
            stale.push_back(q.action.actionId());
    }
    if (!stale.empty())
        Debug::LogWarning("---- Drop actions of an earlier session: " +
                          JoinIds(
                              stale, [](int id) { return id; }, ", "));
    // With only stale actions queued, nothing is sent and no loading is shown.
    if (request.actions().empty()) return;

    auto actionId = [](const pbdson::PbAction& a) { return a.actionId(); };
    // Background refreshes (red dots, reward updates) must not block the screen.
    auto quiet =
        std::find_if(request.actions().begin(), request.actions().end(), [](const pbdson::PbAction& a) {
            return a.actionId() == DataSender::NOTIFY_GAME || a.actionId() == DataSender::UPDATE_BONUS;
        });
    // One quiet action makes the whole batch quiet, even when other actions travel with it.
    if (quiet != request.actions().end())
        Debug::LogError("--------- IGNORE LOADING for sv " + std::to_string(quiet->actionId()));
    else
        ShowCurrentSceneLoading();

    std::string target = m_UrlGameServer;
    // Only with the test switch on: a draw above 50 diverts the batch to an address that does not
    // answer, which exercises the time-out path.
    if (Constants::TEST_TIME_OUT && engine::Random::Range(0, 100) > 50) {
        Debug::LogError("---- TEST TIME OUT WITH THIS REQUEST ----");
        target = kTimeOutTestServer;
    }
    Debug::Log("▲ Request action = " + JoinIds(request.actions(), actionId, ", "));
    // Actions 12 and 15 of user 7 go to "{server}/i/12_15/7".
    std::string url = target + "/i/" + engine::EscapeURL(JoinIds(request.actions(), actionId, "_")) + "/" +
                      std::to_string(context.m_UserId);
    Debug::Log("----------------- SEND REQUEST:" + LoggedText(engine::LoggedUrl(url)));
    auto web = engine::WebRequest::Put(std::move(url), Selialize(request));
    web->timeoutSeconds = m_TimeoutSeconds;
    web->SetHeader("gsession", context.m_Session);
    web->Send();
    // The ids are stored as text because the request they come from ends with this method, while
    // the reply still needs them for its log and toast. The server number lets IsCurrent drop the
    // reply after a server change.
    m_Exchanges.push_back({std::move(web),
                           SessionTag{session, CurrentServer()},
                           true,
                           {},
                           JoinIds(request.actions(), actionId, ", ")});
}

void NetworkController::FinishPut(const Exchange& exchange) {
    const engine::WebRequest& web = *exchange.web;
    const std::string& ids = exchange.ids;
    const SessionTag& tag = exchange.tag;
    HideCurrentSceneLoading();
    // Checked before the transport result, so a failure left over from an earlier session shows no
    // toast.
    if (!IsCurrent(tag)) {
        Debug::LogWarning("---- Drop reply of an earlier session: " + ids);
        return;
    }
    if (web.IsTransportFailure()) {
        ShowFailureToast(ids);
        Debug::LogError("--- Error: " + LoggedText(web.error()));
        return;
    }
    // The status is not looked at: any reply that arrived is decoded.
    std::string error;
    auto response = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ResponseData>(web.body(), &error);
    if (!response) {
        // Ends as an empty reply does, so the screen that asked can be used again.
        Debug::LogError("---- Can not decode the reply to " + ids + ": " + error);
        ShowFailureToast(ids);
        return;
    }
    if (response->aAction().empty()) {
        Debug::LogError("---- Received no PbAction");
        ShowFailureToast(ids);
        return;
    }
    // Held across the loop so the actions of one reply stay together in the queue. AppendReceived
    // locks the same mutex again, which works only because it is recursive.
    std::lock_guard lock(syncLockReceive);
    Debug::Log("---------- Count service return: " + std::to_string(response->aAction().size()));
    for (pbdson::PbAction& action : response->aAction()) {
        Debug::Log("▼ Response action= " + std::to_string(action.actionId()));
        AppendReceived(std::move(action), tag, ReplyLink::GameServer);
    }
}

// ---- dispatch

void NetworkController::DispatchReceived() {
    std::lock_guard lock(syncLockReceive);
    if (m_LstQueuedReceiveAction.empty()) return;
    // Taken whole: what arrives during the pass waits for the next one, and a failing handler cannot
    // make an action go out twice.
    m_Dispatching.swap(m_LstQueuedReceiveAction);
    for (ReceivedAction& received : m_Dispatching) {
        const int id = received.action.actionId();
        // Checked per action: a handler may log out halfway through the pass.
        if (!IsCurrent(received.tag)) {
            Debug::LogWarning("---- Drop reply of an earlier session: " + std::to_string(id));
            continue;
        }
        // Handlers take bytes of their own: the payload is copied into one buffer that every action of the
        // pass reuses.
        const engine::Bytes* data = nullptr;
        // Without a payload the handlers get null, which is distinct from a pointer to an empty
        // buffer.
        if (const auto& payload = received.action.data()) {
            // Overwrites the bytes of the previous action, so a handler must not keep the pointer
            // after its call returns.
            m_DispatchBytes.assign(payload->begin(), payload->end());
            data = &m_DispatchBytes;
        }
        // Link and URL are set before the first callee runs, so CurrentReplyLink and
        // CurrentReplyUrl describe this action during all the calls below.
        m_CurrentLink = received.link;
        m_CurrentUrl = received.url;
        CallGuarded(id, "PreProcessKEvent", [&] { PreProcessKEvent(id, data); });
        if (id >= kPackageEventFirst && id <= kPackageEventLast)
            CallGuarded(id, "ProcessPackageEvent", [&] { ProcessPackageEvent(id, data); });
        DeliverToHandlers(id, data);
    }
    // Restores what both accessors report outside a pass.
    m_CurrentLink = ReplyLink::GameServer;
    m_CurrentUrl.clear();
    m_Dispatching.clear();
    // A large payload's buffer is not kept for the passes after it.
    if (m_DispatchBytes.capacity() > kKeptDispatchBytes) engine::Bytes().swap(m_DispatchBytes);
}

void NetworkController::DeliverToHandlers(int actionId, const engine::Bytes* data) {
    // Copies the list only when it changed. m_TempVersion starts at the largest value and
    // m_HandlersVersion at 0, so the first action always copies.
    if (m_TempVersion != m_HandlersVersion) {
        m_LstTempEventHandler = m_LstEventHandler;
        m_TempVersion = m_HandlersVersion;
    }
    // By index and reference: the copy does not change during one action. One guard for the whole
    // pass rather than one per call: a handler that throws is logged and the pass resumes after it.
    for (size_t i = 0; i < m_LstTempEventHandler.size();) {
        try {
            for (; i < m_LstTempEventHandler.size(); ++i) {
                const HandlerEntry& entry = m_LstTempEventHandler[i];
                // Asked right before each call, so a component destroyed by an earlier handler of
                // this same action is skipped.
                if (entry.handler && !entry.gone()) entry.handler->ProcessKEvent(actionId, data);
            }
        } catch (...) {
            LogCallFailure(actionId, "ProcessKEvent");
            // Steps past the handler that threw; without it the outer loop would call that one
            // again forever. If the second of three throws, i goes from 1 to 2 and the third still
            // runs.
            ++i;
        }
    }
}

// ---- records and codec

engine::Bytes NetworkController::Selialize(const pbdson::Message& data) {
    std::string error;
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(data, &error);
    if (!bytes) {
        Debug::LogError("---- Can not serialize: " + error);
        return {};
    }
    // The explicit move is needed: *bytes is a value inside the optional, which a plain return
    // would copy.
    return std::move(*bytes);
}

pbdson::PbAction NetworkController::GenAction(int serviceId, const pbdson::Message* data) {
    pbdson::PbAction action;
    action.set_actionId(serviceId);
    // Null data leaves the payload unset instead of setting an empty one.
    if (data) action.set_data(Selialize(*data));
    return action;
}

pbdson::PbAction NetworkController::GenNetworkErrorPbAction(int serviceId) {
    // Unsigned, so the shifts below work on the plain bit pattern. Service 8000 is 0x1F40 and
    // gives the bytes 40 1F 00 00.
    auto v = static_cast<uint32_t>(serviceId);
    pbdson::PbAction action;
    action.set_actionId(DataSender::SERVICE_ERRROR_NETWORK);
    action.set_data(engine::Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                  static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)});
    return action;
}

std::unique_ptr<pbdson::Message> NetworkController::ParsePb(std::string_view typeName,
                                                            const engine::Bytes* data) {
    if (!data) return nullptr;
    // For callers that know the type only as text. A negative key means that no message has this
    // name.
    int32_t key = pbdson::PbMethodSerializer::KeyOfName(typeName);
    if (key < 0) {
        LogParseFailure(typeName, "not a message type");
        return nullptr;
    }
    std::string error;
    auto message = pbdson::PbMethodSerializer::DeserializeBytes(key, *data, &error);
    if (!message) LogParseFailure(typeName, error);
    return message;
}

void NetworkController::LogParseFailure(std::string_view typeName, const std::string& error) {
    Debug::LogError("---- ParsePb " + std::string(typeName) + ": " + error);
}

// ---- sessions, toasts, log texts

uint64_t NetworkController::CurrentSession() const { return GameContext::GetIntance().m_SessionGeneration; }

uint64_t NetworkController::CurrentServer() {
    // A change of URL is noticed here, when someone asks, not when the login assigns it. The
    // number starts at 1 and only grows, so 0 stays free for tags without a server; the first
    // address seen gives 2.
    if (m_UrlGameServer != m_SeenGameServer) {
        m_SeenGameServer = m_UrlGameServer;
        ++m_ServerEpoch;
    }
    return m_ServerEpoch;
}

bool NetworkController::IsCurrent(const SessionTag& tag) {
    if (tag.session != CurrentSession()) return false;
    // Web-service tags carry 0 and pass on the session alone; batch tags must also match the
    // server in use.
    return tag.server == 0 || tag.server == CurrentServer();
}

void NetworkController::ShowFailureToast(const std::string& what) const {
    std::string text;
    try {
        // The pattern is a public field and not a compile-time constant, hence fmt::runtime.
        // Service 8000 gives "Error occurs while sending service:8000"; a malformed pattern throws
        // and is shown as it stands.
        text = fmt::format(fmt::runtime(MSG_ERRROR_SERVICE), what);
    } catch (const std::exception&) {
        text = MSG_ERRROR_SERVICE;
    }
    Toast::ShowToast(text);
}

std::string NetworkController::LoggedText(std::string_view text) {
    // A query may carry passwords, tokens and checksums: every URL is logged up to its "?", as the
    // request log does (a "?" that ends a sentence is kept).
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool query = text[i] == '?' && i > 0 && text[i - 1] != ' ' && i + 1 < text.size() &&
                           text[i + 1] != ' ' && text[i + 1] != '\n';
        if (!query) {
            out.push_back(text[i]);
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] != ' ' && text[i + 1] != '\n' && text[i + 1] != '"') ++i;
    }
    const std::string& session = GameContext::GetIntance().m_Session;
    MaskAll(out, session);
    // The session can also stand in a URL in its escaped form, which the search for the raw text
    // would miss.
    MaskAll(out, engine::EscapeURL(session));
    return out;
}
