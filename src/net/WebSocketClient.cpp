// GCC cannot instrument the fences in Asio's handler calls and warns at every one; the hand-overs
// themselves go through Asio's mutexes, which the sanitizer sees.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include "net/WebSocketClient.h"

#include <openssl/x509v3.h>

#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/Worker.h"
#include "net/ThreadDataSend.h"

namespace KvCSCore::Network {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// A silent address must not keep an attempt going for the whole TCP retry time.
constexpr auto kConnectTimeout = std::chrono::seconds(30);
constexpr auto kWaitingLogInterval = std::chrono::milliseconds(2000);

// An IPv6 address is written in brackets where a port may follow.
std::string HostForUrl(const std::string& host) {
    // A colon can only come from an IPv6 literal here, because host and port are kept apart. Names
    // and IPv4 addresses pass unchanged.
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

}  // namespace

// One connection, plain ("ws://") or over TLS ("wss://"). I/O thread only.
class SocketStream {
public:
    // The constructor fixes the alternative for the object's whole life, so a new attempt needs a
    // new SocketStream.
    explicit SocketStream(asio::io_context& ioc) : m_ws(std::in_place_type<PlainStream>, ioc) {}
    SocketStream(asio::io_context& ioc, ssl::context& tls)
        : m_ws(std::in_place_type<SecureStream>, ioc, tls) {}

    // f(the websocket stream), whichever it is.
    template <typename F>
    decltype(auto) Visit(F&& f) {
        // std::visit needs f to compile for both stream types and to return the same type for
        // each, which is why callers pass generic lambdas.
        return std::visit(std::forward<F>(f), m_ws);
    }
    beast::tcp_stream& Tcp() {
        // The explicit reference return type matters: plain auto deduction would drop the
        // reference and try to return the stream by value.
        return Visit([](auto& ws) -> beast::tcp_stream& { return beast::get_lowest_layer(ws); });
    }
    // Null for a plain connection; StartConnect uses that to decide whether a TLS handshake comes
    // before the WebSocket one.
    SecureStream* Secure() { return std::get_if<SecureStream>(&m_ws); }

private:
    std::variant<PlainStream, SecureStream> m_ws;
};

const char* WebSocketStateName(WebSocketState state) {
    switch (state) {
        case WebSocketState::None:
            return "None";
        case WebSocketState::Connecting:
            return "Connecting";
        case WebSocketState::Open:
            return "Open";
        case WebSocketState::CloseSent:
            return "CloseSent";
        case WebSocketState::Closed:
            return "Closed";
        case WebSocketState::Aborted:
            return "Aborted";
    }
    // Reached only by a value outside the enumerators. With no default label in the switch, the
    // compiler can still warn when a new state is not handled.
    return "None";
}

// The connection and its I/O thread. Every operation on the stream runs on that thread; the state
// is read from any thread.
class WebSocketClient::Client {
public:
    using Done = std::function<void(std::string error)>;

    // TLS peers are checked against the system's trust store (OpenSSL's default paths, which
    // SSL_CERT_FILE and SSL_CERT_DIR may point elsewhere) and the host name.
    Client() {
        m_tls.set_default_verify_paths();
        m_tls.set_verify_mode(ssl::verify_peer);
        // The worker's stop token is ignored: run() returns once the context is stopped, and
        // m_work keeps it from returning while there is nothing to do.
        m_io.Start([this](std::stop_token) { m_ioc.run(); });
    }
    // Handlers still pending are dropped with the context, which closes the socket.
    ~Client() {
        // Stop must come before Join. The work guard is still held, so without it run() would not
        // return and the join would wait forever.
        m_ioc.stop();
        m_io.Join();
    }

    WebSocketState State() const { return m_state.load(std::memory_order_acquire); }

