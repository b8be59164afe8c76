// The real network controller over real HTTP (curl) against the stand-in game server, run in-process on
// a free loopback port: the batch on the wire, the query, the failed-GET record, each fault mode of the
// server, and replies that come back after a logout.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Url.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/BaseScene.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/Toast.h"
#include "net/HttpParam.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

using engine::LogType;
using engine::SceneObject;
using namespace nettest;

namespace {

// TearDown searches the log for these three values after each test, so a test that brings in
// another secret should add it to that scan too.
constexpr const char* kSession = "e2e-session";
constexpr const char* kPassword = "hunter2-e2e";
constexpr const char* kChecksum = "0f3c9a7e";

// True when text holds "?name=" as a URL query starts.
bool HoldsQuery(const std::string& text) {
    // Each question mark is tried in turn. "/health?a=1" counts as a query, while "why? a=1" does
    // not, because the space ends the name before the equals sign is reached.
    for (size_t q = text.find('?'); q != std::string::npos; q = text.find('?', q + 1)) {
        const size_t end = text.find_first_of(" \t\n\"?", q + 1);
        const size_t equals = text.find('=', q + 1);
        if (equals != std::string::npos && (end == std::string::npos || equals < end)) return true;
    }
    return false;
}

// The stand-in server's routes on their own httplib server, with every request it answered recorded.
class StandInServer : public e2e::InProcessServer {
public:
    struct Seen {
        std::string method;
        std::string target;  // path and query as sent
        std::string gsession;
        std::string body;
    };

    StandInServer() {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        // The server closes a connection after one request, so a later request cannot reuse one on
        // which an earlier reply was cut short or held back.
        m_server.set_keep_alive_max_count(1);
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddHealthRoutes(m_server, config);
        // Runs on the server's own threads while the test thread reads the record, hence the lock.
        // Requests that only switch the fault mode are left out, so the record holds just what the
        // client under test sent.
        m_server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            if (req.path.rfind("/_fault/", 0) == 0) return;
            std::lock_guard lock(m_mutex);
            m_seen.push_back({req.method, req.target, req.get_header_value("gsession"), req.body});
        });
        // Started last, when the routes and the logger are in place, so no request can arrive
        // before it would be recorded.
        Start();
    }
    // The record and its mutex are members of this class and are destroyed before the base class
    // is, so the server has to be stopped here and not left to a base destructor.
    ~StandInServer() {
        SetFault("none");  // releases a stalled reply
        Stop();            // before the log it writes to goes
    }

    void SetFault(const std::string& mode) { PostFault("/_fault/", mode); }
    // Returns a copy made under the lock, so a test can walk through it while the server goes on
    // appending.
    std::vector<Seen> seen() const {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

// Wires the game context's own network controller to a server that lives as long as the fixture
// object: it is up before SetUp reads its address and goes only after TearDown. Replies end in the
// handler's record, and tests wait for them with Pump, which runs until its condition holds or it
// gives up.
class NetworkE2ETest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = kSession;
        // Borrowed from the data sender, which stays the owner; nothing here may delete it.
        net = context.dataSender->m_NetworkController.get();
        ASSERT_NE(net, nullptr);
        net->m_UrlGameServer = server.url();
        scene = SceneObject::Create("Scene")->Add<BaseScene>();
        handler = SceneObject::Create("Handler")->Add<Recorder>();
    }
    // Whatever a test did, its log must not give away a query, a password, a token, a checksum or the
    // session.
    void TearDown() override {
        engine::Debug::DeliverPending();
        // Holds the values in plain and URL-escaped form, the session that the server's login
        // reply hands out, and the parameter names, so that a name logged with a shortened value
        // is caught as well.
        const std::string secrets[] = {kSession,        engine::EscapeURL(kSession),
                                       "dev-session-1", kPassword,
                                       kChecksum,       "password=",
                                       "token=",        "checksum="};
        for (const auto& line : log.Lines()) {
            EXPECT_FALSE(HoldsQuery(line.text)) << "a query in the log: " << line.text;
            for (const std::string& secret : secrets)
                EXPECT_EQ(line.text.find(secret), std::string::npos)
                    << "\"" << secret << "\" in: " << line.text;
        }
        EngineFixture::TearDown();
    }

    void Send(int id, const pbdson::Message* payload = nullptr) {
        GameContext::GetIntance().dataSender->SendProtoPackage(id, payload);
    }

    StandInServer server;
    NetworkController* net = nullptr;
    BaseScene* scene = nullptr;
    Recorder* handler = nullptr;
};

