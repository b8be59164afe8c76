// The real client program walked with --walk against the stand-in server: from the hub the chat button
// opens the chat on the world channel (103), a typed line is sent (102) and comes back in the reply as a
// new row, the guild tab asks for its channel (105: empty outside a guild), the chat closes; opened again at
// once, the world channel is shown from the store without asking, and closes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kChat = "PopupChatNew(Clone)/Content/";

class ChatWalkE2ETest : public e2e::WalkFixture {
protected:
    ChatWalkE2ETest() : WalkFixture("chatwalk") {}
};

// The number of each "------------- SHOW CHAT: " line, in order.
std::vector<int> ShownCounts(const std::string& out) {
    std::vector<int> counts;
    const std::string mark = "------------- SHOW CHAT: ";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1))
        counts.push_back(std::atoi(out.c_str() + at + mark.size()));
    return counts;
}

TEST_F(ChatWalkE2ETest, SendsALineReadsTheGuildChannelAndClosesFromTheHub) {
    const e2e::WalkRun run = Walk(
        WalkFile({"PanelBottomLeft/ButtonChat", kChat + "GroupInput/InputChat =  Hello from the walk ",
                  kChat + "GroupInput/ButtonSend",
                  "text " + kChat + "ListChat/Viewport/Content/item_5/Content", kChat + "TabBar/TabGuild",
                  kChat + "ButtonClose", "PanelBottomLeft/ButtonChat", kChat + "ButtonClose"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("walk: type " + kChat + "GroupInput/InputChat =  Hello from the walk"),
              std::string::npos)
        << run.out;
    // The sixth row is the player's own line, trimmed, as the send's reply brought it back.
    EXPECT_NE(run.out.find("walk: text " + kChat +
                           "ListChat/Viewport/Content/item_5/Content = Hello from the walk\n"),
              std::string::npos)
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupChatNew"), 2) << run.out;

    // The world channel's five messages, then six with the player's own from the send's reply; the
    // guild's none (the sample player is in no guild); the world again from the store.
    const auto shown = ShownCounts(run.out);
    ASSERT_GE(shown.size(), 4u) << run.out;
    EXPECT_EQ(shown[0], 5) << run.out;
    EXPECT_NE(std::find(shown.begin(), shown.end(), 6), shown.end()) << run.out;
    EXPECT_NE(std::find(shown.begin(), shown.end(), 0), shown.end()) << run.out;
    EXPECT_EQ(shown.back(), 6) << run.out;

    // The popup's requests in order: the world history, the send, the guild history; the second opening
    // asks nothing (the home ticker may ask for the world channel on its own clock, before and after).
    const std::vector<int> asked = e2e::Only(Requests(), {102, 103, 105});
    const auto send = std::find(asked.begin(), asked.end(), 102);
    ASSERT_NE(send, asked.end()) << run.out;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 102), 1);
    EXPECT_NE(std::find(asked.begin(), send, 103), send) << run.out;
    std::vector<int> after;
    std::copy_if(send, asked.end(), std::back_inserter(after), [](int id) { return id != 103; });
    EXPECT_EQ(after, (std::vector<int>{102, 105})) << run.out;
}

// The shared battle of the world channel (its third message) replayed from its row: 97 with its battle
// id, the battle scene, and back on the hub.
TEST_F(ChatWalkE2ETest, ASharedBattleReplaysFromItsRowAndReturnsToTheHub) {
    const e2e::WalkRun run = Walk(
        WalkFile({"PanelBottomLeft/ButtonChat", "text " + kChat + "ListChat/Viewport/Content/item_2/Content",
                  kChat + "ListChat/Viewport/Content/item_2/GroupAction/ButtonAct1", "ButtonSpeed",
                  "ButtonSpeed", "ButtonSpeed", "text GoContinue/TextContinue", "PopupBattleEnd(Clone)"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("item_2/Content = Look at this comeback!"), std::string::npos) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "BattleScene", "Home2Scene"}))
        << run.out;
    const std::vector<int> asked = e2e::Only(Requests(), {97});
    EXPECT_EQ(asked, std::vector<int>{97}) << run.out;
}

}  // namespace
