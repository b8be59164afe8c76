// The real client program walked with --walk against the stand-in server: on the hub the chat ticker
// shows the newest world message (103), and the settings popup's hide-VIP switch sends the flag (106),
// which the server keeps for the player's next messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

class ChatSettingWalkE2ETest : public e2e::WalkFixture {
protected:
    ChatSettingWalkE2ETest() : WalkFixture("chatsettingwalk") {}
};

TEST_F(ChatSettingWalkE2ETest, TheHubTickerShowsTheWorldAndTheSettingsHideVip) {
    const e2e::WalkRun run = Walk(WalkFile({"Header/ImageAvt", "SettingChat/ToggleHideVip",
                                            "Content/ButtonClose", "text HotChat/GroupMessage/TextLine2"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_NE(
        run.out.find("walk: text HotChat/GroupMessage/TextLine2 =  mira<color='#674F2C'>: Selling nothing, "
                     "just saying hi :)</color>"),
        std::string::npos)
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupSettings"), popups.end()) << run.out;
    const std::vector<int> asked = e2e::Only(Requests(), {103, 106});
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 103);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 106), 1) << run.out;
}

}  // namespace