// Two requests sent before the same frame must share one HTTP request and still come back as two
// replies, in the order they were sent.
TEST_F(NetworkE2ETest, LoginAndRedDotsOfOneFrameGoOutAsOnePut) {
    pbdson::CommonVector login;
    login.aString() = {"player", "1.3.4", "ANDROID", "ch", "EN"};
    login.aLong() = {1};
    pbdson::CommonVector notify = Longs({1});
    // Set beforehand so that finding it false at the end shows that the 114 reply cleared it.
    GameContext::GetIntance().m_NeedUpdateNotify = true;
    Send(DataSender::LOGIN_GAME, &login);
    Send(DataSender::NOTIFY_GAME, &notify);
    RunFrames(1);
    EXPECT_FALSE(scene->IsLoadingShown());
    EXPECT_TRUE(log.Contains(LogType::Error, "--------- IGNORE LOADING for sv 114"));

    ASSERT_TRUE(Pump([&] { return handler->got.size() >= 2; }));
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    // The path carries the action ids in sending order, joined by an underscore, and then the user
    // id set in SetUp.
    EXPECT_EQ(seen[0].target, "/i/100_114/42");
    EXPECT_EQ(seen[0].gsession, kSession);
    // The span only points into the recorded body, so the local copy of the record must stay alive
    // while it is decoded.
    auto sent = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(
        std::span(reinterpret_cast<const uint8_t*>(seen[0].body.data()), seen[0].body.size()));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->session(), kSession);
    ASSERT_EQ(sent->actions().size(), 2u);
    EXPECT_EQ(sent->actions()[0].data(), NetworkController::Selialize(login));

    ASSERT_EQ(handler->ids(), (std::vector<int>{100, 114}));
    auto reply =
        NetworkController::ParsePb<pbdson::Login>(handler->got[0].data ? &*handler->got[0].data : nullptr);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->session(), "dev-session-1");
    ASSERT_TRUE(reply->user());
    EXPECT_EQ(reply->user()->id(), 42);
    // The red-dot reply decodes as the list the push handler reads, and its ids become the server's list.
    auto dots = NetworkController::ParsePb<pbdson::ListCommonVector>(
        handler->got[1].data ? &*handler->got[1].data : nullptr);
    ASSERT_TRUE(dots);
    ASSERT_EQ(dots->aVector().size(), 1u);
    EXPECT_EQ(dots->aVector()[0].aLong(), std::vector<int64_t>{10001});
    EXPECT_EQ(NotificationManager::Instance().m_ListNotifyId, std::vector<int>{10001});
    EXPECT_FALSE(GameContext::GetIntance().m_NeedUpdateNotify);
    EXPECT_FALSE(log.Contains(LogType::Error, "---- ParsePb"));
    EXPECT_FALSE(scene->IsLoadingShown());
    EXPECT_EQ(Toast::ShownCount(), 0);
}

// Of two parameters with the same name the first is kept, a space goes out as %20, and an empty
// list adds no question mark, just as when no list is given.
TEST_F(NetworkE2ETest, QueryReachesTheServerAsBuilt) {
    net->SendHttpRequest(9001, server.url() + "/health", {{"a", "1"}, {"a", "2"}, {"b", "x y"}});
    net->SendHttpRequest(9002, server.url() + "/health", {});
    net->SendHttpRequest(9003, server.url() + "/health");
    ASSERT_TRUE(Pump([&] { return handler->got.size() >= 3; }));
    std::vector<std::string> targets;
    for (const auto& s : server.seen()) targets.push_back(s.target);
    // The three requests are independent and may be answered in any order, so the targets are
    // sorted before they are compared.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/health", "/health", "/health?a=1&b=x%20y"}));
    for (const auto& r : handler->got) EXPECT_EQ(std::string(r.data->begin(), r.data->end()), "ok");
}

// Only drives the requests through the success path, the failure path and the batch path; the
// search for leaked values is done by TearDown.
TEST_F(NetworkE2ETest, SecretsInQueriesAndServerUrlsStayOutOfTheLog) {
    // As the password change sends them: in the query of a GET, to a service that answers and one that
    // cannot be reached.
    const std::vector<HttpParam> query = {
        {"user", "player"}, {"password", kPassword}, {"checksum", kChecksum}, {"token", kSession}};
    net->SendHttpRequest(9101, server.url() + "/health", query);
    net->SendHttpRequest(9102, "http://127.0.0.1:1/account", query);
    ASSERT_TRUE(Pump([&] { return handler->got.size() >= 2; }));
    // A game server address that carries a token of its own.
    net->m_UrlGameServer = server.url() + "/?token=" + kPassword;
    Send(DataSender::HERO_LIST);
    ASSERT_TRUE(Pump([&] {
        return log.Contains(LogType::Error, "---- Can not decode the reply to 200") ||
               log.Contains(LogType::Error, "---- Received no PbAction");
    }));
    // The address is logged up to its path. Together with the query check in TearDown this shows
    // that the part from the question mark on was cut off.
    EXPECT_TRUE(log.Contains(LogType::Info, "----------------- SEND REQUEST:" + server.url() + "/"));
}