    // done runs on the I/O thread: empty error when the connection is open.
    void StartConnect(Uri uri, Done done) {
        // Set before posting, so the caller sees Connecting as soon as this returns, even if the
        // I/O thread has not picked up the request yet.
        m_state.store(WebSocketState::Connecting, std::memory_order_release);
        asio::post(m_ioc, [this, uri = std::move(uri), done = std::move(done)] {
            // Closing cancels what the previous connection still had pending. Those handlers run
            // after m_ws has been replaced, and the comparisons with m_ws in FailAttempt and
            // LoseConnection keep them from touching the new attempt's state.
            if (m_ws) m_ws->Tcp().close();
            auto ws = uri.secure ? std::make_shared<SocketStream>(m_ioc, m_tls)
                                 : std::make_shared<SocketStream>(m_ioc);
            m_ws = ws;
            m_closeStarted = false;
            LogWhileConnecting(ws);
            m_resolver.async_resolve(
                uri.host, uri.port,
                [this, ws, uri, done](beast::error_code ec, tcp::resolver::results_type results) {
                    if (ec) return FailAttempt(ws, ec, done);
                    // The limit starts after name resolution and stays in force through the TCP
                    // connect and the TLS handshake, until Handshake lifts it.
                    ws->Tcp().expires_after(kConnectTimeout);
                    ws->Tcp().async_connect(
                        results, [this, ws, uri, done](beast::error_code ec, const tcp::endpoint&) {
                            if (ec) return FailAttempt(ws, ec, done);
                            if (!ws->Secure()) return Handshake(ws, uri, done);
                            SecureStream& secure = *ws->Secure();
                            // The server name and the expected host have to be set on the TLS
                            // session before its handshake, which sends the one and verifies
                            // against the other. On failure the reason is taken from OpenSSL's
                            // error queue, which is per thread, so it is read right here.
                            if (!CheckPeerAs(secure, uri.host))
                                return FailAttempt(ws,
                                                   beast::error_code(static_cast<int>(::ERR_get_error()),
                                                                     asio::error::get_ssl_category()),
                                                   done);
                            secure.next_layer().async_handshake(ssl::stream_base::client,
                                                                [this, ws, uri, done](beast::error_code ec) {
                                                                    if (ec)
                                                                        return FailHandshake(ws, ec, done);
                                                                    Handshake(ws, uri, done);
                                                                });
                        });
                });
        });
    }

    // Open: the close handshake starts (no status code, no reason) and the state is CloseSent at
    // once. Still connecting: the attempt is abandoned and fails.
    void StartClose() {
        auto expected = WebSocketState::Open;
        // The exchange changes nothing unless the state is Open, so a connection that is already
        // closed, aborted or still connecting keeps its state.
        m_state.compare_exchange_strong(expected, WebSocketState::CloseSent);
        asio::post(m_ioc, [this] {
            if (!m_ws) return;
            auto ws = m_ws;
            auto open = WebSocketState::Open;
            // Tried again because an attempt that was Connecting at the first exchange may have
            // opened before this handler ran. It is then closed properly like any open connection.
            m_state.compare_exchange_strong(open, WebSocketState::CloseSent);
            if (State() == WebSocketState::CloseSent) {
                // A stream may be closed only once, and repeated calls find CloseSent too.
                // StartConnect clears the flag for the next stream.
                if (m_closeStarted) return;
                m_closeStarted = true;
                ws->Visit([this, ws](auto& s) {
                    s.async_close(websocket::close_reason{}, [this, ws](beast::error_code) {
                        // The comparison keeps a late close of a replaced connection from
                        // overwriting the state of its successor.
                        if (ws == m_ws) m_state.store(WebSocketState::Closed, std::memory_order_release);
                    });
                });
            } else if (State() == WebSocketState::Connecting) {
                // Closing the socket makes a pending connect or handshake complete with an error,
                // and FailAttempt then reports the outcome.
                ws->Tcp().close();
            }
        });
    }

    std::shared_ptr<SocketTask<bool>> Send(engine::Bytes bytes) {
        auto task = std::make_shared<SocketTask<bool>>();
        // The bytes sit in a shared pointer because asio::buffer only refers to them; the
        // handler's copy keeps them alive until the write completes.
        asio::post(m_ioc, [this, task, data = std::make_shared<engine::Bytes>(std::move(bytes))] {
            // Checked again on the I/O thread, since the state may have changed after the caller
            // looked. False tells the send worker to put the message back at the front of its
            // queue.
            if (!m_ws || State() != WebSocketState::Open) {
                task->Complete(false);
                return;
            }
            auto ws = m_ws;
            ws->Visit([this, ws, task, data](auto& s) {
                s.text(true);
                // Beast allows one outstanding write per stream, so a caller has to wait for the
                // task before sending again, as the send worker does.
                s.async_write(asio::buffer(*data), [this, ws, task, data](beast::error_code ec, std::size_t) {
                    // The state changes before the task completes, so a worker woken by the
                    // failure already finds the connection not open and does not take the message
                    // again.
                    if (ec) LoseConnection(ws, ec);
                    task->Complete(!ec);
                });
            });
        });
        return task;
    }

