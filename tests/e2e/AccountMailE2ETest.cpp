// The account screens against the stand-in server, in-process over real HTTP: over the home hub the
// account popup renames a player without a name for free, and the hub's mail button opens the mail box,
// where a mail's reward is claimed and comes back collected.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "AccountActions.h"
#include "BuildPaths.h"
#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "home/Home2Scene.h"
#include "home/MailContent.h"
#include "home/PanelHomeMenu.h"
#include "home/PopupAccountInfo.h"
#include "home/PopupMailBox.h"
#include "home/PopupRename.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/PopupTextInput.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace fs = std::filesystem;

namespace {

// Both route sets are registered on the inherited m_server before Start, so no request can arrive
// while a route is still missing.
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
    // Stops here rather than leaving it to the base, so the server has ended before any base
    // member is destroyed.
    ~StandInServer() { Stop(); }
};

class AccountMailE2ETest : public engine::testing::UiFixture {
protected:
    // Order matters: templates and the scene are registered first, then the user, session and
    // server address are set, and only then is the hub loaded, because it sends its first requests
    // from that context. No login is made; the session is written in directly.
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        PopupMessage::RegisterTemplate();
        GameItem::RegisterTemplate();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        PopupMailBox::RegisterTemplate();
        PopupAccountInfo::RegisterTemplate();
        Home2Scene::RegisterScene();
        // The currencies the sample mails carry.
        dbfixture::AddConsumable(1000, "Gem");
        dbfixture::AddConsumable(1001, "Gold");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "dev-session-1";
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
        // Wait for the hub's first replies, so no loading panel covers it.
        ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_UserFriend != nullptr; }));
    }

    // Built with the fixture, before SetUp runs, so its url() is ready there, and destroyed only
    // after TearDown. GoogleTest makes a new fixture, and so a new server, for each test.
    StandInServer server;
};

TEST_F(AccountMailE2ETest, RenameForFreeThenClaimAMailFromTheHub) {
    GameContext& context = GameContext::GetIntance();
    context.m_ScreenName = "";
    // A price above zero shows that the free button below comes from the empty name and not from a
    // rename that costs nothing.
    MiscData::m_CostGemRename = 50;
    ASSERT_NE(PopupAccountInfo::ShowUp(), nullptr);
    RunFrames(2);
    const std::string panel = "Canvas/PopupAccountInfo(Clone)/Content/";
    EXPECT_EQ(TextOf(panel + "TextPlayername"), "???");
    // The loading panel covers the screen while the avatar list is on its way.
    ASSERT_TRUE(Pump([&] { return Click(panel + "ButtonEditName"); }));
    // The next check looks at the button once and does not retry, so the rename popup gets half a
    // second of frames to appear first.
    RunFor(0.5f);
    const std::string rename = "Canvas/PopupRename(Clone)/Content/";
    ASSERT_TRUE(IsActive(rename + "ButtonSaveFree"));
    // Two spaces lead and one trails; the name must come back as "Captain Rin", trimmed at both
    // ends with its inner space kept.
    Find(rename + "InputName")->Get<engine::InputField>()->SetText("  Captain Rin ");
    ASSERT_TRUE(Pump([&] { return Click(rename + "ButtonSaveFree"); }));
    // The context is waited on first because the new name arrives with a reply; the panel's text
    // is then expected to have changed already.
    ASSERT_TRUE(Pump([&] { return context.m_ScreenName == "Captain Rin"; }));
    EXPECT_EQ(TextOf(panel + "TextPlayername"), "Captain Rin");
    // The rename popup has to be gone before the account popup is closed, or it could still cover
    // the hub's mail button.
    ASSERT_TRUE(Pump([] { return engine::SceneObject::FindFirst<PopupRename>() == nullptr; }));
    engine::SceneObject::FindFirst<PopupAccountInfo>()->ButtonCloseClick();
    RunFrames(2);

    ASSERT_TRUE(Pump([&] { return Click("Canvas/PanelTopRight/ButtonMail"); }));
    auto* box = engine::SceneObject::FindFirst<PopupMailBox>();
    ASSERT_NE(box, nullptr);
    // The list stays empty until the server answers. Waiting here also makes the m_LstMail[0] at
    // the end valid.
    ASSERT_TRUE(Pump([&] { return !box->m_LstMail.empty(); }));
    const std::string content = "Canvas/PopupMailBox(Clone)/Content/";
    EXPECT_EQ(TextOf(content + "BoxMail/TextContent"), "Your first supplies.");
    ASSERT_TRUE(IsActive(content + "BoxMail/ButtonClaim"));
    ASSERT_TRUE(Pump([&] { return Click(content + "BoxMail/ButtonClaim"); }));
    // The tick appears only after the claim is answered. The button and the mail's own flag are
    // checked after it, so both the display and the data behind it must have changed.
    ASSERT_TRUE(Pump([&] { return IsActive(content + "BoxMail/TickCollected"); }));
    EXPECT_FALSE(IsActive(content + "BoxMail/ButtonClaim"));
    EXPECT_TRUE(box->m_LstMail[0]->m_DoneProcessed);
}

}  // namespace
