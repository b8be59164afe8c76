// The home hub's chat ticker against the stand-in server over real HTTP: it asks for the world channel
// (103), shows its newest three messages with the senders' names and texts neutralised, and the
// player's own message shows once the reply to its send (102) brings it back. A message past what a
// player may send is refused with its reason shown; a server's line of any length is cut to what a
// received line keeps and fitted to the ticker.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "StandInServer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/Toast.h"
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
#include "state/models/ChatModel.h"

namespace {

namespace fs = std::filesystem;

// The stand-in's data in a folder of the test's own, the newest world message replaced by text.
fs::path DataWithNewestWorldMessage(const std::string& text) {
    const fs::path dir = fs::temp_directory_path() / ("kestrow-hotchat-data-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* shared : {"resources", "src", "texts"})
        fs::create_directory_symlink(fs::path(KESTROW_DATA_DIR) / shared, dir / shared);
    fs::copy(fs::path(KESTROW_DATA_DIR) / "devserver", dir / "devserver", fs::copy_options::recursive);
    const fs::path file = dir / "devserver/player/chat.json";
    nlohmann::json chat = nlohmann::json::parse(std::ifstream(file));
    nlohmann::json& world = chat.at("world");
    // The youngest (smallest age) is the newest.
    auto newest = std::min_element(world.begin(), world.end(), [](const auto& a, const auto& b) {
        return a.value("age", 0) < b.value("age", 0);
    });
    (*newest)["message"] = text;
    std::ofstream(file, std::ios::trunc) << chat.dump();
    return dir;
}

class HotChatE2ETest : public engine::testing::UiFixture {
protected:
    HotChatE2ETest() : HotChatE2ETest(KESTROW_DATA_DIR) {}
    explicit HotChatE2ETest(const fs::path& dataDir) : server([](httplib::Server&) {}, dataDir) {}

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
    bool Received() {
        return Pump([&] {
            auto lines = Lines();
            return lines.size() == 3 && !lines[2].empty();
        });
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

TEST_F(HotChatE2ETest, AMessagePastWhatAPlayerMaySendIsRefusedWithItsReasonShown) {
    ASSERT_TRUE(Received());
    const std::vector<std::string> before = Lines();
    const size_t held = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).CountChatLine();
    const int64_t last = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).m_LastReqTime;
    const int toasts = Toast::ShownCount();
    GameContext::GetIntance().dataSender->sendChatWorld(last, 0, 0, std::string(900'000, 'z'));
    ASSERT_TRUE(Pump([&] { return Toast::ShownCount() > toasts; }));
    EXPECT_EQ(Toast::LastText(), "That message is too long: 200 characters at most.");
    // Nothing was kept: the ticker and its copy stay as they were.
    RunFrames(5);
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).CountChatLine(), held);
}

// A server's line of 900,000 letters (the stand-in's own data, which no send limit checks).
class HotChatLongLineE2ETest : public HotChatE2ETest {
protected:
    HotChatLongLineE2ETest() : HotChatE2ETest(DataWithNewestWorldMessage(std::string(900'000, 'w'))) {}
    ~HotChatLongLineE2ETest() override {
        fs::remove_all(fs::temp_directory_path() / ("kestrow-hotchat-data-" + std::to_string(::getpid())));
    }
};

TEST_F(HotChatLongLineE2ETest, AServersLongLineIsCutToWhatAReceivedLineKeepsAndFitted) {
    ASSERT_TRUE(Received());
    const auto& held = ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_HOT).m_ListChatModel;
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.back()->message, std::string(ChatCategoryData::kMaxReceivedLength, 'w') + "\xE2\x80\xA6");
    auto* ticker = engine::SceneObject::FindFirst<HotChat>();
    ASSERT_NE(ticker, nullptr);
    const engine::Text* line = ticker->m_lstChat[2].get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().find(": www") != std::string::npos) << line->text().substr(0, 200);
    EXPECT_TRUE(line->text().ends_with("w\xE2\x80\xA6</color>")) << line->text().substr(0, 200);
    EXPECT_LE(line->preferredWidth(), line->transform()->rect().width);
    EXPECT_TRUE(IsActive("Canvas/HotChat/GroupMessage"));
}

}  // namespace
