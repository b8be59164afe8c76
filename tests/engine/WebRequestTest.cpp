#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/LoopbackHttpPeer.h"
#include "engine/testing/ScriptedHttp.h"

using namespace engine;
using engine::testing::LoopbackHttpPeer;
using engine::testing::ScriptedHttp;

namespace {

// Polls like the frame would, with short sleeps for loopback I/O; the limit only guards a hang.
bool Await(const std::shared_ptr<WebRequest>& r) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->isDone() && std::chrono::steady_clock::now() < limit) {
        WebRequest::PollAll();
        if (!r->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return r->isDone();
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A bound socket that does not listen: connections to its port are refused, and nobody else gets the port.
class RefusingPort {
public:
    RefusingPort() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
        EXPECT_EQ(getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
        m_port = ntohs(addr.sin_port);
    }
    ~RefusingPort() { close(m_fd); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Accepts one connection and keeps the raw request head, for what an HTTP library would normalise away.
class RawHeadCapture {
public:
    RawHeadCapture() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
        EXPECT_EQ(listen(m_fd, 1), 0);
        EXPECT_EQ(getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            int c = accept(m_fd, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            while (m_head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                m_head.append(buf, static_cast<size_t>(n));
            }
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)send(c, reply, sizeof reply - 1, 0);
            close(c);
        });
    }
    ~RawHeadCapture() {
        shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        close(m_fd);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Read only after the request completed.
    const std::string& head() const { return m_head; }

private:
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
    std::string m_head;
};

class WebRequestTest : public ::testing::Test {
protected:
    void TearDown() override { RunShutdownHooks(); }
};

}  // namespace

TEST_F(WebRequestTest, GetCarriesHeadersAndQueryAndReadsTheReply) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/login", [](const LoopbackHttpPeer::Request& r) {
        return LoopbackHttpPeer::Reply{200, "hello " + r.param("user")};
    });
    auto req = WebRequest::Get(peer.url() + "/login?user=ann%20lee&x=1");
    req->SetHeader("gsession", "abc");
    req->SetHeader("GSESSION", "s-42");  // replaces, names are case-insensitive
    req->timeoutSeconds = 15;
    EXPECT_EQ(req->downloadProgress(), 0.0f);
    req->Send();
    EXPECT_FALSE(req->isDone());
    ASSERT_TRUE(Await(req));

    EXPECT_FALSE(req->IsTransportFailure());
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->status(), 200);
    EXPECT_EQ(req->text(), "hello ann lee");
    EXPECT_EQ(req->downloadedBytes(), req->body().size());
    EXPECT_EQ(req->downloadProgress(), 1.0f);

    auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/login");
    EXPECT_EQ(seen[0].query, "user=ann%20lee&x=1");
    EXPECT_EQ(seen[0].header("gsession"), "s-42");
}

TEST_F(WebRequestTest, PutSendsTheBodyByteExactWithOnlyTheHeadersSet) {
    LoopbackHttpPeer peer;
    peer.Route("PUT", "/i/100_114/7", 200, "reply");
    Bytes body;
    for (int round = 0; round < 8; ++round)  // over 1 KiB, where curl would otherwise send Expect
        for (int b = 0; b < 256; ++b) body.push_back(static_cast<uint8_t>(b));
    auto req = WebRequest::Put(peer.url() + "/i/100_114/7", body);
    req->SetHeader("gsession", "s-1");
    req->Send();
    ASSERT_TRUE(Await(req));

    EXPECT_FALSE(req->IsTransportFailure());
    EXPECT_EQ(req->text(), "reply");
    auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].body, std::string(body.begin(), body.end()));
    EXPECT_EQ(seen[0].header("gsession"), "s-1");
    EXPECT_FALSE(seen[0].hasHeader("Content-Type"));
    EXPECT_FALSE(seen[0].hasHeader("Expect"));
}

