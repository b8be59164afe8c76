// The settings window: its title and panels by tab, and the account panel (start values, music and
// sound switches, log-out, the password and feedback buttons, the verification reply). The help
// panel's two buttons open the same popups as the account panel's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "frame/SettingsFixture.h"
#include "frame/settings/PopupSettings.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/TabManager.h"
#include "home/PopupAccountInfo.h"
#include "startup/PopupTextInput.h"
#include "state/context/ServerInfo.h"

namespace {

using engine::LogType;
using engine::Ref;
using Texts = std::vector<std::string>;

const std::string kWindow = "Canvas/PopupSettings(Clone)";
const std::string kContent = kWindow + "/Content/";
// The account panel and the help panel have buttons of the same names, so the two prefixes tell
// them apart.
const std::string kInfo = kContent + "Body/PanelInfo/";
const std::string kHelp = kContent + "Body/PanelHelp/";

class PopupSettingsTest : public SettingsFixture {
protected:
    // Waits half a second so the window is ready for clicks. The Ref it returns does not keep the
    // window alive for the tests that drop it; they reach the window by path.
    Ref<PopupSettings> Open() {
        Ref<PopupSettings> window(PopupSettings::ShowUp());
        RunFor(0.5f);
        return window;
    }
    std::string Title() const { return TextOf(kContent + "TextTitle"); }
    // Which of the info, feedback and help panels show.
    std::vector<bool> Panels() const {
        return {IsActive(kContent + "Body/PanelInfo"), IsActive(kContent + "Body/PanelFeedback"),
                IsActive(kContent + "Body/PanelHelp")};
    }
    // Lit needs the On image showing and the Off image hidden, so a switch showing both at once
    // does not count as lit.
    bool Lit(const std::string& switchPath) const {
        return IsActive(switchPath + "/On") && !IsActive(switchPath + "/Off");
    }
};

TEST_F(PopupSettingsTest, TitleAndPanelFollowTheTab) {
    Open();
    EXPECT_TRUE(log.Contains(LogType::Info, "-- List notify id:"));
    EXPECT_EQ(Title(), "Information");
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
    struct Step {
        const char* tab;
        const char* title;
        std::vector<bool> panels;
    };
    // The steps run in one window and depend on their order: the settings tab has no title of its
    // own here, so it is expected to show "Feedback" left by the step before, and none of the
    // three panels.
    const Step steps[] = {
        {"TabHelp", "Help", {false, false, true}},
        {"TabFeedback", "Feedback", {false, true, false}},
        {"TabSetting", "Feedback", {false, false, false}},  // the settings tab keeps the title
        {"TabInfo", "Information", {true, false, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        ASSERT_TRUE(Click(kContent + "TabBar/" + s.tab));
        EXPECT_EQ(Title(), s.title);
        EXPECT_EQ(Panels(), s.panels);
    }
}

TEST_F(PopupSettingsTest, NoTabLeavesTheTitleAndHidesThePanels) {
    Ref<PopupSettings> window = Open();
    window->OnTabActive(0, PopupSettings::TAB_HELP);
    // Calls the handler directly instead of clicking. The help tab is chosen first so that there
    // is a title to keep, and "Help" must survive while the panels go dark.
    window->OnTabActive(0, TabManager::kNoTab);
    EXPECT_EQ(Title(), "Help");
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false}));
}

TEST_F(PopupSettingsTest, AccountPanelShowsTheSessionAndTheStoredSwitches) {
    GameContext& context = GameContext::GetIntance();
    // The level, the server and both stored switches are set before Open, because the panel takes
    // its start values from them.
    context.m_PlayerLevel = 37;
    context.m_ServerGame = std::make_shared<ServerInfo>(3, "Server 3", "http://game.test");
    // Sound is off and music on, so a panel that mixed up the two settings would fail both checks
    // below.
    SettingManager::SaveSoundSetting(false);
    SettingManager::SaveMusicSetting(true);
    Open();
    EXPECT_EQ(TextOf(kInfo + "TextUsername"), "Player1");
    EXPECT_EQ(TextOf(kInfo + "TextServer"), "Server 3");
    EXPECT_EQ(TextOf(kInfo + "PlayerAvatar/TagLevel/TextLevel"), "37");
    EXPECT_FALSE(Lit(kInfo + "ButtonSound"));
    EXPECT_TRUE(Lit(kInfo + "ButtonMusic"));
}