    std::shared_ptr<SocketTask<engine::Bytes>> Receive() {
        auto task = std::make_shared<SocketTask<engine::Bytes>>();
        asio::post(m_ioc, [this, task] {
            if (!m_ws || State() != WebSocketState::Open) {
                task->Complete({});
                return;
            }
            // The read's handlers share this object, which keeps the stream, the task and the
            // buffer alive across all partial reads. As with writes, only one read may be
            // outstanding on a stream.
            auto op = std::make_shared<ReadOp>();
            op->ws = m_ws;
            op->task = task;
            ReadChunk(op);
        });
        return task;
    }

private:
    struct ReadOp {
        std::shared_ptr<SocketStream> ws;
        std::shared_ptr<SocketTask<engine::Bytes>> task;
        engine::Bytes message;
        std::array<uint8_t, RECEIVE_CHUNK_SIZE> chunk{};
        size_t filled = 0;
    };

    // A chunk is a full buffer or the end of the message, however the frames arrive.
    void ReadChunk(std::shared_ptr<ReadOp> op) {
        // Reads into the free tail of the chunk. The tail is never empty, because ChunkRead resets
        // filled as soon as the buffer is full.
        auto buffer = asio::buffer(op->chunk.data() + op->filled, op->chunk.size() - op->filled);
        op->ws->Visit([this, op, buffer](auto& s) {
            s.async_read_some(buffer, [this, op](beast::error_code ec, std::size_t received) {
                ChunkRead(op, ec, received);
            });
        });
    }

    void ChunkRead(const std::shared_ptr<ReadOp>& op, beast::error_code ec, std::size_t received) {
        if (ec) {
            LoseConnection(op->ws, ec);
            // Whatever was gathered of an unfinished message is dropped. The empty result looks
            // the same as an empty message, and the receive worker queues neither.
            op->task->Complete({});
            return;
        }
        op->filled += received;
        bool done = op->ws->Visit([](auto& s) { return s.is_message_done(); });
        // A 10000-byte message is appended as 4096, 4096 and 1808 bytes: the first two because the
        // buffer is full, the last because the message is done. Shorter reads in between only
        // raise filled.
        if (done || op->filled == op->chunk.size()) {
            engine::Debug::Log("---- Socket size of Chunk message: " + std::to_string(op->filled));
            op->message.insert(op->message.end(), op->chunk.begin(), op->chunk.begin() + op->filled);
            op->filled = 0;
        }
        if (done) {
            op->task->Complete(std::move(op->message));
        } else {
            ReadChunk(op);
        }
    }

    // The WebSocket handshake over the open (and, for "wss://", secured) connection.
    void Handshake(const std::shared_ptr<SocketStream>& ws, const Uri& uri, const Done& done) {
        ws->Tcp().expires_never();  // the WebSocket stream keeps time from here
        ws->Visit([this, ws, uri, done](auto& s) {
            // Beast's suggested client timeouts take over from the TCP stream's own timer, which
            // was switched off above because the two must not run together.
            s.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            s.async_handshake(HostForUrl(uri.host) + ":" + uri.port, uri.target,
                              [this, ws, done](beast::error_code ec) {
                                  if (ec) return FailAttempt(ws, ec, done);
                                  // FailAttempt makes this check itself; on success it is needed
                                  // here, so that a replaced attempt neither opens the state nor
                                  // reports.
                                  if (ws != m_ws) return;
                                  m_waitingLog.cancel();
                                  auto expected = WebSocketState::Connecting;
                                  // Only Connecting may become Open. The outcome is reported
                                  // either way, and RaiseConnectOutcome looks at the state again
                                  // before choosing a callback.
                                  m_state.compare_exchange_strong(expected, WebSocketState::Open);
                                  done({});
                              });
        });
    }

    void LogWhileConnecting(const std::shared_ptr<SocketStream>& ws) {
        m_waitingLog.expires_after(kWaitingLogInterval);
        m_waitingLog.async_wait([this, ws](beast::error_code ec) {
            // A cancelled timer arrives with an error, and a timer of a replaced attempt no longer
            // matches m_ws. Either ends the chain; otherwise each expiry logs and arms the next,
            // giving a line about every two seconds.
            if (ec || ws != m_ws || State() != WebSocketState::Connecting) return;
            engine::Debug::Log("Waiting to connect...");
            LogWhileConnecting(ws);
        });
    }

