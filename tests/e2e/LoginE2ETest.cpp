// The real login scene over real HTTP (curl) against the stand-in account service on a free loopback
// port: a guest login reaches the server choice with the fixture's servers, and the chosen server's
// address is the stand-in game server. Nothing of the reply reaches the log.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "GameServer.h"
#include "InProcessClient.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "engine/CredentialStore.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/PopupSelectServer.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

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
    bool Shows(const std::string& path) const {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    void Type(const std::string& path, const std::string& text) {
        engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->Get<engine::InputField>()->SetText(text);
    }
    // Types the account and taps the login button, as a player does.
    void LogIn(const std::string& account, const std::string& password) {
        Type("Canvas/BoxLogin/BoxEmail/FieldUsername", account);
        Type("Canvas/BoxLogin/BoxEmail/FieldPwd", password);
        ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonLogin"));
    }
    bool MessageShows(const std::string& text) {
        return Find("Canvas/PopupMessage(Clone)") &&
               TextOf("Canvas/PopupMessage(Clone)/Content/TextMessage") == text;
    }

    AccountServer server;
};

TEST_F(LoginE2ETest, GuestLoginReachesTheServerChoice) {
    ASSERT_TRUE(Shows("Canvas/BoxLogin"));
    RunFor(0.6f);  // the start-up blocker
    ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonPlayNow"));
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

TEST_F(LoginE2ETest, AccountLoginThroughTheBoxReachesTheServerWithTheCharacter) {
    RunFor(0.6f);  // the start-up blocker
    LogIn("  RIN ", "lake-9");
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
    const GameContext& c = GameContext::GetIntance();
    EXPECT_EQ(c.m_Username, "rin");
    EXPECT_EQ(c.m_LoginType, LoginScene::LOGIN_TYPE_ACCOUNT);
    // The account has a character on server 2 only.
    ASSERT_TRUE(c.m_ServerGame);
    EXPECT_EQ(c.m_ServerGame->m_ServerId, 2);
    EXPECT_EQ(TextOf("Canvas/BoxServers/TextServerName"), "Birch");
    // Remembered for the next start; the password only in the protected store.
    EXPECT_EQ(SettingManager::GetUsername(), "rin");
    EXPECT_EQ(SettingManager::EmailLogin(), "rin.lake@mail.test");
    EXPECT_EQ(engine::CredentialStore::Get(SettingManager::KEY_PASSWORD).value_or(""), "lake-9");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("lake-9"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(c.m_Session), std::string::npos) << line.text;
    }
}

TEST_F(LoginE2ETest, AWrongPasswordShowsTheServiceTextAndTheBoxStaysUsable) {
    RunFor(0.6f);
    LogIn("rin", "not-it");
    ASSERT_TRUE(Pump([&] { return MessageShows("Wrong account name or password"); }));
    RunFor(0.3f);
    ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
    EXPECT_EQ(SettingManager::GetUsername(), "");
    LogIn("rin", "lake-9");
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
}

// A new account: the registration box sends it, the accepted reply types it into the login box, and
// the player's tap logs in with it; the same name a second time is refused by the service.
TEST_F(LoginE2ETest, RegistrationThenLoginWithTheNewAccount) {
    RunFor(0.6f);
    ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonRegister"));
    ASSERT_TRUE(Shows("Canvas/BoxRegister"));
    Type("Canvas/BoxRegister/FieldUsername", "NewPlayer7");
    Type("Canvas/BoxRegister/FieldPwd1", "fresh-77");
    Type("Canvas/BoxRegister/FieldPwd2", "fresh-77");
    ASSERT_TRUE(Click("Canvas/BoxRegister/ButtonRegister"));
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxLogin"); }));
    EXPECT_EQ(TextOf("Canvas/BoxLogin/BoxEmail/FieldUsername"), "NewPlayer7");
    ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonLogin"));
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
    EXPECT_EQ(GameContext::GetIntance().m_Username, "newplayer7");

    ASSERT_TRUE(Click("Canvas/BoxServers/ButtonBack"));
    ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonRegister"));
    const int toasts = Toast::ShownCount();
    ASSERT_TRUE(Click("Canvas/BoxRegister/ButtonRegister"));
    ASSERT_TRUE(Pump([&] { return Toast::ShownCount() > toasts; }));
    EXPECT_EQ(Toast::LastText(), "Account name already taken");
    EXPECT_TRUE(Shows("Canvas/BoxRegister"));
}