TEST_F(PopupSettingsTest, SwitchesFlipTheStoreTheSessionAndTheMusic) {
    GameContext& context = GameContext::GetIntance();
    SettingManager::SaveSoundSetting(true);
    SettingManager::SaveMusicSetting(true);
    // Builds a sound player with its audio source by hand, so the music switch has something to
    // start and stop.
    auto* player = engine::SceneObject::Create("SoundManager");
    auto* source = player->Add<engine::AudioSource>();
    SoundManager& sound = *player->Add<SoundManager>();
    sound.mAudioSource = source;
    Open();

    ASSERT_TRUE(Click(kInfo + "ButtonMusic"));
    // One click must change the store, the session flag, the picture on the button and the playing
    // music together. A change that misses one of them would leave the panel at odds with what is
    // heard or with what is loaded next time.
    EXPECT_FALSE(SettingManager::GetMusicSetting());
    EXPECT_FALSE(context.m_MusicOn);
    EXPECT_FALSE(Lit(kInfo + "ButtonMusic"));
    EXPECT_FALSE(sound.mBackgroundSoundPlaying);

    ASSERT_TRUE(Click(kInfo + "ButtonMusic"));
    EXPECT_TRUE(SettingManager::GetMusicSetting());
    EXPECT_TRUE(context.m_MusicOn);
    EXPECT_TRUE(Lit(kInfo + "ButtonMusic"));
    EXPECT_TRUE(sound.mBackgroundSoundPlaying);
    // Switching music back on starts the home track, not just the flag.
    EXPECT_EQ(sound.m_BackgroundType, BackgroundMusicType::MusicHome);

    // The sound switch is followed through the same store, session and picture, off and then on
    // again. The music state is not checked here.
    ASSERT_TRUE(Click(kInfo + "ButtonSound"));
    EXPECT_FALSE(SettingManager::GetSoundSetting());
    EXPECT_FALSE(context.m_SoundOn);
    EXPECT_FALSE(Lit(kInfo + "ButtonSound"));
    ASSERT_TRUE(Click(kInfo + "ButtonSound"));
    EXPECT_TRUE(SettingManager::GetSoundSetting());
    EXPECT_TRUE(context.m_SoundOn);
    EXPECT_TRUE(Lit(kInfo + "ButtonSound"));
}

TEST_F(PopupSettingsTest, LogOutClearsThePlayerAndGoesToTheLoginScreen) {
    // Registers a small scene with a single root object under the name that log-out loads, so the
    // change of scene can complete.
    engine::SceneManager::Register("LoginScene",
                                   [](engine::SceneBuilder& scene) { scene.Create("LoginRoot"); });
    GameContext& context = GameContext::GetIntance();
    context.m_Session = "session-1";
    Open();
    ASSERT_TRUE(Click(kInfo + "ButtonLogOut"));
    // The active scene is read after one frame, which gives the scene change time to take effect.
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoginScene");
    EXPECT_EQ(context.m_UserId, 0);
    EXPECT_EQ(context.m_Username, "");
    EXPECT_EQ(context.m_Session, "");
}

TEST_F(PopupSettingsTest, VerificationReplyOpensAMessageBox) {
    Open();
    // The reply is delivered without a request before it: the open settings window reacts to the
    // message itself. The box has a single OK button, so its second button must stay hidden.
    Deliver(DataSender::VERIFY_FB);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/PopupMessage(Clone)/Content/TextMessage"), "Account verified");
    EXPECT_EQ(TextOf("Canvas/PopupMessage(Clone)/Content/ButtonAction1/TextAction1"), "OK");
    EXPECT_FALSE(IsActive("Canvas/PopupMessage(Clone)/Content/ButtonAction2"));
}