    // The certificate must name the host: a DNS name, or an IP literal as an IP address. Only a name
    // goes out as the server name (an address may not), for the peer to choose its certificate.
    static bool CheckPeerAs(SecureStream& secure, const std::string& host) {
        SSL* tls = secure.next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(tls);
        beast::error_code notAddress;
        asio::ip::make_address(host, notAddress);
        // OpenSSL matches addresses and names against different certificate entries, so each needs
        // its own setter. The parameter object belongs to the TLS session and is not freed here.
        if (!notAddress) return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
        return SSL_set_tlsext_host_name(tls, host.c_str()) == 1 &&
               X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0) == 1;
    }

    // A refused certificate says why (an unknown issuer, another host...).
    void FailHandshake(const std::shared_ptr<SocketStream>& ws, beast::error_code ec, const Done& done) {
        // The verification result is kept apart from the handshake error. X509_V_OK means the
        // handshake failed for another reason, and nothing is added to the message.
        const long verify = SSL_get_verify_result(ws->Secure()->next_layer().native_handle());
        FailAttempt(ws, ec, done, verify == X509_V_OK ? "" : X509_verify_cert_error_string(verify));
    }

    void FailAttempt(const std::shared_ptr<SocketStream>& ws, beast::error_code ec, const Done& done,
                     std::string_view why = {}) {
        if (ws != m_ws) return;  // an attempt replaced by a newer one reports nothing
        m_waitingLog.cancel();
        // Stored before done is called, so whoever receives the report already reads Aborted.
        m_state.store(WebSocketState::Aborted, std::memory_order_release);
        done(why.empty() ? ec.message() : ec.message() + ": " + std::string(why));
    }

    void LoseConnection(const std::shared_ptr<SocketStream>& ws, beast::error_code ec) {
        if (ws != m_ws) return;
        // Beast reports error::closed when the close handshake has completed; any other error
        // counts as Aborted. No callback is raised, so the loss shows only in the state.
        m_state.store(ec == websocket::error::closed ? WebSocketState::Closed : WebSocketState::Aborted,
                      std::memory_order_release);
    }

    // Declared first and so destroyed last: the resolver, timer, work guard and stream below all
    // refer to this context.
    asio::io_context m_ioc;
    ssl::context m_tls{ssl::context::tls_client};
    asio::executor_work_guard<asio::io_context::executor_type> m_work = asio::make_work_guard(m_ioc);
    tcp::resolver m_resolver{m_ioc};
    asio::steady_timer m_waitingLog{m_ioc};
    std::shared_ptr<SocketStream> m_ws;  // I/O thread only
    bool m_closeStarted = false;         // I/O thread only
    std::atomic<WebSocketState> m_state{WebSocketState::None};
    engine::Worker m_io{"WebSocketClient"};
};

// The URL is parsed once, and a bad one does not throw: its error is kept and reported by Connect.
// Creating Client already starts the I/O thread.
WebSocketClient::WebSocketClient(const std::string& url, std::chrono::milliseconds sendPacing)
    : SocketClientIO(sendPacing),
      _url(url),
      _uriServer(ParseUri(url)),
      _clientWs(std::make_unique<Client>()) {}

// Goes through the same parser, so the port needs no check here: 70000 is rejected as above 65535,
// and -1 because of its sign.
WebSocketClient::WebSocketClient(const std::string& hostIP, int hostPort,
                                 std::chrono::milliseconds sendPacing)
    : WebSocketClient("ws://" + HostForUrl(hostIP) + ":" + std::to_string(hostPort), sendPacing) {}

WebSocketClient::~WebSocketClient() {
    // The workers call back into this object and reach _clientWs through it, so they must be gone
    // before it is reset.
    EndSendAndReceive();
    _clientWs.reset();
}

