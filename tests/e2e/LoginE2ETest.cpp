// The real login scene over real HTTP (curl) against the stand-in account service on a free loopback
// port: a guest login reaches the server choice with the fixture's servers, and the chosen server's
// address is the stand-in game server. Nothing of the reply reaches the log.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/FeedbackTemplates.h"
#include "frame/Toast.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/PopupSelectServer.h"
#include "state/Constants.h"
#include "state/GameContext.h"
#include "state/ServerInfo.h"

namespace {

class AccountServer : public e2e::InProcessServer {
public:
    AccountServer() {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddDevServerRoutes(m_server, config);
        Start();
    }
    ~AccountServer() { SetFault("none"); }  // releases a stalled reply
    void SetFault(const std::string& mode) { PostFault("/_account_fault/", mode); }
};

class LoginE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FeedbackTemplates::RegisterAll();
        PopupSelectServer::RegisterTemplate();
        LoginScene::RegisterScene();
        // The asset road after the login is the next step of start-up.
        Constants::USE_ASSET_BUNDLE = false;
        BoxServers::Reset();
        DataSender& sender = *GameContext::GetIntance().dataSender;
        sender.URL_SERVER_LOGIN = server.url() + "/";
        sender.URL_REQUEST_CHECK_DUMMY = server.url() + "/sub";
        engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
        RunFrames(3);
    }
    void TearDown() override {
        Constants::USE_ASSET_BUNDLE = true;
        BoxServers::Reset();
        UiFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Shows(const char* path) const {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }

    AccountServer server;
};

TEST_F(LoginE2ETest, GuestLoginReachesTheServerChoice) {
    ASSERT_TRUE(Shows("Canvas/BoxLogin"));
    GameContext::GetIntance().dataSender->LoginNow();
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
    const GameContext& c = GameContext::GetIntance();
    EXPECT_EQ(c.m_Username.rfind("guest_", 0), 0u);
    EXPECT_FALSE(c.m_Session.empty());
    ASSERT_EQ(BoxServers::m_LstServerInfo.size(), 4u);
    // No character anywhere: the first server, whose address is the stand-in game server.
    ASSERT_TRUE(c.m_ServerGame);
    EXPECT_EQ(c.m_ServerGame->m_ServerId, 1);
    EXPECT_EQ(c.m_ServerGame->m_ServerUrl, server.url());
    EXPECT_EQ(TextOf("Canvas/BoxServers/TextServerName"), "Amber");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(c.m_Session), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("checksum"), std::string::npos) << line.text;
    }
}

TEST_F(LoginE2ETest, StoreReviewCheckIsAnsweredNotUnderReview) {
    RunFrames(1);
    ASSERT_TRUE(Pump([&] {
        for (const auto& l : log.Lines())
            if (l.text.find("8015") != std::string::npos &&
                l.text.find("Request action") != std::string::npos)
                return true;
        return false;
    }));
    RunFor(0.5f);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Service id error"));
}

// Every way the guest login can fail on the wire or in its body ends back at a usable login box:
// a transport failure with the network toast and the failed-request record, a body that is not a
// reply with the error logged; never the server box, a hang or a crash.
TEST_F(LoginE2ETest, FailedGuestLoginsEndAtTheLoginBox) {
    const struct {
        const char* mode;
        bool transport;  // a transport failure (toast and 7895) rather than an unreadable body
    } cases[] = {{"refuse", true},    {"stall", true},    {"reset", true},
                 {"truncate", false}, {"garbage", false}, {"empty", false}};
    NetworkController* net = GameContext::GetIntance().dataSender->m_NetworkController.get();
    ASSERT_NE(net, nullptr);
    net->m_TimeoutSeconds = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        DataSender& sender = *GameContext::GetIntance().dataSender;
        if (std::string(c.mode) == "refuse") {
            // A port nobody listens on: bound, then closed.
            httplib::Server closed;
            const int port = closed.bind_to_any_port("127.0.0.1");
            closed.stop();
            sender.URL_SERVER_LOGIN = "http://127.0.0.1:" + std::to_string(port) + "/";
        } else {
            sender.URL_SERVER_LOGIN = server.url() + "/";
            server.SetFault(c.mode);
        }
        log.Clear();
        const int toasts = Toast::ShownCount();
        sender.LoginNow();
        const char* expected =
            c.transport ? "------- Service id error: 7792" : "Login reply is not a JSON object";
        ASSERT_TRUE(Pump([&] { return log.Contains(engine::LogType::Error, expected); }));
        RunFrames(2);
        EXPECT_EQ(Toast::ShownCount() > toasts, c.transport);
        EXPECT_TRUE(Shows("Canvas/BoxLogin"));
        EXPECT_FALSE(Shows("Canvas/BoxServers"));
        server.SetFault("none");
    }
    // The box is still usable: the next guest login gets through.
    GameContext::GetIntance().dataSender->URL_SERVER_LOGIN = server.url() + "/";
    net->m_TimeoutSeconds = 15;
    GameContext::GetIntance().dataSender->LoginNow();
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
}

}  // namespace
