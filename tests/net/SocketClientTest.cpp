// The socket client: its workers against a hand-driven transport, and the manager against a
// WebSocket echo server on 127.0.0.1.
// GCC cannot instrument the fences in Asio's handler calls and warns at every one; the hand-overs
// themselves go through Asio's mutexes, which the sanitizer sees.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/testing/EngineFixture.h"
#include "net/SocketManager.h"
#include "net/ThreadDataReceive.h"
#include "net/ThreadDataSend.h"
#include "net/WebSocketClient.h"

namespace {

using namespace KvCSCore::Network;
using namespace std::chrono_literals;
using engine::Bytes;
using engine::LogType;

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The transport carries byte vectors while the tests compare text. The two helpers convert byte
// for byte, so an empty text gives empty bytes and the reverse.
Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Waits (in real time, bounded) for something another thread does.
bool Eventually(const std::function<bool()>& pred) {
    // Each round sleeps for at least 1 ms, so a condition that never comes true costs ten seconds
    // or more before the caller sees false.
    for (int i = 0; i < 10000; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(1ms);
    }
    // One last look after the final sleep, so a change made during that sleep still counts.
    return pred();
}

// ---------------------------------------------------------------------------------------------
// A transport whose connection state and replies the test sets.

class FakeTransport : public SocketClientIO {
public:
    explicit FakeTransport(std::chrono::milliseconds pacing = 1ms) : SocketClientIO(pacing) {}
    // The workers call the overrides below from their own threads, so they are ended here, while
    // the overrides and the mutex and queues they use still exist. In the base destructor it would
    // be too late.
    ~FakeTransport() override { EndSendAndReceive(); }

    // Queues without looking at the connection, so tests can fill the queue before anything is
    // open. WebSocketClient refuses in the same situation.
    void SendData(Bytes bytes) override { _threadSend->QueueSendData(std::move(bytes)); }
    bool IsConnectionOpen() const override {
        // Counting the checks lets a test prove that a worker has looked at the closed connection
        // several times, instead of guessing with a sleep.
        ++openChecks;
        return open;
    }
    // The task is already complete when it is returned, so the send worker gets its answer at
    // once. The attempt is recorded before the outcome is chosen: a failed message shows up in
    // m_attempts but not in m_sent.
    std::shared_ptr<SocketTask<bool>> AsynSendData(Bytes bytes) override {
        auto task = std::make_shared<SocketTask<bool>>();
        std::lock_guard lock(m_mutex);
        m_attempts.push_back(ToText(bytes));
        // Counts down the failures still to come. With failSends = 1 the first call fails and
        // leaves 0, and the second call succeeds.
        if (failSends > 0) {
            --failSends;
            task->Complete(false);
        } else {
            m_sent.push_back(ToText(bytes));
            task->Complete(true);
        }
        return task;
    }
    // Scripted messages; after them a receive that never finishes.
    std::shared_ptr<SocketTask<Bytes>> AsynReceiveData() override {
        auto task = std::make_shared<SocketTask<Bytes>>();
        std::lock_guard lock(m_mutex);
        // Counted on entry. A worker that receives one message at a time makes call n + 1 only
        // after dealing with message n, and the tests use this to know what has been queued.
        ++receiveCalls;
        if (!m_script.empty()) {
            task->Complete(std::move(m_script.front()));
            m_script.pop_front();
        }
        return task;
    }

    void Script(std::vector<std::string> messages) {
        // A worker may already be receiving on its own thread, so the script changes only under
        // the lock.
        std::lock_guard lock(m_mutex);
        for (auto& m : messages) m_script.push_back(ToBytes(m));
    }
    std::vector<std::string> Sent() const {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }
    std::vector<std::string> Attempts() const {
        std::lock_guard lock(m_mutex);
        return m_attempts;
    }