TEST_F(WebRequestTest, PutOnTheWireHasAnEmptyHeaderAndNoAddedContentType) {
    RawHeadCapture raw;
    auto req = WebRequest::Put(raw.url() + "/i/1/2", Bytes(3000, 7));
    req->SetHeader("gsession", "");  // no session yet: still sent, empty
    req->Send();
    ASSERT_TRUE(Await(req));
    EXPECT_EQ(req->text(), "ok");
    const std::string& head = raw.head();
    EXPECT_TRUE(head.starts_with("PUT /i/1/2 HTTP/1.1\r\n")) << head;
    EXPECT_NE(head.find("\r\ngsession:\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nContent-Length: 3000\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("Content-Type"), std::string::npos) << head;
    EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
}

TEST_F(WebRequestTest, EmptyPutBodyArrivesEmpty) {
    LoopbackHttpPeer peer;
    peer.Route("PUT", "/p", 200, "ok");
    auto req = WebRequest::Put(peer.url() + "/p", {});
    req->Send();
    ASSERT_TRUE(Await(req));
    EXPECT_EQ(req->text(), "ok");
    auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[0].header("Content-Length"), "0");
}

TEST_F(WebRequestTest, AnyHttpStatusIsASuccessWithItsBodyAndRedirectsAreNotFollowed) {
    struct Case {
        int status;
        std::string body;
    };
    const Case cases[] = {{404, "not here"}, {500, "broken"}, {302, "moved"}, {204, ""}};
    LoopbackHttpPeer peer;
    peer.Route("GET", "/elsewhere", 200, "followed");
    for (const auto& c : cases) {
        std::string path = "/s" + std::to_string(c.status);
        peer.Route("GET", path, [&](const LoopbackHttpPeer::Request&) {
            return LoopbackHttpPeer::Reply{c.status, c.body, "text/plain", {{"Location", "/elsewhere"}}};
        });
        auto req = WebRequest::Get(peer.url() + path);
        req->Send();
        ASSERT_TRUE(Await(req)) << c.status;
        EXPECT_FALSE(req->IsTransportFailure()) << c.status;
        EXPECT_EQ(req->error(), "") << c.status;
        EXPECT_EQ(req->status(), c.status);
        EXPECT_EQ(req->text(), c.body) << c.status;
    }
    for (const auto& r : peer.Requests()) EXPECT_NE(r.path, "/elsewhere");
}

TEST_F(WebRequestTest, TransportFailuresHaveAnErrorTextNoStatusAndNoBody) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/silent", 200, "never", {.mode = LoopbackHttpPeer::Mode::Silence});
    peer.Route("GET", "/drop", 200, "never", {.mode = LoopbackHttpPeer::Mode::Drop});
    RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        double timeout;
    };
    const Case cases[] = {
        {"time-out", peer.url() + "/silent", 0.3},
        {"dropped connection", peer.url() + "/drop", 0},
        {"refused", refusing.url() + "/x", 0},
        {"malformed url", "nothttp://", 0},
    };
    for (const auto& c : cases) {
        auto req = WebRequest::Get(c.url);
        req->timeoutSeconds = c.timeout;
        req->Send();
        ASSERT_TRUE(Await(req)) << c.name;
        EXPECT_TRUE(req->IsTransportFailure()) << c.name;
        EXPECT_NE(req->error(), "") << c.name;
        EXPECT_EQ(req->status(), 0) << c.name;
        EXPECT_TRUE(req->body().empty()) << c.name;
        EXPECT_EQ(req->downloadedBytes(), 0u) << c.name;
    }
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSpoken) {
    const auto folder = std::filesystem::temp_directory_path() / ("webrequest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "local.txt") << "local file";
    const std::string written = (folder / "written.bin").string();
    std::vector<std::shared_ptr<WebRequest>> requests = {
        WebRequest::Put("file://" + written, Text("request body")),
        WebRequest::Get("file://" + (folder / "local.txt").string()),
        WebRequest::Get("dict://127.0.0.1:1/x"),
    };
    for (const auto& req : requests) {
        req->Send();
        ASSERT_TRUE(Await(req));
        EXPECT_TRUE(req->IsTransportFailure());
        EXPECT_TRUE(req->body().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(written)) << "a PUT must never write a local file";
    std::filesystem::remove_all(folder);
}

TEST_F(WebRequestTest, TimeOutErrorSaysSo) {
    LoopbackHttpPeer peer;
    peer.Route("PUT", "/silent", 200, "never", {.mode = LoopbackHttpPeer::Mode::Silence});
    auto req = WebRequest::Put(peer.url() + "/silent", Text("x"));
    req->timeoutSeconds = 0.3;
    req->Send();
    ASSERT_TRUE(Await(req));
    EXPECT_TRUE(req->IsTransportFailure());
    EXPECT_NE(req->error().find("timed out"), std::string::npos) << req->error();
}

TEST_F(WebRequestTest, RepliesPastTheirBoundEndAtItWithOneWarningAndLeaveNoFile) {
    constexpr uint64_t kBound = 1u << 20;
    LoopbackHttpPeer peer;
    peer.Route("GET", "/flood", 200, "", {.mode = LoopbackHttpPeer::Mode::Flood});
    peer.Route("GET", "/long", 200, std::string(kBound + 1, 'x'));
    peer.Route("GET", "/fits", 200, std::string(kBound, 'x'));
    enginetest::TempFolder folder;
    struct Case {
        const char* path;
        bool toFile;
        bool refused;
    };
    const Case cases[] = {
        {"/flood", false, true}, {"/flood", true, true},  {"/long", false, true},
        {"/long", true, true},   {"/fits", false, false}, {"/fits", true, false},
    };
    // The address carries user information that no log line may show.
    const std::string base = "http://user:secret@127.0.0.1:" + std::to_string(peer.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " to a file" : " in memory"));
        engine::testing::LogCapture log;
        auto req = WebRequest::Get(base + c.path);
        req->maxBodyBytes = kBound;
        const std::string file = folder / "body.part";
        if (c.toFile) req->SetBodyFile(file);
        req->Send();
        ASSERT_TRUE(Await(req));
        EXPECT_EQ(req->IsTransportFailure(), c.refused);
        EXPECT_LE(req->downloadedBytes(), kBound);
        EXPECT_LE(req->body().size(), kBound);
        if (c.refused) {
            EXPECT_EQ(req->error(), "reply larger than 1048576 bytes");
            EXPECT_EQ(log.Count(LogType::Warning), 1u);
            EXPECT_TRUE(
                log.Contains(LogType::Warning, "http://127.0.0.1:" + std::to_string(peer.port()) + c.path));
            EXPECT_FALSE(std::filesystem::exists(file));
        } else {
            EXPECT_EQ(req->downloadedBytes(), kBound);
            EXPECT_EQ(req->body().size(), c.toFile ? 0u : kBound);
            EXPECT_EQ(std::filesystem::exists(file), c.toFile);
            if (c.toFile) {
                EXPECT_EQ(std::filesystem::file_size(file), kBound);
            }
        }
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
        std::filesystem::remove(file);
    }
}