TEST_F(LoginE2ETest, StoreReviewCheckIsAnsweredNotUnderReview) {
    const auto storeReview = [](int id) { return id == LoginScene::EVENT_STORE_REVIEW; };
    ASSERT_TRUE(Pump([&] {
        return e2e::LoggedWebRequests(log, storeReview).size() == 1 &&
               e2e::LoggedWebReplies(log, storeReview).size() == 1;
    }));
    RunFor(0.5f);  // the reply's handling
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Service id error"));
    EXPECT_FALSE(StaticData::IsSummitingStore);
}

// Every way the guest login can fail on the wire or in its body ends back at a usable login box with
// the service-error toast: a transport failure with the failed-request record, a body that is not a
// reply with the error logged; never the server box, a hang or a crash. "refuse" is a port nobody
// listens on, "refuse2" the stand-in's own switch that ends the connection before a reply byte.
TEST_F(LoginE2ETest, FailedGuestLoginsEndAtTheLoginBox) {
    const struct {
        const char* mode;
        bool transport;  // a transport failure (toast and 7895) rather than an unreadable body
    } cases[] = {{"refuse", true},    {"refuse2", true},  {"stall", true}, {"reset", true},
                 {"truncate", false}, {"garbage", false}, {"empty", false}};
    NetworkController* net = GameContext::GetIntance().dataSender->m_NetworkController.get();
    ASSERT_NE(net, nullptr);
    net->m_TimeoutSeconds = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        DataSender& sender = *GameContext::GetIntance().dataSender;
        if (std::string(c.mode) == "refuse") {
            sender.URL_SERVER_LOGIN = e2e::RefusingUrl() + "/";
        } else {
            sender.URL_SERVER_LOGIN = server.url() + "/";
            server.SetFault(std::string(c.mode) == "refuse2" ? "refuse" : c.mode);
        }
        log.Clear();
        const int toasts = Toast::ShownCount();
        sender.LoginNow();
        const char* expected =
            c.transport ? "------- Service id error: 7792" : "Login reply is not a JSON object";
        ASSERT_TRUE(Pump([&] { return log.Contains(engine::LogType::Error, expected); }));
        RunFrames(2);
        EXPECT_EQ(Toast::ShownCount(), toasts + 1) << "one toast, whatever went wrong";
        EXPECT_EQ(Toast::LastText(), "Error occurs while sending service:7792");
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

// The account login and the registration, sent from their boxes, against every fault: each ends back
// at the box it was sent from, usable, with the service-error toast (and the failed-request record of a
// transport failure or the error line of an unreadable body); never the server box, a hang or a crash.
TEST_F(LoginE2ETest, FailedAccountLoginsAndRegistrationsEndAtTheirBox) {
    RunFor(0.6f);
    NetworkController* net = GameContext::GetIntance().dataSender->m_NetworkController.get();
    ASSERT_NE(net, nullptr);
    net->m_TimeoutSeconds = 1;
    const char* modes[] = {"refuse", "stall", "reset", "truncate", "garbage", "empty"};
    const struct {
        const char* box;
        const char* button;
        const char* service;
        const char* unreadable;
    } kinds[] = {
        {"Canvas/BoxLogin", "Canvas/BoxLogin/ButtonLogin", "7891", "Login reply is not a JSON object"},
        {"Canvas/BoxRegister", "Canvas/BoxRegister/ButtonRegister", "7892",
         "Registration reply is not a JSON object"}};
    LoginScene* scene = LoginScene::Instance.get();
    ASSERT_NE(scene, nullptr);
    Type("Canvas/BoxLogin/BoxEmail/FieldUsername", "rin");
    Type("Canvas/BoxLogin/BoxEmail/FieldPwd", "lake-9");
    Type("Canvas/BoxRegister/FieldUsername", "another1");
    Type("Canvas/BoxRegister/FieldPwd1", "pass-1");
    Type("Canvas/BoxRegister/FieldPwd2", "pass-1");
    for (const auto& k : kinds) {
        for (const char* mode : modes) {
            SCOPED_TRACE(std::string(k.service) + " " + mode);
            if (std::string(k.box) == "Canvas/BoxLogin")
                scene->ShowBoxLogin();
            else
                scene->ShowBoxRegister();
            server.SetFault(mode);
            log.Clear();
            const int toasts = Toast::ShownCount();
            ASSERT_TRUE(Click(k.button));
            const bool transport =
                std::string(mode) == "refuse" || std::string(mode) == "stall" || std::string(mode) == "reset";
            const std::string expected =
                transport ? std::string("------- Service id error: ") + k.service : k.unreadable;
            ASSERT_TRUE(Pump([&] { return log.Contains(engine::LogType::Error, expected); }));
            RunFrames(2);
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), std::string("Error occurs while sending service:") + k.service);
            EXPECT_TRUE(Shows(k.box));
            EXPECT_FALSE(Shows("Canvas/BoxServers"));
            server.SetFault("none");
        }
    }
    net->m_TimeoutSeconds = 15;
    scene->ShowBoxLogin();
    ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonLogin"));
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
}