    // Written by the test thread and read by the workers while they run, hence atomic. The
    // counters go the other way.
    std::atomic<bool> open{false};
    // Mutable because IsConnectionOpen is const and still has to count.
    mutable std::atomic<int> openChecks{0};
    std::atomic<int> failSends{0};
    std::atomic<int> receiveCalls{0};

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_sent;
    std::vector<std::string> m_attempts;
    std::deque<Bytes> m_script;
};

std::vector<std::string> Texts(std::deque<Bytes> segments) {
    std::vector<std::string> texts;
    for (auto& s : segments) texts.push_back(ToText(s));
    return texts;
}

TEST(SocketWorkerTest, SendWorkerTakesNothingWhileClosedAndSendsOnceOpen) {
    FakeTransport transport;
    // Declared after the transport and so destroyed before it. The worker uses the transport until
    // it stops, so swapping the two declarations would leave it with a dead one.
    ThreadDataSend worker(transport, 1ms);
    worker.QueueSendData({});  // ignored: it would otherwise go first
    worker.QueueSendData(ToBytes("a"));
    worker.ThreadStart();
    EXPECT_TRUE(worker.IsRunning());
    // Five checks with the connection closed give the worker ample chance to take "a" by mistake.
    // The next line shows that it did not even try.
    ASSERT_TRUE(Eventually([&] { return transport.openChecks >= 5; }));
    EXPECT_TRUE(transport.Attempts().empty());

    transport.open = true;
    ASSERT_TRUE(Eventually([&] { return transport.Sent().size() == 1; }));
    worker.ThreadStop();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(transport.Sent(), std::vector<std::string>{"a"});
    // A message that was sent successfully is gone from the queue, so it could not go out again
    // through a later worker.
    EXPECT_TRUE(worker.TakeQueued().empty());
}

TEST(SocketWorkerTest, FailedSendStaysFirstInLine) {
    FakeTransport transport;
    transport.open = true;
    transport.failSends = 1;
    ThreadDataSend worker(transport, 1ms);
    worker.QueueSendData(ToBytes("a"));
    worker.QueueSendData(ToBytes("b"));
    worker.ThreadStart();
    ASSERT_TRUE(Eventually([&] { return transport.Sent().size() == 2; }));
    // The first "a" is the failed attempt and the second its retry. "b" waits until "a" is
    // through, so a failure neither loses a message nor changes the order.
    EXPECT_EQ(transport.Attempts(), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(transport.Sent(), (std::vector<std::string>{"a", "b"}));
}

TEST(SocketWorkerTest, OneMessagePerPacingIntervalAndStopCutsTheWaitShort) {
    FakeTransport transport;
    transport.open = true;
    // With an hour between messages, the second cannot go out during the test. Only "a" is sent,
    // and the worker is then held up before "b".
    ThreadDataSend worker(transport, std::chrono::hours(1));
    worker.QueueSendData(ToBytes("a"));
    worker.QueueSendData(ToBytes("b"));
    worker.ThreadStart();
    ASSERT_TRUE(Eventually([&] { return transport.Sent().size() == 1; }));
    worker.ThreadStop();  // returns though the worker is in its hour-long pause
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(transport.Sent(), std::vector<std::string>{"a"});
    // Stopping does not discard what is still waiting: "b" can be taken out and handed to another
    // worker.
    EXPECT_EQ(Texts(worker.TakeQueued()), std::vector<std::string>{"b"});
}

TEST(SocketWorkerTest, ReceiveWorkerQueuesMessagesInOrderAndSkipsEmptyOnes) {
    FakeTransport transport;
    transport.open = true;
    // Three scripted messages answer receive calls one to three. The empty one uses up a call but
    // must leave nothing in the queue.
    transport.Script({"x", "", "y"});
    ThreadDataReceive worker(transport);
    worker.ThreadStart();
    // The fourth receive never finishes; the three before it are queued by then.
    ASSERT_TRUE(Eventually([&] { return transport.receiveCalls >= 4; }));
    EXPECT_EQ(ToText(worker.TryToGetDataReceived()), "x");
    EXPECT_EQ(ToText(worker.TryToGetDataReceived()), "y");
    // Empty bytes are the answer for "nothing received", so a queued empty message could not be
    // told apart from an empty queue. That is why the worker has to skip such messages.
    EXPECT_TRUE(worker.TryToGetDataReceived().empty());
    worker.ThreadStop();  // abandons the receive in flight
    EXPECT_FALSE(worker.IsRunning());
}

TEST(SocketWorkerTest, ReceiveWorkerWaitsWhileTheConnectionIsNotOpen) {
    FakeTransport transport;
    ThreadDataReceive worker(transport);
    worker.ThreadStart();
    ASSERT_TRUE(Eventually([&] { return transport.openChecks >= 2; }));
    // The worker has looked at the connection at least twice by now and has not started a receive
    // on it.
    EXPECT_EQ(transport.receiveCalls, 0);
    // The message is scripted before the connection opens, so the first receive finds it. The
    // other way round, that receive could find the script empty and never finish.
    transport.Script({"z"});
    transport.open = true;
    // Call one returns "z". Call two starts only after the worker has dealt with it, so "z" can be
    // taken without a further wait.
    ASSERT_TRUE(Eventually([&] { return transport.receiveCalls >= 2; }));
    EXPECT_EQ(ToText(worker.TryToGetDataReceived()), "z");
}

TEST(SocketWorkerTest, NewWorkersTakeOverUnsentMessagesAndStatusShowsRunningFlags) {
    FakeTransport transport;
    EXPECT_EQ(transport.GetSocketStatus(), "isOpen:False - run send:False - run receive:False");
    transport.SendData(ToBytes("a"));
    transport.SendData(ToBytes("b"));
    // Connect replaces the workers while "a" and "b" are still unsent. They must move to the new
    // send worker and stay ahead of "c", which is queued afterwards.
    transport.Connect();  // new workers
    transport.SendData(ToBytes("c"));
    // Kept messages are older than those queued here, so they go to the front: first, a, b, c.
    transport.KeepUnsentData({ToBytes("first")});
    EXPECT_EQ(Texts(transport.TakeUnsentData()), (std::vector<std::string>{"first", "a", "b", "c"}));

    // The queue was emptied just above, so the running send worker has nothing to send while the
    // flags are compared.
    transport.BeginSendAndReceive();
    transport.open = true;
    EXPECT_EQ(transport.GetSocketStatus(), "isOpen:True - run send:True - run receive:True");
    transport.EndSendAndReceive();
    // Ending the workers leaves the connection alone: isOpen still follows the flag the test set.
    EXPECT_EQ(transport.GetSocketStatus(), "isOpen:True - run send:False - run receive:False");
}

// ---------------------------------------------------------------------------------------------
// A WebSocket server on 127.0.0.1 that records and echoes what it gets, and can push and drop.

class EchoServer {
public:
    struct Message {
        int connection;  // 1 for the first accepted connection
        std::string text;
        // The defaulted comparison lets tests compare whole lists of messages, connection number
        // included, in one EXPECT_EQ.
        bool operator==(const Message&) const = default;
    };

    // host: "::1" listens on the IPv6 loopback.
    explicit EchoServer(const std::string& host = "127.0.0.1")
        : m_acceptor(m_ioc, tcp::endpoint(asio::ip::make_address(host), 0)),
          m_urlHost(host.find(':') == std::string::npos ? host : "[" + host + "]") {
        // The endpoint asks for port 0, so the system picks a free one. The real number is known
        // only after binding and is read back here for Url and Port.
        m_port = m_acceptor.local_endpoint().port();
        // The first accept must be pending before the thread starts, because run() returns at once
        // when the context has no work.
        Accept();
        // One thread runs every handler. Sessions and their buffers therefore need no lock; only
        // what the test thread reads is guarded or atomic.
        m_thread = std::thread([this] { m_ioc.run(); });
    }
    ~EchoServer() {
        // stop() makes run() return without waiting for open connections, and the join ensures
        // that no handler still runs when the members are destroyed.
        m_ioc.stop();
        m_thread.join();
    }

    std::string Url() const { return "ws://" + m_urlHost + ":" + std::to_string(m_port) + "/game"; }
    unsigned short Port() const { return m_port; }
    // The Host field of the newest handshake request.
    std::string LastHostField() const {
        std::lock_guard lock(m_mutex);
        return m_lastHostField;
    }
    // Connections whose handshake is done.
    int Connections() const { return m_connections; }
    int CleanCloses() const { return m_cleanCloses; }
    bool LastCloseHadNoCode() const { return m_lastCloseHadNoCode; }
    std::vector<Message> Received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    // Sends each text as a message of its own to the newest connection.
    void Push(std::vector<std::string> texts) {
        // The session list and the sessions belong to the server thread, so the work is posted
        // there and this call returns before anything is written. Without a session the texts are
        // dropped silently.
        asio::post(m_ioc, [this, texts = std::move(texts)] {
            if (m_sessions.empty()) return;
            if (auto session = m_sessions.back().lock()) {
                for (const auto& text : texts) session->Write(text);
            }
        });
    }
    // Closes every connection without a close handshake.
    void DropAll() {
        // Closing the TCP stream directly sends no WebSocket close frame, so the client has to
        // notice the loss by itself. CleanCloses does not count these.
        asio::post(m_ioc, [this] {
            for (auto& weak : m_sessions) {
                if (auto session = weak.lock()) beast::get_lowest_layer(session->ws).close();
            }
        });
    }

private:
    // One connection, kept alive only by its pending operations: each handler holds a shared
    // pointer to it. When an operation fails and starts no other, the last pointer goes and the
    // session is destroyed.
    struct Session : std::enable_shared_from_this<Session> {
        Session(tcp::socket socket, EchoServer& server) : ws(std::move(socket)), server(server) {}

        void Start() {
            // The upgrade request is read separately, before the WebSocket accept, so that its
            // Host field can be recorded. async_accept then answers the request already read.
            http::async_read(ws.next_layer(), buffer, request,
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (ec) return;
                                 {
                                     std::lock_guard lock(self->server.m_mutex);
                                     self->server.m_lastHostField =
                                         std::string(self->request[http::field::host]);
                                 }
                                 self->ws.async_accept(self->request, [self](beast::error_code ec) {
                                     if (ec) return;
                                     // Numbered once the handshake is done and before the first
                                     // read, so every recorded message carries a valid number. The
                                     // first gets 1.
                                     self->connection = ++self->server.m_connections;
                                     self->Read();
                                 });
                             });
        }
        void Read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec == websocket::error::closed) {
                    // Stored before the counter goes up. A test that waits for CleanCloses and
                    // then reads the flag therefore sees the value that belongs to that close.
                    self->server.m_lastCloseHadNoCode = self->ws.reason().code == websocket::close_code::none;
                    ++self->server.m_cleanCloses;
                }
                if (ec) return;
                std::string text = beast::buffers_to_string(self->buffer.data());
                // async_read appends to the buffer, so the message is removed once copied.
                // Otherwise the next text would start with this one.
                self->buffer.consume(self->buffer.size());
                {
                    // Recorded before the echo is written, so a test that has received its echo
                    // can check Received() without waiting.
                    std::lock_guard lock(self->server.m_mutex);
                    self->server.m_received.push_back({self->connection, text});
                }
                self->Write(std::move(text));
                self->Read();
            });
        }
        // A stream allows one async_write at a time, so texts queue in out and only the first
        // starts a write. For three pushed texts, the first finds size 1 and starts; the others
        // find 2 and 3 and are sent from the completion handler.
        void Write(std::string text) {
            out.push_back(std::move(text));
            if (out.size() == 1) WriteNext();
        }
        void WriteNext() {
            ws.text(true);
            // The buffer only points at the string, which must stay in place until the write
            // completes. Adding to the end of a deque does not move its elements, and the front is
            // removed only in the handler.
            ws.async_write(asio::buffer(out.front()),
                           [self = shared_from_this()](beast::error_code ec, std::size_t) {
                               self->out.pop_front();
                               if (!ec && !self->out.empty()) self->WriteNext();
                           });
        }

        websocket::stream<beast::tcp_stream> ws;
        EchoServer& server;
        beast::flat_buffer buffer;
        http::request<http::empty_body> request;
        std::deque<std::string> out;
        int connection = 0;
    };

    void Accept() {
        m_acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            // Known from the TCP accept on, so a drop also reaches a handshake still finishing.
            auto session = std::make_shared<Session>(std::move(socket), *this);
            // Held weakly, so the list does not keep finished sessions alive. Push and DropAll
            // skip those that have gone.
            m_sessions.push_back(session);
            session->Start();
            // Each accept takes one connection, so it is started again for the next. Reconnection
            // tests depend on this.
            Accept();
        });
    }

    // Declared first because the acceptor is built on it, and destroyed last for the same reason.
    asio::io_context m_ioc;
    tcp::acceptor m_acceptor;
    std::string m_urlHost;
    unsigned short m_port = 0;
    std::vector<std::weak_ptr<Session>> m_sessions;  // server thread only
    std::atomic<int> m_connections{0};
    std::atomic<int> m_cleanCloses{0};
    std::atomic<bool> m_lastCloseHadNoCode{false};
    mutable std::mutex m_mutex;
    std::vector<Message> m_received;
    std::string m_lastHostField;
    std::thread m_thread;
};