WebSocketClient::Uri WebSocketClient::ParseUri(const std::string& url) {
    Uri uri;
    uri.secure = url.rfind("wss://", 0) == 0;
    const std::string scheme = uri.secure ? "wss://" : "ws://";
    if (url.rfind(scheme, 0) != 0) {
        uri.error = "unsupported URL: " + url;
        return uri;
    }
    std::string rest = url.substr(scheme.size());
    // For "host:8080/chat" the slash is at 9: the target becomes "/chat", the authority
    // "host:8080", and below that the host is "host" and the port "8080". Without a slash the
    // whole rest is the authority and the target is "/".
    size_t slash = rest.find('/');
    uri.target = slash == std::string::npos ? "/" : rest.substr(slash);
    std::string authority = rest.substr(0, slash);
    // "[v6 address]", a name or a v4 address; then ":port" or nothing.
    std::string afterHost;
    bool hostOk = true;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        // The brackets are stripped, since the resolver and the certificate check take the bare
        // address; HostForUrl adds them again for the handshake. With no closing bracket the host
        // is the remainder and hostOk ends up false.
        uri.host = authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        beast::error_code notV6;
        asio::ip::make_address_v6(uri.host, notV6);
        hostOk = close != std::string::npos && !notV6;
        if (hostOk) afterHost = authority.substr(close + 1);
    } else {
        const size_t colon = authority.find(':');
        uri.host = authority.substr(0, colon);
        if (colon != std::string::npos) afterHost = authority.substr(colon);
    }
    if (!afterHost.empty() && afterHost[0] != ':') hostOk = false;
    // The default port applies only when nothing follows the host. A lone colon leaves the port
    // empty, which the digit check rejects.
    uri.port = afterHost.empty() ? (uri.secure ? "443" : "80") : afterHost.substr(1);
    bool digits = !uri.port.empty() && uri.port.size() <= 5 &&
                  uri.port.find_first_not_of("0123456789") == std::string::npos;
    // The order protects std::stoi: it runs only on one to five digits, so it can neither throw
    // nor overflow. Port 0 is refused as well.
    if (!hostOk || uri.host.empty() || !digits || std::stoi(uri.port) < 1 || std::stoi(uri.port) > 65535) {
        uri.error = "invalid URL: " + url;
    }
    return uri;
}

void WebSocketClient::Connect() {
    SocketClientIO::Connect();
    auto report = [this, alive = std::weak_ptr<bool>(_alive)](std::string error) {
        // Client calls report on the I/O thread, so the outcome is posted to the main thread. The
        // weak pointer is tested there, when the callback runs, because the client may have been
        // destroyed after the post.
        engine::MainThread::Post([this, alive, error = std::move(error)] {
            if (!alive.expired()) RaiseConnectOutcome(error);
        });
    };
    if (!_uriServer.error.empty()) {
        // A bad URL takes the same posted route as a failed attempt, and no connection is started.
        report(_uriServer.error);
        return;
    }
    _clientWs->StartConnect(_uriServer, report);
}

void WebSocketClient::RaiseConnectOutcome(std::string error) {
    if (!error.empty()) {
        engine::Debug::LogError("-- WebSocketError:" + error);
        if (OnFailToConnect) OnFailToConnect();
        return;
    }
    engine::Debug::Log(std::string("Connect status: ") + WebSocketStateName(State()));
    // The connection may have been lost or closed between the handshake and this call on the main
    // thread; it is then reported as a failure to connect.
    if (IsConnectionOpen()) {
        if (OnConnected) OnConnected();
    } else if (OnFailToConnect) {
        OnFailToConnect();
    }
}

void WebSocketClient::Disconnect() {
    // The workers end first, so neither asks for another send or receive on a connection that is
    // closing.
    EndSendAndReceive();
    _clientWs->StartClose();
}

bool WebSocketClient::IsConnecting() const { return State() == WebSocketState::Connecting; }

bool WebSocketClient::IsConnectionOpen() const { return State() == WebSocketState::Open; }

WebSocketState WebSocketClient::State() const { return _clientWs->State(); }

void WebSocketClient::SendData(engine::Bytes bytes) {
    // Only an early refusal, and the bytes are dropped. Once queued, a message stays queued while
    // the connection is down, because the send worker takes it only when the connection is open.
    if (!IsConnectionOpen()) {
        engine::Debug::LogError("--- WebSocketError: Not connected!!!");
        return;
    }
    _threadSend->QueueSendData(std::move(bytes));
}

std::shared_ptr<SocketTask<bool>> WebSocketClient::AsynSendData(engine::Bytes bytes) {
    return _clientWs->Send(std::move(bytes));
}

std::shared_ptr<SocketTask<engine::Bytes>> WebSocketClient::AsynReceiveData() { return _clientWs->Receive(); }

}  // namespace KvCSCore::Network