// The stand-in account service checks what a real one would: the checksum, the registration rules
// (it does not rely on the client's checks), the password, and which publisher ids and tokens it knows.
TEST_F(LoginE2ETest, StandInAccountServiceChecksWhatItIsSent) {
    auto sum = [](const std::string& text) { return Utils::Md5Sum(Utils::Md5Sum(text)); };
    auto status = [&](const std::string& path, const httplib::Params& params) {
        httplib::Client client("127.0.0.1", server.port());
        auto res = client.Get(path, params, httplib::Headers{});
        if (!res) return -100;
        auto json = nlohmann::json::parse(res->body, nullptr, false);
        return json.is_object() ? json.value("status", -1) : -2;
    };
    const struct {
        const char* what;
        std::string path;
        httplib::Params params;
        int status;
    } cases[] = {
        {"good login",
         "/login",
         {{"username", "rin"}, {"password", "lake-9"}, {"salt", "7"}, {"checksum", sum("rinlake-97")}},
         0},
        {"wrong password",
         "/login",
         {{"username", "rin"}, {"password", "lake-8"}, {"salt", "7"}, {"checksum", sum("rinlake-87")}},
         2},
        {"unknown account",
         "/login",
         {{"username", "nobody"}, {"password", "lake-9"}, {"salt", "7"}, {"checksum", sum("nobodylake-97")}},
         2},
        {"bad checksum",
         "/login",
         {{"username", "rin"}, {"password", "lake-9"}, {"salt", "7"}, {"checksum", sum("rinlake-98")}},
         1},
        {"no checksum", "/login", {{"username", "rin"}, {"password", "lake-9"}, {"salt", "7"}}, 1},
        {"name too short",
         "/register",
         {{"username", "abc"}, {"password", "pass1"}, {"salt", "1"}, {"checksum", sum("abcpass11")}},
         4},
        {"name with a symbol",
         "/register",
         {{"username", "ab_cd"}, {"password", "pass1"}, {"salt", "1"}, {"checksum", sum("ab_cdpass11")}},
         4},
        {"password with a blank",
         "/register",
         {{"username", "abcd"}, {"password", "pa ss"}, {"salt", "1"}, {"checksum", sum("abcdpa ss1")}},
         4},
        {"name taken",
         "/register",
         {{"username", "rin1"}, {"password", "pass1"}, {"salt", "1"}, {"checksum", sum("rin1pass11")}},
         0},
        {"name taken again",
         "/register",
         {{"username", "RIN1"}, {"password", "pass1"}, {"salt", "1"}, {"checksum", sum("RIN1pass11")}},
         3},
        {"known publisher id", "/loginById", {{"id", "pub-7"}}, 0},
        {"unknown publisher id", "/loginById", {{"id", "pub-8"}}, 2},
        {"no publisher id", "/loginById", {}, 2},
        {"known publisher token", "/loginWimo", {{"accessToken", "standin-publisher-token"}}, 0},
        {"unknown publisher token", "/loginWimo", {{"accessToken", "forged"}}, 2},
        {"no social token is known", "/loginFB", {{"accessToken", "anything"}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(status(c.path, c.params), c.status);
    }
}

}  // namespace
