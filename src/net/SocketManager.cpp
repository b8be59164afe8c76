/*
 * Keeps a socket connection alive as a state machine driven by Tick. Connect builds a new
 * transport and enters CONNECTING; the transport's callbacks then lead to CONNECTED or, with
 * m_AutoReconnect, to WAIT_TO_RECONNECT. Tick notices a lost connection, counts down to the next
 * attempt and hands received messages to SocketDataReceivedCb. Without regular Tick calls nothing
 * is received and no reconnect happens.
 */
#include "net/SocketManager.h"

#include <deque>
#include <utility>

#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "net/WebSocketClient.h"

namespace KvCSCore::Network {

namespace {

// Not owned. It follows construction order, and destroying the newest manager leaves null even if
// an older one still exists.
SocketManager* s_latestInstance = nullptr;

// Up to the query: a socket URL may carry a token.
std::string LoggedUrl(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

// Shared by all managers and used in the debug line. Connect raises it before opening, so the
// first connection is number 2.
int SocketManager::_socketID = 1;

const char* SocketStateName(SocketState state) {
    switch (state) {
        case SocketState::NONE:
            return "NONE";
        case SocketState::WAIT_TO_RECONNECT:
            return "WAIT_TO_RECONNECT";
        case SocketState::CONNECTING:
            return "CONNECTING";
        case SocketState::CONNECTED:
            return "CONNECTED";
        case SocketState::DISCONNECTED:
            return "DISCONNECTED";
        case SocketState::CLOSED:
            return "CLOSED";
    }
    return "NONE";
}

SocketManager::SocketManager(SocketOptions options, float waitReconnect, std::chrono::milliseconds sendPacing)
    : _options(std::move(options)), _waitReconnect(waitReconnect), _sendPacing(sendPacing) {
    // A function-local static is initialised once, so the hook is registered by the first manager
    // only. The comma expression exists to give the variable a value.
    static const bool registered = (engine::RegisterShutdownHook([] {
                                        _socketID = 1;
                                        s_latestInstance = nullptr;
                                    }),
                                    true);
    (void)registered;
    s_latestInstance = this;
}

SocketManager::~SocketManager() {
    if (s_latestInstance == this) s_latestInstance = nullptr;
    // The transport's callbacks capture this, so it goes first, while the manager's other members
    // still exist.
    _socketIO.reset();
}

SocketManager* SocketManager::LatestInstance() { return s_latestInstance; }

void SocketManager::Connect() {
    _state = SocketState::CONNECTING;
    ++_socketID;
    engine::Debug::Log("------- Connect to: " + LoggedUrl(_options.m_UrlConnection));
    std::deque<engine::Bytes> unsent;
    if (_socketIO) unsent = _socketIO->TakeUnsentData();
    _socketIO.reset();  // the old connection goes before the new one opens
    _socketIO = std::make_unique<WebSocketClient>(_options.m_UrlConnection, _sendPacing);
    // Unsent messages and callbacks are in place before Connect runs, so the messages carry over
    // to its workers and no result arrives without a listener.
    _socketIO->KeepUnsentData(std::move(unsent));
    _socketIO->OnFailToConnect = [this] { OnSocketFailToConnect(); };
    _socketIO->OnConnected = [this] { OnSocketConnected(); };
    _socketIO->Connect();
}

// The state stays as it is. If it was CONNECTED and the transport then reports closed, Tick treats
// that as a lost connection and may reconnect; Close prevents this by setting CLOSED.
void SocketManager::Disconnect() {
    engine::Debug::Log("----- Disconnect: " + LoggedUrl(_options.m_UrlConnection));
    if (_socketIO) _socketIO->Disconnect();
}

void SocketManager::Close() {
    engine::Debug::Log("----- Close socket");
    if (_socketIO) _socketIO->Disconnect();
    _state = SocketState::CLOSED;
}

void SocketManager::Reconnect() { WaitToReconnect(); }

// Only schedules the attempt. Connect destroys the old transport, so it is left to Tick instead of
// running inside that transport's own failure callback.
void SocketManager::WaitToReconnect() {
    _countWaitReconnect = 0;
    _state = SocketState::WAIT_TO_RECONNECT;
}

// True means the bytes were handed to the transport, not that they have left.
bool SocketManager::SendData(engine::Bytes bytes) {
    if (_state != SocketState::CONNECTED) {
        engine::Debug::LogError("-- SOCKET Error: Socket not open!");
        return false;
    }
    _socketIO->SendData(std::move(bytes));
    return true;
}

void SocketManager::Tick(float deltaTime) {
    if (_options.m_DebugOn) {
        _countTimeDebug += deltaTime;
        if (_countTimeDebug > DURATION_PRINT_DEBUG) {
            _countTimeDebug = 0;
            std::string status = _socketIO ? _socketIO->GetSocketStatus()
                                           : SocketClientIO::FormatSocketStatus(false, false, false);
            engine::Debug::Log(" Game Socket: " + std::to_string(_socketID) +
                               " - state: " + SocketStateName(_state) + " -> " + status);
        }
    }
    // CONNECTED is set only in a callback of _socketIO, so the pointer is valid here. Without
    // m_AutoReconnect the state remains DISCONNECTED.
    if (_state == SocketState::CONNECTED && !_socketIO->IsConnectionOpen()) {
        _state = SocketState::DISCONNECTED;
        _socketIO->EndSendAndReceive();
        OnSocketConnectionLost();
    } else if (_state == SocketState::WAIT_TO_RECONNECT) {
        _countTimePrintReconnect += deltaTime;
        if (_countTimePrintReconnect > DURATION_PRINT_RECONNECT) {
            _countTimePrintReconnect = 0;
            engine::Debug::Log("------ SOCKET: Waiting for reconnect ...");
        }
        _countWaitReconnect += deltaTime;
        // The wait must be exceeded: with 5 seconds and one Tick a second, the sixth Tick
        // connects.
        if (_countWaitReconnect > _waitReconnect) Connect();
    }
    // At most one message per Tick, in whatever state, so messages that arrived before a loss can
    // still be delivered during the wait.
    if (_socketIO) OnSocketDataReceived(_socketIO->TryToGetDataReceived());
}

void SocketManager::OnSocketConnected() {
    // A result that comes after Close finds another state and is ignored, so it can't revive the
    // connection.
    if (_state != SocketState::CONNECTING) return;
    engine::Debug::Log("------ SOCKET: Connect successfully");
    _state = SocketState::CONNECTED;
    // Workers start before the callback, so it can already send.
    _socketIO->BeginSendAndReceive();
    if (SocketConnectedCb) engine::Guarded("SocketConnectedCb", SocketConnectedCb);
}

void SocketManager::OnSocketFailToConnect() {
    if (_state != SocketState::CONNECTING) return;
    engine::Debug::Log("------ SOCKET: Connect failure");
    if (_options.m_AutoReconnect) WaitToReconnect();
}

void SocketManager::OnSocketConnectionLost() {
    engine::Debug::LogError("------ SOCKET: Connection lost");
    if (_options.m_AutoReconnect) WaitToReconnect();
}

void SocketManager::OnSocketDataReceived(const engine::Bytes& segment) {
    if (segment.empty()) return;
    engine::Debug::Log("------ SOCKET: Data received - size: " + std::to_string(segment.size()));
    if (SocketDataReceivedCb) engine::Guarded("SocketDataReceivedCb", [&] { SocketDataReceivedCb(segment); });
}

}  // namespace KvCSCore::Network