TEST_F(WebRequestTest, EveryRequestHasABoundEvenWhenItSetsNone) {
    ScriptedHttp http;
    auto req = WebRequest::Get("http://web/list");
    req->Send();
    ASSERT_EQ(http.Count(), 1u);
    // A transport that does not bound the body itself is held to the bound when the reply lands.
    http.Reply(0, 200, std::string(WebRequest::kDefaultMaxBodyBytes + 1, 'x'));
    WebRequest::PollAll();
    ASSERT_TRUE(req->isDone());
    EXPECT_TRUE(req->IsTransportFailure());
    EXPECT_TRUE(IsReplyTooLarge(req->error())) << req->error();
}

TEST_F(WebRequestTest, ABodyFileThatCannotBeWrittenIsTheFilesFailureNotThePeers) {
    enginetest::TempFolder folder;
    LoopbackHttpPeer peer;
    peer.Route("GET", "/bundle", 200, "bundle bytes");
    struct Case {
        const char* name;
        std::string file;
        int fault;
        const char* error;
    };
    const Case cases[] = {
        {"full disk", folder / "body.part", ENOSPC, "disk full"},
        {"no folder", folder / "missing/body.part", 0, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files::FailWritesForTesting(c.fault);
        auto req = WebRequest::Get(peer.url() + "/bundle");
        req->SetBodyFile(c.file);
        req->Send();
        ASSERT_TRUE(Await(req));
        EXPECT_TRUE(req->IsTransportFailure());
        EXPECT_TRUE(req->IsBodyFileFailure());
        EXPECT_EQ(req->error(), c.error);
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
    Files::FailWritesForTesting(0);
}

TEST_F(WebRequestTest, APeerThatDripsIsEndedByTheLowSpeedLimit) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/drip", 200, "", {.mode = LoopbackHttpPeer::Mode::Drip, .dripSeconds = 0.2});
    auto req = WebRequest::Get(peer.url() + "/drip");
    req->lowSpeedBytes = 100;
    req->lowSpeedSeconds = 1;
    req->Send();
    ASSERT_TRUE(Await(req));
    EXPECT_TRUE(req->IsTransportFailure());
    EXPECT_NE(req->error().find("too slow"), std::string::npos) << req->error();
}

TEST_F(WebRequestTest, AbortEndsARequestInFlightAsATransportFailure) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/silent", 200, "never", {.mode = LoopbackHttpPeer::Mode::Silence});
    auto req = WebRequest::Get(peer.url() + "/silent");
    req->Send();
    WebRequest::PollAll();
    ASSERT_EQ(WebRequest::InFlightCount(), 1u);

    req->Abort();
    EXPECT_TRUE(req->isDone());
    EXPECT_TRUE(req->IsTransportFailure());
    EXPECT_EQ(req->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    WebRequest::PollAll();
    EXPECT_EQ(req->error(), "Request aborted");

    req->Abort();  // already done: nothing changes
    EXPECT_EQ(req->error(), "Request aborted");
}

TEST_F(WebRequestTest, DroppingTheLastReferenceAbortsTheRequest) {
    ScriptedHttp http;
    auto req = WebRequest::Get("http://game/x");
    req->Send();
    ASSERT_EQ(WebRequest::InFlightCount(), 1u);
    req.reset();
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    EXPECT_TRUE(http.At(0).aborted);
}

TEST_F(WebRequestTest, ManyRequestsInFlightAllCompleteWithTheirOwnReplies) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/echo",
               [](const LoopbackHttpPeer::Request& r) {
                   return LoopbackHttpPeer::Reply{200, "n=" + r.param("n")};
               },
               {.delaySeconds = 0.05});
    std::vector<std::shared_ptr<WebRequest>> reqs;
    for (int i = 0; i < 24; ++i) {
        reqs.push_back(WebRequest::Get(peer.url() + "/echo?n=" + std::to_string(i)));
        reqs.back()->Send();
    }
    WebRequest::PollAll();
    EXPECT_GT(WebRequest::InFlightCount(), 1u);
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(Await(reqs[i]));
        EXPECT_EQ(reqs[i]->text(), "n=" + std::to_string(i));
    }
    EXPECT_EQ(peer.RequestCount(), 24u);
}

