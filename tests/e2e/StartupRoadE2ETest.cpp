// The real start-up road over real HTTP (curl) against the stand-in server on a free loopback port:
// splash, guest login, asset list and bundle downloads, the preselected server, the game login, the
// initial load of the sample player, "Home2Scene". Then every fault mode of the stand-in game server
// ("refuse" a game-server address with no listener), once on the game login and once on the initial load:
// each ends in what the player is told (the network toast with the server box still usable, or the load's
// error naming the missing answers with its retry), never in a hang or a crash, and the road then goes on to
// the home hub.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "StandInServer.h"
#include "content/BundleIntegrity.h"
#include "content/PanelLoadingAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "engine/testing/UiTesting.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "home/Home2Scene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/PanelInitData.h"
#include "startup/PopupSelectServer.h"
#include "startup/SplashScene.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/items/PlayerInventory.h"

namespace {

using e2e::StandInServer;

constexpr const char* kLoadError = "Loading failed";
constexpr const char* kAllMissing = "Loading failed [200,253,250,251,900,113,360]";

class StartupRoadE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::TextFiles::AddFolder((std::string(KESTROW_DATA_DIR) + "/resources"));
        std::ifstream key(std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex");
        std::string hex;
        key >> hex;
        engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY, hex);
        UseWords({{"MSG_LOADING_DATA_ERROR", kLoadError}, {"ACTION_TRY", "Retry"}});
        FeedbackTemplates::RegisterAll();
        PopupSelectServer::RegisterTemplate();
        PanelLoadingAsset::RegisterTemplate();
        PanelInitData::RegisterTemplate();
        SplashScene::RegisterScene();
        LoginScene::RegisterScene();
        Home2Scene::RegisterScene();
        BoxServers::Reset();
        DataSender& sender = *GameContext::GetIntance().dataSender;
        sender.URL_SERVER_LOGIN = server.url() + "/";
        sender.URL_REQUEST_LIST_ASSET = server.url() + "/pack5";
        sender.URL_REQUEST_CHECK_DUMMY = server.url() + "/sub";
        net = sender.m_NetworkController.get();
        ASSERT_NE(net, nullptr);
        // A stalled exchange fails after 1 s rather than 15.
        net->m_TimeoutSeconds = 1;
    }
    void TearDown() override {
        BoxServers::Reset();
        UiFixture::TearDown();
    }

    // Driven frames with short real pauses, until done or 30 s of real time.
    bool Pump(const std::function<bool()>& done, int seconds = 30) {
        return EngineFixture::Pump(done, seconds, 500);
    }
    bool Shows(const char* path) const {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
    PopupMessage* Message() const { return engine::SceneObject::FindFirst<PopupMessage>(); }
    PanelInitData* Panel() const { return engine::SceneObject::FindFirst<PanelInitData>(); }

    // Splash to the server box with a guest login and the bundle downloads.
    void ReachServerBox() {
        engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
        ASSERT_TRUE(Pump([&] { return Scene() == LoginScene::SCENE_NAME && Shows("Canvas/BoxLogin"); }));
        GameContext::GetIntance().dataSender->LoginNow();
        ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); })) << "the guest login or the downloads";
    }
    void Enter() { LoginScene::Instance->m_BoxServers->Get<BoxServers>()->ButtonEnterClick(); }
    // The stand-in game server's fault switch, except "refuse": the game server's address then has no
    // listener at all, so every connection is refused (any other mode puts the address back).
    void SetGameFault(const std::string& mode) {
        GameContext& context = GameContext::GetIntance();
        if (m_gameUrl.empty() && context.m_ServerGame) m_gameUrl = context.m_ServerGame->m_ServerUrl;
        const std::string url = mode == "refuse" ? e2e::RefusingUrl() : m_gameUrl;
        if (context.m_ServerGame) context.m_ServerGame->m_ServerUrl = url;
        if (!net->m_UrlGameServer.empty()) net->m_UrlGameServer = url;
        server.SetGameFault(mode == "refuse" ? "none" : mode);
    }

    StandInServer server;
    NetworkController* net = nullptr;
    std::string m_gameUrl;
};

TEST_F(StartupRoadE2ETest, SplashToTheHomeHubWithAGuestLoginAndTheSamplePlayer) {
    ReachServerBox();
    EXPECT_NE(PanelLoadingAsset::Instance.get(), nullptr) << "the bundles were downloaded on the panel";
    // The login background came with its bundle, from the cache it was just saved into.
    engine::SceneObject* theme = Find("Canvas/ThemeBgrContainer");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->childCount(), 1);
    Enter();
    ASSERT_TRUE(Pump([&] { return Scene() == "Home2Scene"; }));
    const GameContext& c = GameContext::GetIntance();
    EXPECT_EQ(c.m_UserId, 42);
    EXPECT_EQ(c.m_ScreenName, "player");
    EXPECT_EQ(c.m_Gold, 5000) << "the consumables reply sets the gold counter";
    EXPECT_EQ(c.m_LevelVIP, 2);
    EXPECT_EQ(c.m_GuildId, -1);
    const PlayerInventory& inv = PlayerInventory::GetInstance();
    // All but the unsynced hero, the altar's, breeding's and fusion's heroes among them.
    EXPECT_EQ(inv.m_LstHeroModel.size(), 38u);
    // The sample bag holds every kind (the shards with four kinds of fusion cards).
    EXPECT_EQ(inv.m_LstItemEquipment.size(), 4u);
    EXPECT_EQ(inv.m_LstItemArtifact.size(), 2u);
    EXPECT_EQ(inv.m_LstItemShard.size(), 7u);
    EXPECT_EQ(inv.m_LstPetModel->size(), 2u);
    EXPECT_EQ(inv.m_LstItemGem.size(), 8u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(c.m_Session), std::string::npos) << line.text;
}

