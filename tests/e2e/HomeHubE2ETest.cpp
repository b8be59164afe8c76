// The home hub against the stand-in server: the client program goes from the splash to the hub and its
// own requests are answered; in-process over real HTTP, the hub's status replies light their red dots
// and its buttons reach the features this client has.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "GameServer.h"
#include "HubReplies.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/PopupSettings.h"
#include "frame/settings/SettingsTemplates.h"
#include "home/Home2Scene.h"
#include "home/PanelHomeMenu.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/PopupTextInput.h"
#include "state/context/GameContext.h"
#include "state/models/UserFriendModel.h"

namespace fs = std::filesystem;

namespace {

class StandInServer : public e2e::InProcessServer {
public:
    StandInServer() {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        config.bundleKeyFile = fs::path(KESTROW_TEST_DATA) / "bundles/dev-signing-key.pem";
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddDevServerRoutes(m_server, config);
        Start();
    }
    ~StandInServer() { Stop(); }
};

TEST(HomeHubRunE2ETest, TheClientGoesFromTheSplashToTheHubAndItsRequestsAreAnswered) {
    StandInServer server;
    const fs::path home = fs::temp_directory_path() / ("kestrow-hub-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    // Until the hub's notification request (114), sent after its start batch, is answered, and the quest
    // status of that batch is handled: a reply is logged as it arrives and handled on a later frame.
    const e2e::ClientRun run = e2e::RunClientUntilAll(
        {"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login", "--log-level", "info"}, home,
        {"\u25bc Response action= 114", Home2Scene::kNoHomeQuestLog}, e2e::kHangSeconds);
    const std::string& out = run.output;
    EXPECT_TRUE(run.sawUntil) << out;
    EXPECT_EQ(run.exitCode, 0) << "SIGTERM ends the run as a quit does";
    fs::remove_all(home);
    engine::RunShutdownHooks();
    const size_t hub = out.find("scene: Home2Scene");
    ASSERT_NE(hub, std::string::npos) << out;
    const std::string after = out.substr(hub);
    for (int id : {261, 307, 309, 430, 607})
        EXPECT_NE(after.find("Response action= " + std::to_string(id)), std::string::npos) << id;
    // The sample player has finished the home quests; the hot-fix object came from a copy it trusts.
    EXPECT_NE(after.find("--------- NO HOME QUEST"), std::string::npos);
    EXPECT_NE(after.find("------- Load Hot fix:"), std::string::npos);
    EXPECT_EQ(after.find("ERRROR: No LuaHotFix found"), std::string::npos);
    EXPECT_EQ(after.find("ParsePb CommonVector"), std::string::npos) << after;
}

class HomeHubE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        Home2Scene::RegisterScene();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "dev-session-1";
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
    }

    StandInServer server;
};

TEST_F(HomeHubE2ETest, StatusRepliesFromTheServerLightTheRedDotsAndFillTheFriendBook) {
    // The sample player's daily quest 1 waits to be collected.
    ASSERT_TRUE(Pump([] {
        return NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_QUEST);
    }));
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_UserFriend != nullptr; }));
    EXPECT_EQ(GameContext::GetIntance().m_UserFriend->limitFriend, 30);
    // Its challenge 101 and its second invitation milestone wait too.
    ASSERT_TRUE(Pump([] {
        return NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES);
    }));
    ASSERT_TRUE(Pump([] {
        return NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_INVITE_FRIEND);
    }));
}

TEST_F(HomeHubE2ETest, TheAvatarOpensTheSettingsAndFeedbackReachesTheServer) {
    // Wait for the first replies, so no loading panel covers the hub.
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_UserFriend != nullptr; }));
    ASSERT_TRUE(Pump([&] { return Click("Canvas/Header/ImageAvt"); }));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupSettings>(), nullptr);
    engine::Destroy(engine::SceneObject::FindFirst<PopupSettings>()->sceneObject());
    RunFrames(1);

    ASSERT_TRUE(Click("Canvas/PanelLeft/GroupButton/ButtonFeedback"));
    auto* input = engine::SceneObject::FindFirst<PopupTextInput>();
    ASSERT_NE(input, nullptr);
    const int toasts = Toast::ShownCount();
    input->m_ActionCb("The hub looks great at night");
    // The server's answer 115 is thanked with a toast.
    ASSERT_TRUE(Pump([&] { return Toast::ShownCount() > toasts; }));
}

}  // namespace

namespace {

TEST(HubRepliesTest, ReadsVectorsAndListsAndRefusesAnythingElse) {
    std::string error;
    auto replies = devserver::HubReplies::Parse(
        R"({"261": {"longs": [1, 3, 2, 5]}, "307": {"vectors": [{"longs": [0]}, {"longs": [1, 1], "strings": ["a"]}]}})",
        &error);
    ASSERT_TRUE(replies) << error;
    ASSERT_EQ(replies->size(), 2u);
    const engine::Bytes quest((*replies)[0].second.begin(), (*replies)[0].second.end());
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(&quest);
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->aLong(), (std::vector<int64_t>{1, 3, 2, 5}));
    const engine::Bytes daily((*replies)[1].second.begin(), (*replies)[1].second.end());
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&daily);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->aVector().size(), 2u);
    EXPECT_EQ(list->aVector()[1].aString(), (std::vector<std::string>{"a"}));
    for (const char* bad : {"[]", "{\"x\": {}}", "{\"261\": {\"longs\": [\"one\"]}}", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(devserver::HubReplies::Parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
