#pragma once
// The link to the servers, one per run, on the persistent object "NetworkController".
//
// Game actions queued during a frame leave together in one PUT of a RequestData batch to
// "{server}/i/{ids}/{userId}"; web-service requests leave as one GET each. Replies become PbAction
// records on the receive queue. Each frame, in this order: take the replies that arrived (the frame's
// HTTP poll), dispatch what was received, start the queued GETs, send the batch. So a request a handler
// queues for a reply leaves in the frame the reply arrived. The dispatch: every action goes to
// PreProcessKEvent, to ProcessPackageEvent when its id is a web-event id (8000-9999), then to every
// registered handler in registration order.
//
// Everything runs on the main thread. The two locks are re-entrant: a handler runs with the receive lock
// held and may register, unregister or queue actions (send lock inside receive lock, never the reverse).
//
// Exchanges belong to the session they were sent under (GameContext::m_SessionGeneration, bumped by
// ClearData) and, for the game server, to the server they went to: what comes back after a logout or a
// server change is dropped with a log line, as are actions still queued from before a logout.
// Logged URLs stop at their query and never show the session.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "net/HttpParam.h"
#include "net/HttpRequestData.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
class INetEventHandler;
namespace engine {
class WebRequest;
}

class NetworkController : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/NetworkController";
    // Where Constants::TEST_TIME_OUT sends some batches: an address that never answers.
    static constexpr const char* kTimeOutTestServer = "http://10.255.255.1:81";
    // Web-event replies, which also get the JSON bookkeeping of ProcessPackageEvent.
    static constexpr int kPackageEventFirst = 8000;
    static constexpr int kPackageEventLast = 9999;

    NetworkController();
    ~NetworkController() override;

    // The controller made last; null before one is made and once it is destroyed.
    static NetworkController* GetInstance();
    // Registers the built-in template at kTemplatePath: one object carrying the controller.
    static void RegisterTemplate();

    // Null is ignored; a handler already registered stays registered once.
    void AddNetworkEventHandler(INetEventHandler* hdl);
    // Null is ignored; one not registered logs "----- ERROR: NetEventHandler not in list".
    void RemoveNetworkEventHandler(INetEventHandler* hdl);

    // Queues action serviceId with the serialized protoObject (none when null) for the next batch.
    void SendProtoPackage(int serviceId, const pbdson::Message* protoObject);
    // Queues a GET of urlServer + "?" + the query of lstParams (the first value of a repeated name
    // wins; no "?" for an empty query); it starts with the next frame.
    void SendHttpRequest(int serviceId, const std::string& urlServer,
                         const std::vector<HttpParam>& lstParams = {});
    // Which link a reply came by: a game-server batch or a web-service request.
    enum class ReplyLink { GameServer, WebService };
    // An action that did not come from an exchange; it is dispatched with the next pass as if it came
    // by the given link.
    void QueueReceivedAction(pbdson::PbAction action, ReplyLink link = ReplyLink::GameServer,
                             std::string url = {});
    // The link of the reply the dispatch pass is handing out (GameServer outside a pass). Game actions and
    // web services share some ids, so a handler that must tell them apart asks here.
    ReplyLink CurrentReplyLink() const { return m_CurrentLink; }
    // The URL a web-service reply answers (empty for game actions and outside a pass), so a handler can
    // tell the reply to its latest request from a late one.
    const std::string& CurrentReplyUrl() const { return m_CurrentUrl; }

    // The message's wire bytes; empty (and an error line) if it cannot be written.
    static engine::Bytes Selialize(const pbdson::Message& data);
    // The record SendProtoPackage queues, without queuing it.
    static pbdson::PbAction GenAction(int serviceId, const pbdson::Message* data);
    // The failed-GET record: SERVICE_ERRROR_NETWORK with the service id as 4 little-endian bytes.
    static pbdson::PbAction GenNetworkErrorPbAction(int serviceId);
    // Decodes data as the message named typeName; null for null data, and null plus an error line when
    // the name is unknown or the bytes do not decode.
    static std::unique_ptr<pbdson::Message> ParsePb(std::string_view typeName, const engine::Bytes* data);
    template <class T>
    static std::unique_ptr<T> ParsePb(const engine::Bytes* data) {
        if (!data) return nullptr;
        return ParsePb<T>(std::span<const uint8_t>(*data));
    }
    // The same for bytes that are there (a payload as the codec read it).
    template <class T>
    static std::unique_ptr<T> ParsePb(std::span<const uint8_t> data) {
        std::string error;
        auto parsed = pbdson::PbMethodSerializer::DeserializeBytes<T>(data, &error);
        if (!parsed) {
            LogParseFailure(pbdson::PbMethodSerializer::TypeName(T::kTypeKey), error);
            return nullptr;
        }
        return std::make_unique<T>(std::move(*parsed));
    }

    // The client-wide pushes and the web-service bookkeeping, run by the dispatch pass before the
    // handlers (virtual so a test can watch the pass).
    virtual void PreProcessKEvent(int eventId, const engine::Bytes* data);
    virtual void ProcessPackageEvent(int action, const engine::Bytes* byte_data);

    void Awake() override;
    void Update() override;
    // Exchanges still out are dropped (their requests aborted), as a destroyed controller drops them.
    void OnDisable() override;

    // Base URL of the game server (no trailing "/"); the login sets it. While it is empty queued game
    // actions are dropped with an error line, never sent.
    std::string m_UrlGameServer;
    // The failure toast, {0} = the ids of the batch or the service id; set when the component is created.
    std::string MSG_ERRROR_SERVICE;
    // The service-error toast of a failed exchange: MSG_ERRROR_SERVICE naming what failed.
    void ShowFailureToast(const std::string& what) const;
    // Time-out of every exchange: Constants::CONNECTION_TIMEOUT (tests shorten it to meet a stalled peer).
    double m_TimeoutSeconds;