TEST_F(WebRequestTest, MisuseWarnsAndChangesNothing) {
    engine::testing::LogCapture log;
    ScriptedHttp http;
    auto req = WebRequest::Get("http://game/x?token=secret");
    req->SetHeader("bad:name", "v");
    req->SetHeader("a", "line\r\nInjected: 1");
    req->Send();
    req->Send();
    req->SetHeader("late", "v");
    EXPECT_EQ(http.Count(), 1u);
    EXPECT_TRUE(http.At(0).headers.empty());
    EXPECT_EQ(log.Count(LogType::Warning), 4u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Send called again for http://game/x"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(WebRequestTest, ScriptedRepliesCompleteAtTheNextPollInTheOrderGiven) {
    ScriptedHttp http;
    auto a = WebRequest::Put("http://game/i/100/7", Text("batch"));
    a->SetHeader("gsession", "s1");
    a->timeoutSeconds = 15;
    auto b = WebRequest::Get("http://web/list?page=2");
    a->Send();
    b->Send();

    ASSERT_EQ(http.Count(), 2u);
    EXPECT_EQ(http.At(0).method, "PUT");
    EXPECT_EQ(http.At(0).url, "http://game/i/100/7");
    EXPECT_EQ(http.At(0).header("gsession"), "s1");
    EXPECT_EQ(http.At(0).bodyText(), "batch");
    EXPECT_EQ(http.At(0).timeoutSeconds, 15);
    EXPECT_EQ(http.At(1).method, "GET");
    EXPECT_EQ(http.Pending(), (std::vector<size_t>{0, 1}));

    http.Reply(1, 500, "oops");
    EXPECT_FALSE(b->isDone());  // only a poll marks completions
    WebRequest::PollAll();
    EXPECT_TRUE(b->isDone());
    EXPECT_FALSE(a->isDone());
    EXPECT_FALSE(b->IsTransportFailure());
    EXPECT_EQ(b->status(), 500);
    EXPECT_EQ(b->text(), "oops");

    http.Fail(0, "Connection reset");
    WebRequest::PollAll();
    EXPECT_TRUE(a->isDone());
    EXPECT_TRUE(a->IsTransportFailure());
    EXPECT_EQ(a->error(), "Connection reset");
    EXPECT_EQ(a->status(), 0);
    EXPECT_TRUE(http.Pending().empty());
}

TEST_F(WebRequestTest, ScriptedAnswersByPredicateAndQueuedByUrlPrefix) {
    ScriptedHttp http;
    http.QueueReply("http://web/login", 200, "first");
    http.QueueReply("http://web/login", 200, "second");
    http.QueueFail("http://web/events", "Could not resolve host", 0);

    std::vector<std::shared_ptr<WebRequest>> reqs;
    for (const char* url : {"http://web/login?u=1", "http://web/events/1", "http://web/login",
                            "http://web/login", "http://web/events/2", "http://game/i/1/2"}) {
        reqs.push_back(WebRequest::Get(url));
        reqs.back()->Send();
    }
    EXPECT_EQ(http.Pending(), (std::vector<size_t>{3, 5}));
    EXPECT_TRUE(http.Reply([](const ScriptedHttp::Request& r) { return r.url.starts_with("http://game/"); },
                           200, "batch"));
    WebRequest::PollAll();

    EXPECT_EQ(reqs[0]->text(), "first");
    EXPECT_EQ(reqs[2]->text(), "second");
    EXPECT_FALSE(reqs[3]->isDone());
    for (int i : {1, 4}) {
        EXPECT_TRUE(reqs[i]->IsTransportFailure());
        EXPECT_EQ(reqs[i]->error(), "Could not resolve host");
    }
    EXPECT_EQ(reqs[5]->text(), "batch");
}

TEST_F(WebRequestTest, ReplacingOrResettingTheTransportAbortsRequestsInFlight) {
    auto first = std::make_unique<ScriptedHttp>();
    auto req = WebRequest::Get("http://game/a");
    req->Send();
    first.reset();  // the scripted transport goes away with the request unanswered
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->error(), "Request aborted");
    EXPECT_EQ(dynamic_cast<ScriptedHttp*>(&CurrentHttpTransport()), nullptr);

    ScriptedHttp second;
    auto other = WebRequest::Get("http://game/b");
    other->Send();
    RunShutdownHooks();
    EXPECT_TRUE(other->isDone());
    EXPECT_TRUE(other->IsTransportFailure());
    EXPECT_EQ(dynamic_cast<ScriptedHttp*>(&CurrentHttpTransport()), nullptr);
}

