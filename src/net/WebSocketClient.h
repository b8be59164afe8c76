#pragma once
// A WebSocket transport ("ws://host:port/path", or "wss://" over TLS: the peer's certificate must chain
// to the system's trust store and name the host). The connection runs on an I/O thread of its own;
// the connection callbacks come back to the main thread (MainThread::Post), where the connect was
// started, and are dropped when the client is gone by then.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "net/SocketClientIO.h"

namespace KvCSCore::Network {

enum class WebSocketState { None, Connecting, Open, CloseSent, Closed, Aborted };

const char* WebSocketStateName(WebSocketState state);

class WebSocketClient : public SocketClientIO {
public:
    static constexpr size_t RECEIVE_CHUNK_SIZE = 4096;

    explicit WebSocketClient(const std::string& url,
                             std::chrono::milliseconds sendPacing = DURATION_SEND_PACING);
    WebSocketClient(const std::string& hostIP, int hostPort,
                    std::chrono::milliseconds sendPacing = DURATION_SEND_PACING);
    // Stops the workers, drops the connection without a close handshake and joins the I/O thread.
    ~WebSocketClient() override;

    // New workers, then the connect routine; its outcome raises OnConnected or OnFailToConnect.
    void Connect() override;
    // Stops both workers and starts the close handshake without waiting for it; an attempt still
    // connecting is abandoned.
    void Disconnect() override;
    bool IsConnecting() const;
    bool IsConnectionOpen() const override;
    // Queues the bytes on the send worker; refused (and logged) when the connection is not open.
    void SendData(engine::Bytes bytes) override;
    // One complete text message.
    std::shared_ptr<SocketTask<bool>> AsynSendData(engine::Bytes bytes) override;
    // One whole message, read in chunks of RECEIVE_CHUNK_SIZE bytes.
    std::shared_ptr<SocketTask<engine::Bytes>> AsynReceiveData() override;

    WebSocketState State() const;
    const std::string& Url() const { return _url; }

private:
    struct Uri {
        std::string host;
        std::string port;
        std::string target;
        bool secure = false;  // "wss://"
        std::string error;    // why the URL cannot be used; empty when it can
    };
    class Client;

    static Uri ParseUri(const std::string& url);
    void RaiseConnectOutcome(std::string error);

    std::string _url;
    Uri _uriServer;
    std::unique_ptr<Client> _clientWs;
    // Posted callbacks run only while this lives.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace KvCSCore::Network
