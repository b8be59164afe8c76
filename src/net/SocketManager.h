#pragma once
// A persistent socket connection with automatic reconnection. The owner calls every operation on
// the main thread and Tick once per frame; received messages reach SocketDataReceivedCb from Tick,
// one per tick, in arrival order. Nothing of the client creates one yet.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Types.h"
#include "net/SocketClientIO.h"

namespace KvCSCore::Network {

enum class SocketType { WEB_SOCKET = 1 };

struct SocketOptions {
    SocketType m_SocketType = SocketType::WEB_SOCKET;
    bool m_AutoReconnect = true;
    bool m_DebugOn = false;
    std::string m_UrlConnection;
};

enum class SocketState {
    NONE = 0,
    WAIT_TO_RECONNECT = 1,
    CONNECTING = 2,
    CONNECTED = 3,
    DISCONNECTED = 4,
    CLOSED = 5
};

const char* SocketStateName(SocketState state);

class SocketManager {
public:
    static constexpr float DURATION_WAIT_RECONNECT = 10.0f;
    static constexpr float DURATION_PRINT_DEBUG = 5.0f;
    static constexpr float DURATION_PRINT_RECONNECT = 2.0f;

    // waitReconnect and sendPacing are for tests; the defaults are the product's.
    explicit SocketManager(SocketOptions options, float waitReconnect = DURATION_WAIT_RECONNECT,
                           std::chrono::milliseconds sendPacing = SocketClientIO::DURATION_SEND_PACING);
    // Closes the connection and joins its threads.
    ~SocketManager();
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;

    // The most recently constructed manager still alive, or null.
    static SocketManager* LatestInstance();

    SocketState State() const { return _state; }

    // A new transport per attempt; messages the previous one had not sent move over to it.
    void Connect();
    // The state is left as it is: the next Tick notices the connection is gone.
    void Disconnect();
    void Close();
    // Connects again after the reconnect wait, from any state.
    void Reconnect();
    // Refused (false, logged) unless CONNECTED.
    bool SendData(engine::Bytes bytes);
    void Tick(float deltaTime);

    // Connection outcomes; they count only while CONNECTING, so a closed manager stays closed.
    void OnSocketConnected();
    void OnSocketFailToConnect();
    void OnSocketConnectionLost();
    void OnSocketDataReceived(const engine::Bytes& segment);

    std::function<void()> SocketConnectedCb;
    std::function<void(engine::Bytes)> SocketDataReceivedCb;

private:
    void WaitToReconnect();

    std::unique_ptr<SocketClientIO> _socketIO;
    static int _socketID;
    SocketOptions _options;
    SocketState _state = SocketState::NONE;
    float _countTimeDebug = 0;
    float _countWaitReconnect = 0;
    float _countTimePrintReconnect = 0;
    float _waitReconnect;
    std::chrono::milliseconds _sendPacing;
};

}  // namespace KvCSCore::Network