// The network thread: the exchange moves on while the main thread does not poll at all, and what it
// finished reaches callers only through PollAll, on the calling thread.
class WebRequestNetworkThreadTest : public WebRequestTest {
protected:
    // Waits without polling until pred holds; the limit only guards a hang.
    static bool WaitWithoutPolling(const std::function<bool()>& pred) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pred() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
};

TEST_F(WebRequestNetworkThreadTest, AReplyThatArrivedBetweenPollsIsDeliveredByTheNextPoll) {
    LoopbackHttpPeer peer;
    const std::string body(100000, 'k');
    peer.Route("GET", "/big", 200, body);
    auto req = WebRequest::Get(peer.url() + "/big");
    req->Send();
    // Progress is handed over as it arrives; the outcome waits for the poll.
    ASSERT_TRUE(WaitWithoutPolling([&] { return req->downloadedBytes() == body.size(); }));
    EXPECT_FALSE(req->isDone());
    EXPECT_FLOAT_EQ(req->downloadProgress(), 1.0f);

    WebRequest::PollAll();
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(req->status(), 200);
    EXPECT_EQ(req->text(), body);
}

TEST_F(WebRequestNetworkThreadTest, RepliesKeepTheirOrderAcrossPollsAndTheSendOrderWithinOne) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/slow", 200, "slow", {.delaySeconds = 0.3});
    peer.Route("GET", "/fast", 200, "fast");
    {
        // Polled every few milliseconds: the later, faster request is done first.
        auto slow = WebRequest::Get(peer.url() + "/slow");
        auto fast = WebRequest::Get(peer.url() + "/fast");
        slow->Send();
        fast->Send();
        std::vector<std::string> order;
        for (int i = 0; i < 10000 && order.size() < 2; ++i) {
            WebRequest::PollAll();
            for (auto* r : {&slow, &fast}) {
                if ((*r)->isDone() && std::find(order.begin(), order.end(), (*r)->text()) == order.end()) {
                    order.push_back((*r)->text());
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    }
    {
        // Both ended before anyone polled: one poll delivers both.
        auto slow = WebRequest::Get(peer.url() + "/slow");
        auto fast = WebRequest::Get(peer.url() + "/fast");
        slow->Send();
        fast->Send();
        ASSERT_TRUE(
            WaitWithoutPolling([&] { return slow->downloadedBytes() == 4 && fast->downloadedBytes() == 4; }));
        WebRequest::PollAll();
        EXPECT_TRUE(slow->isDone());
        EXPECT_TRUE(fast->isDone());
        EXPECT_EQ(slow->text() + fast->text(), "slowfast");
    }
}

TEST_F(WebRequestNetworkThreadTest, TimeOutsRunOutWhileNobodyPolls) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/silent", 200, "never", {.mode = LoopbackHttpPeer::Mode::Silence});
    auto req = WebRequest::Get(peer.url() + "/silent");
    req->timeoutSeconds = 0.2;
    req->Send();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_FALSE(req->isDone());
    WebRequest::PollAll();
    ASSERT_TRUE(req->isDone());
    EXPECT_TRUE(req->IsTransportFailure());
    EXPECT_NE(req->error().find("timed out"), std::string::npos) << req->error();
}

TEST_F(WebRequestNetworkThreadTest, AbortAfterTheReplyArrivedIsNeverReportedAndTheThreadCarriesOn) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/x", 200, "reply");
    auto req = WebRequest::Get(peer.url() + "/x");
    req->Send();
    ASSERT_TRUE(WaitWithoutPolling([&] { return req->downloadedBytes() == 5; }));
    req->Abort();
    EXPECT_EQ(req->downloadedBytes(), 0u);
    WebRequest::PollAll();
    EXPECT_EQ(req->error(), "Request aborted");
    EXPECT_TRUE(req->body().empty());

    auto dropped = WebRequest::Get(peer.url() + "/x");
    dropped->Send();
    dropped.reset();  // aborted with its last owner, possibly before the thread took it
    auto next = WebRequest::Get(peer.url() + "/x");
    next->Send();
    ASSERT_TRUE(Await(next));
    EXPECT_EQ(next->text(), "reply");
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
}

