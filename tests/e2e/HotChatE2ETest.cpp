// The home hub's chat ticker against the stand-in server over real HTTP: it asks for the world channel
// (103), shows its newest three messages with the senders' names and texts neutralised, and the
// player's own message shows once the reply to its send (102) brings it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandInServer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/HotChat.h"
#include "home/Home2Scene.h"
#include "home/PanelHomeMenu.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/PopupTextInput.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace {

class HotChatE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        Home2Scene::RegisterScene();
        MiscData::m_TimeRefeshHomeChat = 2;
        MiscData::m_TimerHideHomeChat = 20;
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "dev-session-1";
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
    }
    void TearDown() override {
        ChatDataManager::Clear();
        UiFixture::TearDown();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        if (auto* ticker = engine::SceneObject::FindFirst<HotChat>())
            for (const auto& t : ticker->m_lstChat) lines.push_back(t ? t->text() : "");
        return lines;
    }

    e2e::StandInServer server;
};

TEST_F(HotChatE2ETest, TheHubShowsTheNewestWorldMessagesAsWritten) {
    ASSERT_NE(engine::SceneObject::Find("Canvas/HotChat"), nullptr);
    ASSERT_TRUE(Pump([&] {
        auto lines = Lines();
        return lines.size() == 3 && !lines[2].empty();
    }));
    const auto lines = Lines();
    EXPECT_EQ(lines[0], " wren<color='#674F2C'>: Look at this comeback!</color>");
    // Too long for the ticker's line: cut short with an ellipsis, its tags still shown as written.
    const std::string whole =
        " <lt>i>bramble<lt>/i><color='#674F2C'>: gg <lt>color=red>everyone<lt>/color>, see you at the arena";
    const std::string cut = "\xE2\x80\xA6</color>";
    ASSERT_TRUE(lines[1].ends_with(cut)) << lines[1];
    const std::string kept = lines[1].substr(0, lines[1].size() - cut.size());
    EXPECT_TRUE(whole.starts_with(kept)) << lines[1];
    EXPECT_TRUE(kept.starts_with(" <lt>i>bramble<lt>/i><color='#674F2C'>: gg <lt>color=red>")) << lines[1];
    EXPECT_EQ(lines[2], " mira<color='#674F2C'>: Selling nothing, just saying hi :)</color>");
    EXPECT_TRUE(IsActive("Canvas/HotChat/GroupMessage"));

    // The player's own world message (as the chat window sends it): its reply brings it to the ticker.
    const int64_t last = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).m_LastReqTime;
    ASSERT_GT(last, 0);
    GameContext::GetIntance().dataSender->sendChatWorld(last, 0, 0, "hello from the other phone");
    ASSERT_TRUE(Pump([&] { return Lines()[2].find("hello from the other phone") != std::string::npos; }));
    EXPECT_EQ(Lines()[2], " player<color='#674F2C'>: hello from the other phone</color>");
    EXPECT_EQ(Lines()[1], " mira<color='#674F2C'>: Selling nothing, just saying hi :)</color>");
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).CountChatLine(), 6);
}

}  // namespace