private:
    // Which session and game server an exchange belongs to; server 0 = not bound to one (web services).
    struct SessionTag {
        uint64_t session = 0;
        uint64_t server = 0;
    };
    struct QueuedAction {
        pbdson::PbAction action;
        uint64_t session;
    };
    struct QueuedRequest {
        HttpRequestData request;
        uint64_t session;
    };
    struct ReceivedAction {
        pbdson::PbAction action;
        SessionTag tag;
        ReplyLink link = ReplyLink::GameServer;
        std::string url;
    };
    // A handler that is a scene component is skipped once it is destroyed or marked for destruction.
    struct HandlerEntry {
        INetEventHandler* handler = nullptr;
        engine::Ref<engine::LiveObject> life;
        bool tracked = false;
        bool gone() const { return tracked && (!life || life.IsDestroying()); }
    };

    // A request out on the network, in send order.
    struct Exchange {
        std::shared_ptr<engine::WebRequest> web;
        SessionTag tag;
        bool batch = false;
        HttpRequestData request;  // a GET's service and URL
        std::string ids;          // a batch's action ids, for the log and the toast
    };

    void TakeArrived();
    void StartQueuedRequests();
    void SendBatch();
    void DispatchReceived();
    void DeliverToHandlers(int actionId, const engine::Bytes* data);
    void FinishPut(const Exchange& exchange);
    void FinishGet(const Exchange& exchange);

    uint64_t CurrentSession() const;
    uint64_t CurrentServer();
    bool IsCurrent(const SessionTag& tag);
    void AppendReceived(pbdson::PbAction action, const SessionTag& tag, ReplyLink link, std::string url = {});
    static std::string LoggedText(std::string_view text);
    static void LogParseFailure(std::string_view typeName, const std::string& error);

    static engine::Ref<NetworkController> m_Instance;

    std::vector<HandlerEntry> m_LstEventHandler;
    std::vector<QueuedRequest> m_LstQueuedHttpRequest;
    std::vector<QueuedAction> m_LstQueuedSendAction;
    std::vector<ReceivedAction> m_LstQueuedReceiveAction;
    std::vector<Exchange> m_Exchanges;
    std::recursive_mutex syncLockSend;
    std::recursive_mutex syncLockReceive;
    // The handlers an action goes to: a copy of the list as it was when the action's turn came, so
    // changes made by handlers apply from the next action. Recopied only after the list changed.
    std::vector<HandlerEntry> m_LstTempEventHandler;
    uint64_t m_HandlersVersion = 0;
    uint64_t m_TempVersion = ~uint64_t{0};
    std::vector<ReceivedAction> m_Dispatching;  // the pass in progress, taken whole from the queue
    // The payload of the action being handed out, and the size of buffer kept for the next pass.
    engine::Bytes m_DispatchBytes;
    static constexpr size_t kKeptDispatchBytes = size_t{1} << 20;
    ReplyLink m_CurrentLink = ReplyLink::GameServer;
    std::string m_CurrentUrl;

    // m_UrlGameServer as last seen, and a number that changes with it.
    std::string m_SeenGameServer;
    uint64_t m_ServerEpoch = 1;
};