TEST_F(WebRequestNetworkThreadTest, ShutdownWithRequestsInFlightEndsThemAndStopsTheThread) {
    LoopbackHttpPeer peer;
    peer.Route("GET", "/silent", 200, "never", {.mode = LoopbackHttpPeer::Mode::Silence});
    std::vector<std::shared_ptr<WebRequest>> reqs;
    for (int i = 0; i < 4; ++i) {
        reqs.push_back(WebRequest::Get(peer.url() + "/silent"));
        reqs.back()->Send();
    }
    ASSERT_TRUE(WaitWithoutPolling([&] { return peer.RequestCount() == 4; }));
    RunShutdownHooks();
    for (const auto& r : reqs) {
        EXPECT_TRUE(r->isDone());
        EXPECT_EQ(r->error(), "Request aborted");
    }
    // A fresh transport (and thread) serves the next run.
    peer.Route("GET", "/x", 200, "again");
    auto next = WebRequest::Get(peer.url() + "/x");
    next->Send();
    ASSERT_TRUE(Await(next));
    EXPECT_EQ(next->text(), "again");
}

namespace {

class Waiter : public Behaviour {
public:
    int resumedFrame = -1;
    std::string text;
    Routine Wait(std::shared_ptr<WebRequest> request) {
        co_await request;
        resumedFrame = Time::frameCount();
        text = request->text();
    }
};

class WebRequestFrameTest : public engine::testing::EngineFixture {};

}  // namespace

TEST_F(WebRequestFrameTest, ARoutineResumesInTheFrameWhosePollFoundItsRequestDone) {
    ScriptedHttp http;
    auto* waiter = SceneObject::Create("Net")->Add<Waiter>();
    auto req = WebRequest::Get("http://web/x");
    req->Send();
    waiter->StartCoroutine(waiter->Wait(req));
    req.reset();  // the routine holds it now
    RunFrames(3);
    EXPECT_EQ(waiter->resumedFrame, -1);

    http.Reply(0, 404, "none");
    int frame = Time::frameCount();
    RunFrames(1);
    EXPECT_EQ(waiter->resumedFrame, frame + 1);
    EXPECT_EQ(waiter->text, "none");
}

TEST_F(WebRequestFrameTest, DestroyingTheWaitingHostAbortsItsRequest) {
    ScriptedHttp http;
    auto* host = SceneObject::Create("Net");
    auto* waiter = host->Add<Waiter>();
    auto req = WebRequest::Put("http://game/i/1/2", Text("batch"));
    req->Send();
    waiter->StartCoroutine(waiter->Wait(req));
    req.reset();
    RunFrames(1);
    Destroy(host);
    RunFrames(1);
    EXPECT_TRUE(http.At(0).aborted);
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
}