// A loopback address where nothing listens.
std::string ClosedPortUrl() {
    asio::io_context ioc;
    // The probe takes a free port from the system and gives it up on return, so a connection
    // attempt to that port finds no listener.
    tcp::acceptor probe(ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return "ws://127.0.0.1:" + std::to_string(probe.local_endpoint().port());
}

class SocketClientTest : public engine::testing::EngineFixture {
protected:
    // A tick is 1/64 s: three make 0.047 s, which is short of the wait, and four make 0.0625 s,
    // which is past it.
    static constexpr float kWait = 0.05f;  // reconnect wait: four ticks

    void SetUp() override {
        EngineFixture::SetUp();
        // Lines an earlier test's threads logged in this process are not this test's.
        engine::Debug::DeliverPending();
        log.Clear();
    }

    std::unique_ptr<SocketManager> Make(std::string url, bool autoReconnect = true, bool debug = false,
                                        float wait = kWait, std::chrono::milliseconds pacing = 5ms) {
        SocketOptions options;
        options.m_UrlConnection = std::move(url);
        options.m_AutoReconnect = autoReconnect;
        options.m_DebugOn = debug;
        auto manager = std::make_unique<SocketManager>(options, wait, pacing);
        // The callbacks change plain fixture members without a lock, so they have to run on the
        // test thread. They also capture the fixture, which outlives the managers since these are
        // locals of the tests.
        manager->SocketConnectedCb = [this] { ++connected; };
        manager->SocketDataReceivedCb = [this](Bytes bytes) { received.push_back(std::move(bytes)); };
        return manager;
    }
    // One frame and one tick.
    void Step(SocketManager& manager) {
        RunFrames(1);
        manager.Tick(kFrame);
        // The state is noted once per step, after the tick, so DistinctStates sees just what is
        // left at the end of a step.
        states.push_back(manager.State());
    }
    // Frame-and-tick steps (with a pause for loopback I/O) until pred holds; false when they ran out.
    bool StepUntil(SocketManager& manager, const std::function<bool()>& pred) {
        for (int i = 0; i < 10000; ++i) {
            // Checked before stepping, so a condition that already holds costs no tick.
            if (pred()) return true;
            Step(manager);
            std::this_thread::sleep_for(1ms);
        }
        return pred();
    }
    bool Connect(SocketManager& manager) {
        manager.Connect();
        return StepUntil(manager, [&] { return manager.State() == SocketState::CONNECTED; });
    }
    // Frames only, until pred holds.
    bool FramesUntil(const std::function<bool()>& pred) {
        // No Tick here, so the manager neither moves on nor hands out messages, while log lines
        // and client callbacks still arrive with the frames.
        return Eventually([&] {
            RunFrames(1);
            return pred();
        });
    }
    size_t LinesWith(std::string_view text) const {
        size_t n = 0;
        // Adds 1 for each line that contains the text, however often it occurs within the line.
        for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    std::vector<SocketState> DistinctStates() const {
        std::vector<SocketState> distinct;
        for (auto s : states) {
            // Only runs of the same state are merged. A state that comes back later is listed
            // again, as CONNECTED is after a reconnection.
            if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
        }
        return distinct;
    }

    EchoServer server;
    int connected = 0;
    std::vector<Bytes> received;
    std::vector<SocketState> states;
};

TEST_F(SocketClientTest, ConnectsSendsAndReceives) {
    auto manager = Make(server.Url());
    EXPECT_EQ(manager->State(), SocketState::NONE);
    manager->Connect();
    // The state changes within Connect itself, before any frame or tick.
    EXPECT_EQ(manager->State(), SocketState::CONNECTING);
    ASSERT_TRUE(StepUntil(*manager, [&] { return manager->State() == SocketState::CONNECTED; }));
    EXPECT_EQ(connected, 1);

    EXPECT_TRUE(manager->SendData(ToBytes("hello")));
    ASSERT_TRUE(StepUntil(*manager, [&] { return received.size() == 1; }));
    EXPECT_EQ(ToText(received[0]), "hello");
    EXPECT_EQ(server.Received(), (std::vector<EchoServer::Message>{{1, "hello"}}));
    EXPECT_EQ(server.LastHostField(), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Connect to: " + server.Url()));
    EXPECT_TRUE(log.Contains(LogType::Info, "Connect status: Open"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------ SOCKET: Connect successfully"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------ SOCKET: Data received - size: 5"));
}

// The brackets of an IPv6 address are no part of the address connected to; the Host field keeps them.
TEST_F(SocketClientTest, ConnectsToABracketedIpv6Address) {
    std::unique_ptr<EchoServer> v6;
    // Binding throws on a machine without an IPv6 loopback. That says nothing about the client, so
    // the test is skipped instead of failing.
    try {
        v6 = std::make_unique<EchoServer>("::1");
    } catch (const boost::system::system_error& e) {
        GTEST_SKIP() << "no IPv6 loopback: " << e.what();
    }
    auto manager = Make(v6->Url());
    ASSERT_TRUE(Connect(*manager));
    EXPECT_TRUE(manager->SendData(ToBytes("six")));
    ASSERT_TRUE(StepUntil(*manager, [&] { return received.size() == 1; }));
    EXPECT_EQ(ToText(received[0]), "six");
    EXPECT_EQ(v6->LastHostField(), "[::1]:" + std::to_string(v6->Port()));
    EXPECT_FALSE(log.Contains(LogType::Error, "WebSocketError"));
}

TEST_F(SocketClientTest, TheLogShowsTheUrlWithoutItsQuery) {
    auto manager = Make(server.Url() + "?token=s3cret&user=42");
    ASSERT_TRUE(Connect(*manager));
    manager->Disconnect();
    // Lines from the I/O thread reach the log with a frame. Without it, a line showing the query
    // could arrive after the checks that it is absent.
    RunFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Connect to: " + server.Url()));
    EXPECT_TRUE(log.Contains(LogType::Info, "----- Disconnect: " + server.Url()));
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_FALSE(log.Contains("token="));
}

TEST_F(SocketClientTest, LongMessageArrivesWholeAcrossChunks) {
    auto manager = Make(server.Url());
    ASSERT_TRUE(Connect(*manager));
    std::string text;
    // The alphabet repeats every 26 characters, which does not divide the 4096-byte chunk: the
    // second chunk begins with 'o' (4096 % 26 = 14). Swapped or lost chunks would therefore change
    // the text.
    for (int i = 0; i < 6000; ++i) text += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(manager->SendData(ToBytes(text)));
    ASSERT_TRUE(StepUntil(*manager, [&] { return received.size() == 1; }));
    RunFrames(1);  // the I/O thread's log lines
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(ToText(received[0]), text);
    EXPECT_EQ(LinesWith("---- Socket size of Chunk message: "), 2u);
    EXPECT_TRUE(log.Contains(LogType::Info, "---- Socket size of Chunk message: 4096"));
    EXPECT_TRUE(log.Contains(LogType::Info, "---- Socket size of Chunk message: 1904"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------ SOCKET: Data received - size: 6000"));
}

TEST_F(SocketClientTest, MessagesReceivedTogetherReachTheCallerOnePerTickInOrder) {
    auto manager = Make(server.Url());
    ASSERT_TRUE(Connect(*manager));
    // The client can be connected before the server's accept handler has run. Push writes to the
    // session, so its handshake must be finished on the server side too.
    ASSERT_TRUE(Eventually([&] { return server.Connections() == 1; }));
    server.Push({"one", "two", "three"});
    // Waiting with frames only lets all three messages pile up before the first tick can hand one
    // out.
    ASSERT_TRUE(FramesUntil([&] { return LinesWith("---- Socket size of Chunk message: ") == 3; }));

    std::vector<size_t> perTick;
    ASSERT_TRUE(StepUntil(*manager, [&] {
        // The condition runs once before each step, so neighbouring samples are one tick apart and
        // may differ by at most 1.
        perTick.push_back(received.size());
        return received.size() == 3;
    }));
    for (size_t i = 1; i < perTick.size(); ++i) EXPECT_LE(perTick[i] - perTick[i - 1], 1u);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(ToText(received[0]), "one");
    EXPECT_EQ(ToText(received[1]), "two");
    EXPECT_EQ(ToText(received[2]), "three");
}

TEST_F(SocketClientTest, SendDataIsRefusedUnlessConnectedAndNothingIsQueued) {
    struct Case {
        const char* name;
        std::function<void(SocketManager&)> reach;
        SocketState state;
    };
    const Case cases[] = {
        {"fresh", [](SocketManager&) {}, SocketState::NONE},
        {"connecting", [](SocketManager& m) { m.Connect(); }, SocketState::CONNECTING},
        {"waiting to reconnect", [](SocketManager& m) { m.Reconnect(); }, SocketState::WAIT_TO_RECONNECT},
        {"closed", [](SocketManager& m) { m.Close(); }, SocketState::CLOSED},
    };
    int connections = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must produce its own error line; one left from the case before would satisfy
        // the check.
        log.Clear();
        auto manager = Make(server.Url());
        c.reach(*manager);
        ASSERT_EQ(manager->State(), c.state);
        EXPECT_FALSE(manager->SendData(ToBytes("refused")));
        EXPECT_TRUE(log.Contains(LogType::Error, "-- SOCKET Error: Socket not open!"));

        ASSERT_TRUE(Connect(*manager));
        ++connections;
        ASSERT_TRUE(manager->SendData(ToBytes("probe")));
        // The server is shared by all cases and gets one probe from each, so its list grows by one
        // per round. A queued "refused" would go out first and be the last entry when this count
        // is reached.
        ASSERT_TRUE(Eventually([&] { return server.Received().size() == static_cast<size_t>(connections); }));
        EXPECT_EQ(server.Received().back().text, "probe");  // nothing went before it
    }
}

TEST_F(SocketClientTest, DroppedConnectionIsNoticedAtATickAndReconnectsAfterTheWait) {
    auto manager = Make(server.Url());
    ASSERT_TRUE(Connect(*manager));
    states = {manager->State()};
    server.DropAll();
    // Both conditions are needed. The manager still says CONNECTED until it notices the drop, and
    // the server may count the second connection before the manager has handled it.
    ASSERT_TRUE(StepUntil(
        *manager, [&] { return server.Connections() == 2 && manager->State() == SocketState::CONNECTED; }));
    EXPECT_EQ(DistinctStates(),
              (std::vector<SocketState>{SocketState::CONNECTED, SocketState::WAIT_TO_RECONNECT,
                                        SocketState::CONNECTING, SocketState::CONNECTED}));
    EXPECT_TRUE(log.Contains(LogType::Error, "------ SOCKET: Connection lost"));
    EXPECT_EQ(LinesWith("------- Connect to: "), 2u);
    EXPECT_EQ(connected, 2);

    ASSERT_TRUE(manager->SendData(ToBytes("again")));
    ASSERT_TRUE(StepUntil(*manager, [&] { return received.size() == 1; }));
    EXPECT_EQ(server.Received(), (std::vector<EchoServer::Message>{{2, "again"}}));
}

// What the manager does across a reconnection, step by step on two transports.
TEST_F(SocketClientTest, MessageLeftQueuedWhileDisconnectedIsSentOnTheNextConnection) {
    WebSocketClient first(server.Url(), 1ms);
    bool firstOpen = false;
    first.OnConnected = [&] { firstOpen = true; };
    first.Connect();
    ASSERT_TRUE(FramesUntil([&] { return firstOpen; }));
    // Accepted because the connection is open, and it stays in the queue because
    // BeginSendAndReceive has not been called.
    first.SendData(ToBytes("late"));  // queued; the workers are not running yet
    server.DropAll();
    auto pendingRead = first.AsynReceiveData();  // a read in flight notices the drop
    ASSERT_TRUE(Eventually([&] { return !first.IsConnectionOpen(); }));
    // The workers start only once the loss has been noticed, so the send worker meets a closed
    // connection and must leave "late" in its queue.
    first.BeginSendAndReceive();
    std::this_thread::sleep_for(20ms);  // a few passes of the send worker while the connection is down
    std::deque<Bytes> unsent = first.TakeUnsentData();
    ASSERT_EQ(Texts(unsent), std::vector<std::string>{"late"});

    WebSocketClient second(server.Url(), 1ms);
    // Handed over before connecting, so the message is already waiting when OnConnected starts the
    // workers.
    second.KeepUnsentData(std::move(unsent));
    second.OnConnected = [&] { second.BeginSendAndReceive(); };
    second.Connect();
    ASSERT_TRUE(FramesUntil([&] { return server.Received().size() == 1; }));
    EXPECT_EQ(server.Received(), (std::vector<EchoServer::Message>{{2, "late"}}));
}

TEST_F(SocketClientTest, ManagerStopsPromptlyWithItsSendWorkerInALongPause) {
    // A Close that sat out the hour between messages would hang the test here.
    auto manager = Make(server.Url(), true, false, kWait, std::chrono::hours(1));
    ASSERT_TRUE(Connect(*manager));
    ASSERT_TRUE(manager->SendData(ToBytes("x")));
    manager->Close();  // joins both workers
    EXPECT_EQ(manager->State(), SocketState::CLOSED);
    manager.reset();  // and the I/O thread
}

TEST_F(SocketClientTest, WithoutAutoReconnectADroppedConnectionStaysDisconnected) {
    auto manager = Make(server.Url(), false);
    ASSERT_TRUE(Connect(*manager));
    server.DropAll();
    ASSERT_TRUE(StepUntil(*manager, [&] { return manager->State() != SocketState::CONNECTED; }));
    EXPECT_EQ(manager->State(), SocketState::DISCONNECTED);
    // Twenty ticks are 0.3125 s, about six times the reconnect wait, so a reconnection would have
    // shown by now.
    for (int i = 0; i < 20; ++i) Step(*manager);  // well past the wait
    EXPECT_EQ(manager->State(), SocketState::DISCONNECTED);
    EXPECT_EQ(LinesWith("------- Connect to: "), 1u);
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(SocketClientTest, FailedAttemptWithoutAutoReconnectStaysConnecting) {
    auto manager = Make(ClosedPortUrl(), false);
    manager->Connect();
    ASSERT_TRUE(
        StepUntil(*manager, [&] { return log.Contains(LogType::Info, "------ SOCKET: Connect failure"); }));
    EXPECT_TRUE(log.Contains(LogType::Error, "-- WebSocketError:"));
    // A failed attempt does not change the state by itself. Without automatic reconnection nothing
    // follows, so the manager stays where Connect put it.
    EXPECT_EQ(manager->State(), SocketState::CONNECTING);
    for (int i = 0; i < 20; ++i) Step(*manager);
    EXPECT_EQ(manager->State(), SocketState::CONNECTING);
    EXPECT_EQ(LinesWith("------- Connect to: "), 1u);
    EXPECT_EQ(connected, 0);
}

TEST_F(SocketClientTest, FailedAttemptWithAutoReconnectTriesAgainAfterTheWait) {
    auto manager = Make(ClosedPortUrl());
    manager->Connect();
    // The third line marks the start of an attempt, so two failures lie before it.
    ASSERT_TRUE(StepUntil(*manager, [&] { return LinesWith("------- Connect to: ") == 3; }));
    EXPECT_EQ(LinesWith("------ SOCKET: Connect failure"), 2u);
    EXPECT_NE(std::find(states.begin(), states.end(), SocketState::WAIT_TO_RECONNECT), states.end());
}

TEST_F(SocketClientTest, DisconnectReconnectsButCloseStaysClosed) {
    struct Case {
        const char* name;
        bool close;
    };
    for (const Case c : {Case{"disconnect", false}, Case{"close", true}}) {
        SCOPED_TRACE(c.name);
        // A server of its own for each case, so its connection and close counts start at zero.
        EchoServer peer;
        log.Clear();
        auto manager = Make(peer.Url());
        ASSERT_TRUE(Connect(*manager));
        if (c.close) {
            manager->Close();
            EXPECT_TRUE(log.Contains(LogType::Info, "----- Close socket"));
            EXPECT_EQ(manager->State(), SocketState::CLOSED);
            for (int i = 0; i < 20; ++i) Step(*manager);
            EXPECT_EQ(manager->State(), SocketState::CLOSED);
            EXPECT_EQ(LinesWith("------- Connect to: "), 1u);
            EXPECT_FALSE(manager->SendData(ToBytes("x")));
        } else {
            manager->Disconnect();
            EXPECT_TRUE(log.Contains(LogType::Info, "----- Disconnect: " + peer.Url()));
            EXPECT_EQ(manager->State(), SocketState::CONNECTED);  // left for the next tick to notice
            // Ticked directly instead of through Step, to show that this single tick notices the
            // closed connection.
            manager->Tick(kFrame);
            EXPECT_EQ(manager->State(), SocketState::WAIT_TO_RECONNECT);
            // The next attempt replaces the transport, so let its close handshake finish first.
            ASSERT_TRUE(Eventually([&] { return peer.CleanCloses() == 1; }));
            ASSERT_TRUE(StepUntil(*manager, [&] {
                return peer.Connections() == 2 && manager->State() == SocketState::CONNECTED;
            }));
        }
        // Either way the server saw a close handshake without a status code.
        ASSERT_TRUE(Eventually([&] { return peer.CleanCloses() == 1; }));
        EXPECT_TRUE(peer.LastCloseHadNoCode());
    }
}

TEST_F(SocketClientTest, ReconnectWaitsForMoreThanTheWaitInTickTime) {
    // Three seconds of 1/64 s ticks: 192 ticks reach the wait, the 193rd passes it.
    auto manager = Make(server.Url(), true, false, 3.0f);
    manager->Reconnect();
    // 1/64 is exact in binary floating point, so 192 ticks add up to exactly 3.0 without rounding.
    // The wait must be exceeded, not just reached, so the manager still waits.
    for (int i = 0; i < 192; ++i) manager->Tick(kFrame);
    // The loop above ran ticks without frames; this frame brings the log up to date without adding
    // tick time.
    RunFrames(1);
    EXPECT_EQ(manager->State(), SocketState::WAIT_TO_RECONNECT);
    EXPECT_EQ(LinesWith("------ SOCKET: Waiting for reconnect ..."), 1u);  // once past 2 s
    manager->Tick(kFrame);
    EXPECT_EQ(manager->State(), SocketState::CONNECTING);
    ASSERT_TRUE(StepUntil(*manager, [&] { return manager->State() == SocketState::CONNECTED; }));
}

TEST_F(SocketClientTest, DebugStatusLineShowsAttemptStateAndWorkers) {
    auto manager = Make(server.Url(), true, true);
    ASSERT_TRUE(Connect(*manager));
    ASSERT_TRUE(StepUntil(*manager, [&] { return LinesWith(" Game Socket: ") == 1; }));
    EXPECT_TRUE(
        log.Contains(LogType::Info,
                     " Game Socket: 2 - state: CONNECTED -> isOpen:True - run send:True - run receive:True"));
    manager->Close();
    // The log is not cleared after Close, so the test waits for a second status line. The first
    // still shows the connected state.
    ASSERT_TRUE(StepUntil(*manager, [&] { return LinesWith(" Game Socket: ") == 2; }));
    EXPECT_TRUE(
        log.Contains(LogType::Info,
                     " Game Socket: 2 - state: CLOSED -> isOpen:False - run send:False - run receive:False"));
}

TEST_F(SocketClientTest, LatestInstanceIsTheNewestManagerAlive) {
    auto first = Make(server.Url());
    EXPECT_EQ(SocketManager::LatestInstance(), first.get());
    auto second = Make(server.Url());
    EXPECT_EQ(SocketManager::LatestInstance(), second.get());
    second.reset();
    // Destroying the newest manager clears the pointer. It does not fall back to the first one,
    // though that is still alive here.
    EXPECT_EQ(SocketManager::LatestInstance(), nullptr);
}

TEST_F(SocketClientTest, UnusableUrlsFailTheAttempt) {
    // These cover a wrong scheme, a missing host, a port that is no number or above 65535,
    // brackets left open, empty, around a name or followed by no colon, an IPv6 address without
    // brackets, and two ports.
    for (const char* url : {"http://127.0.0.1:80/", "ws://", "ws://127.0.0.1:port", "ws://127.0.0.1:70000",
                            "ws://[::1", "ws://[::1]8080", "ws://[localhost]:8080", "ws://[]:8080",
                            "ws://::1:8080", "ws://127.0.0.1:80:80"}) {
        SCOPED_TRACE(url);
        log.Clear();
        WebSocketClient client(url);
        int failures = 0;
        client.OnFailToConnect = [&] { ++failures; };
        client.OnConnected = [] { ADD_FAILURE() << "connected"; };
        client.Connect();
        // An unusable URL is reported through OnFailToConnect, like any failed attempt, and
        // Connect itself does not throw.
        ASSERT_TRUE(FramesUntil([&] { return failures == 1; }));
        EXPECT_TRUE(log.Contains(LogType::Error, "-- WebSocketError:"));
        EXPECT_FALSE(client.IsConnectionOpen());
    }
    EXPECT_EQ(WebSocketClient("127.0.0.1", 8080).Url(), "ws://127.0.0.1:8080");
    // Building a URL from host and port adds the brackets an IPv6 address needs, since its own
    // colons would otherwise run into the one before the port.
    EXPECT_EQ(WebSocketClient("::1", 8080).Url(), "ws://[::1]:8080");
}

TEST_F(SocketClientTest, SendWhileTheTransportIsNotOpenIsRefused) {
    WebSocketClient client(server.Url());
    client.SendData(ToBytes("x"));
    EXPECT_TRUE(log.Contains(LogType::Error, "--- WebSocketError: Not connected!!!"));
    // Refused means dropped: the message must not wait in the queue and go out on a later
    // connection.
    EXPECT_TRUE(client.TakeUnsentData().empty());
}

}  // namespace