TEST_F(PopupSettingsTest, FeedbackButtonsOpenTheTextInputThatSendsFeedback) {
    // Runs the same steps for the account panel's button and the help panel's, each in a new
    // window.
    for (const std::string& button : {kInfo + "ButtonFeedback", kHelp + "ButtonFeedback"}) {
        SCOPED_TRACE(button);
        Open();
        // The window opens on the account panel, so the help panel's button can be reached only
        // after its tab is chosen.
        if (button.starts_with(kHelp)) {
            ASSERT_TRUE(Click(kContent + "TabBar/TabHelp"));
        }
        ASSERT_TRUE(Click(button));
        RunFor(0.5f);  // the text input slides in
        const std::string input = "Canvas/PopupTextInput(Clone)/Content/";
        EXPECT_EQ(TextOf(input + "TextTitle"), "Send us your feedback");
        EXPECT_EQ(TextOf(input + "ButtonAction/TextAction"), "Send");
        Type(input + "InputText", "123456789");
        ASSERT_TRUE(Click(input + "ButtonAction"));  // nine characters: too short
        EXPECT_TRUE(Shows("Canvas/PopupTextInput(Clone)"));
        // Twelve characters as typed, ten once trimmed: just long enough, and the trimmed text is
        // what gets sent. This popup asks for ten characters, while the feedback box accepts five.
        Type(input + "InputText", " 1234567890 ");
        ASSERT_TRUE(Click(input + "ButtonAction"));
        EXPECT_EQ(Find("Canvas/PopupTextInput(Clone)"), nullptr);
        // The window is removed and a frame is run so that the next pass finds its own window
        // under the same path, not this one.
        engine::Destroy(Find(kWindow));
        RunFrames(1);
    }
    // One text per pass: the nine-character tries sent nothing.
    EXPECT_EQ(FeedbackSent(), (Texts{"1234567890", "1234567890"}));
}

TEST_F(PopupSettingsTest, PasswordButtonsOpenThePasswordChange) {
    Open();
    ASSERT_TRUE(Click(kInfo + "ButtonChangePassword"));
    EXPECT_TRUE(Shows("Canvas/PopupChangePassword(Clone)"));
    // The first password popup is removed before the second button is tried; otherwise the last
    // check would pass on the old popup.
    engine::Destroy(Find("Canvas/PopupChangePassword(Clone)"));
    RunFrames(1);
    ASSERT_TRUE(Click(kContent + "TabBar/TabHelp"));
    ASSERT_TRUE(Click(kHelp + "ButtonChangePassword"));
    EXPECT_TRUE(Shows("Canvas/PopupChangePassword(Clone)"));
}

TEST_F(PopupSettingsTest, TheAccountButtonOpensTheAccountPopupThatClosesAgain) {
    // The popup is built from a template, so this has to come before the click that opens it.
    PopupAccountInfo::RegisterTemplate();
    Open();
    ASSERT_TRUE(Click(kInfo + "ButtonAccount"));
    RunFor(0.5f);
    ASSERT_TRUE(Shows("Canvas/PopupAccountInfo(Clone)"));
    ASSERT_TRUE(Click("Canvas/PopupAccountInfo(Clone)/Content/ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(Find("Canvas/PopupAccountInfo(Clone)"), nullptr);
    // Closing the account popup leaves the settings window below it open.
    EXPECT_TRUE(Shows("Canvas/PopupSettings(Clone)"));
}

TEST_F(PopupSettingsTest, FeedbackTabsConfirmationRemovesOnlyItsPanel) {
    Open();
    ASSERT_TRUE(Click(kContent + "TabBar/TabFeedback"));
    Type(kContent + "Body/PanelFeedback/InputText", "lovely game");
    ASSERT_TRUE(Click(kContent + "Body/PanelFeedback/ButtonAction"));
    EXPECT_EQ(FeedbackSent(), Texts{"lovely game"});
    Deliver(DataSender::FEED_BACK);
    // Here the feedback panel is a child of the window, so the confirmation takes away that child
    // alone. In the separate feedback popup the panel sits on the popup's root object, and the
    // same reply removes the whole popup.
    EXPECT_EQ(Find(kContent + "Body/PanelFeedback"), nullptr);
    EXPECT_TRUE(Shows(kWindow));
}

}  // namespace