TEST_F(NetworkE2ETest, FailedGetIsDispatchedAsTheNetworkErrorRecord) {
    // Port 1 has no listener on loopback: the connection is refused at once.
    net->SendHttpRequest(8015, "http://127.0.0.1:1/review", {{"os", "ANDROID"}});
    ASSERT_TRUE(Pump([&] { return !handler->got.empty(); }));
    ASSERT_EQ(handler->ids(), std::vector<int>{DataSender::SERVICE_ERRROR_NETWORK});
    // The record's data is the id of the failed request as four bytes, lowest first: 8015 is
    // 0x1F4F, which gives 4F 1F 00 00.
    EXPECT_EQ(handler->got[0].data, (engine::Bytes{0x4F, 0x1F, 0x00, 0x00}));
    EXPECT_EQ(Toast::LastText(), "Error occurs while sending service:8015");
    EXPECT_TRUE(log.Contains(LogType::Error, "--- Error: "));
}

TEST_F(NetworkE2ETest, ReplyArrivingAfterALogoutIsDropped) {
    server.SetFault("stall");  // holds the reply until the logout has happened
    Send(DataSender::HERO_LIST);
    RunFrames(1);
    // The session must end while the reply is still held. With the fault lifted first, the reply
    // could arrive in the session that asked for it and be delivered.
    GameContext::GetIntance().ClearData();
    server.SetFault("none");
    ASSERT_TRUE(
        Pump([&] { return log.Contains(LogType::Warning, "---- Drop reply of an earlier session: 200"); }));
    // Two more frames give a wrongly kept reply the chance to reach the handler before the checks.
    RunFrames(2);
    EXPECT_TRUE(handler->got.empty());
    EXPECT_EQ(Toast::ShownCount(), 0);
}

// One fault mode of the server with the log text that marks its end and whether the player sees a
// toast. The mode also becomes the test's name.
struct FaultCase {
    const char* mode;
    const char* errorLine;
    bool toast;
};

// GoogleTest finds this by argument type and prints the mode in its messages instead of the
// struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.mode; }

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GameServerFaultTest : public NetworkE2ETest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(GameServerFaultTest, EndsWithoutAnythingQueuedAndTheFrameNeverWaits) {
    const FaultCase& c = GetParam();
    net->m_TimeoutSeconds = 0.5;  // a stalled server is met after half a second
    server.SetFault(c.mode);
    Send(DataSender::HERO_LIST);
    Send(DataSender::UPDATE_RESOURCE);
    RunFrames(1);
    EXPECT_TRUE(scene->IsLoadingShown());
    // The frame has returned while the request is still open, so sending did not block it. Both
    // actions share the one request.
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 1u);

    ASSERT_TRUE(Pump([&] { return log.Contains(LogType::Error, c.errorLine); })) << c.mode;
    RunFrames(2);
    // Unlike a failed plain GET, a failed batch hands no error record to the handlers; it shows
    // only in the log and the toast.
    EXPECT_TRUE(handler->got.empty());
    EXPECT_FALSE(scene->IsLoadingShown());
    EXPECT_EQ(Toast::ShownCount(), c.toast ? 1 : 0);
    if (c.toast) {
        EXPECT_EQ(Toast::LastText(), "Error occurs while sending service:200, 5");
    }
}

// The first three modes fail in the transfer itself, the next two deliver bytes that do not
// decode, and the last gives a reply without actions. The names returned by the lambda must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameServerFaultTest,
    ::testing::Values(FaultCase{"refuse", "--- Error: ", true}, FaultCase{"stall", "--- Error: ", true},
                      FaultCase{"reset", "--- Error: ", true},
                      FaultCase{"truncate", "---- Can not decode the reply to 200, 5", true},
                      FaultCase{"garbage", "---- Can not decode the reply to 200, 5", true},
                      FaultCase{"empty", "---- Received no PbAction", true}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.mode); });

}  // namespace