TEST_F(StartupRoadE2ETest, AGameLoginThatFailsOnTheWireLeavesAUsableServerBox) {
    const struct {
        const char* mode;
        bool toast;  // the network toast: every failure, a reply that does not decode included
    } cases[] = {{"refuse", true},   {"stall", true},   {"reset", true},
                 {"truncate", true}, {"garbage", true}, {"empty", true}};
    ReachServerBox();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetGameFault(c.mode);
        const int toasts = Toast::ShownCount();
        log.Clear();
        Enter();
        ASSERT_TRUE(Pump([&] {
            return Toast::ShownCount() > toasts || log.Contains(engine::LogType::Error, "Can not decode") ||
                   log.Contains(engine::LogType::Error, "Received no PbAction");
        }));
        RunFrames(3);
        EXPECT_EQ(Toast::ShownCount() > toasts, c.toast);
        EXPECT_TRUE(Shows("Canvas/BoxServers"));
        EXPECT_EQ(Panel(), nullptr) << "no load without a login";
        SetGameFault("none");
    }
    Enter();
    ASSERT_TRUE(Pump([&] { return Scene() == "Home2Scene"; }));
}

TEST_F(StartupRoadE2ETest, AnInitialLoadThatGetsNoAnswersNamesThemAllAndItsRetryGoesHome) {
    ReachServerBox();
    for (const char* mode : {"reset", "refuse", "stall", "truncate", "garbage", "empty"}) {
        SCOPED_TRACE(mode);
        if (!Panel()) {
            Enter();
            ASSERT_TRUE(Pump([&] { return Panel() != nullptr; })) << "the game login";
        }
        // The login is in; every list request from now on meets the fault.
        SetGameFault(mode);
        if (Message()) {
            Message()->ButtonAction1Click();
            RunFrames(1);
            ASSERT_EQ(Message(), nullptr) << "the retry closes the box";
        }
        ASSERT_TRUE(Pump([&] { return Message() != nullptr; }));
        EXPECT_EQ(Message()->m_TextMessage->text(), kAllMissing);
        EXPECT_EQ(Scene(), LoginScene::SCENE_NAME);
        SetGameFault("none");
    }
    Message()->ButtonAction1Click();
    ASSERT_TRUE(Pump([&] { return Scene() == "Home2Scene"; }));
}

TEST_F(StartupRoadE2ETest, AServerThatLeavesAnswersOutGetsThemNamedInOrder) {
    const struct {
        const char* dropped;
        const char* text;
    } cases[] = {{"200", "Loading failed [200]"}, {"360,113", "Loading failed [113,360]"}};
    ReachServerBox();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        server.DropAnswers(c.dropped);
        if (Message()) {
            Message()->ButtonAction1Click();
            RunFrames(1);
        } else {
            Enter();
        }
        ASSERT_TRUE(Pump([&] { return Message() != nullptr; }));
        EXPECT_EQ(Message()->m_TextMessage->text(), c.text);
    }
    server.DropAnswers("none");
    Message()->ButtonAction1Click();
    ASSERT_TRUE(Pump([&] { return Scene() == "Home2Scene"; }));
}

TEST_F(StartupRoadE2ETest, TheLoadErrorClosedWithItsCloseButtonRetriesAndGoesHome) {
    ReachServerBox();
    server.DropAnswers("200");
    Enter();
    ASSERT_TRUE(Pump([&] { return Message() != nullptr; }));
    EXPECT_EQ(Message()->m_TextMessage->text(), "Loading failed [200]");
    server.DropAnswers("none");
    RunFor(0.5f);  // the box's opening animation
    ASSERT_TRUE(Click(Message()->sceneObject()->path() + "/Content/ButtonClose"));
    ASSERT_TRUE(Pump([&] { return Scene() == "Home2Scene"; })) << "closed, the box retried the load";
}

TEST_F(StartupRoadE2ETest, EveryAccountServiceFaultEndsInAToastAndTheRetryGoesHome) {
    engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
    ASSERT_TRUE(Pump([&] { return Scene() == LoginScene::SCENE_NAME && Shows("Canvas/BoxLogin"); }));
    DataSender& sender = *GameContext::GetIntance().dataSender;
    const std::string account = sender.URL_SERVER_LOGIN;
    for (const char* mode : {"refuse", "refuse2", "stall", "reset", "truncate", "garbage", "empty"}) {
        SCOPED_TRACE(mode);
        // "refuse": an account-service address with no listener; "refuse2" the stand-in's own switch.
        const bool closedPort = std::string(mode) == "refuse";
        sender.URL_SERVER_LOGIN = closedPort ? e2e::RefusingUrl() + "/" : account;
        server.SetAccountFault(closedPort ? "none" : std::string(mode) == "refuse2" ? "refuse" : mode);
        const int toasts = Toast::ShownCount();
        sender.LoginNow();
        ASSERT_TRUE(Pump([&] { return Toast::ShownCount() > toasts; })) << "the player is told";
        RunFrames(3);
        EXPECT_TRUE(Shows("Canvas/BoxLogin")) << "and can try again";
        EXPECT_FALSE(Shows("Canvas/BoxServers"));
        server.SetAccountFault("none");
    }
    sender.URL_SERVER_LOGIN = account;
    sender.LoginNow();
    ASSERT_TRUE(Pump([&] { return Shows("Canvas/BoxServers"); }));
    Enter();
    ASSERT_TRUE(Pump([&] { return Scene() == "Home2Scene"; }));
}

}  // namespace
