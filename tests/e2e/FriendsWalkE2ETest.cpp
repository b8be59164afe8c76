// The real client program walked with --walk against the stand-in server: from the hub the friend
// button opens the friends popup on the friend list the login asked (448); every pending heart is sent
// and collected at once (445); an id typed on the adding tab is asked as a friend (434, after the
// recommendations 433); a request is accepted (432, 435); the popup closes. A friendly battle (438) plays
// its replay and comes back to the hub with the friends popup open on the friend list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kPopup = "PopupFriend(Clone)/Content/";
const std::string kPanels = kPopup + "Panels/";
const std::string kFriendRows = kPanels + "PanelListFriend/ListFriend/Viewport/Content/";
const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";

class FriendsWalkE2ETest : public e2e::WalkFixture {
protected:
    FriendsWalkE2ETest() : WalkFixture("friendswalk") {}
};

TEST_F(FriendsWalkE2ETest, HeartsARequestByIdAndAnAcceptedRequestFromTheHub) {
    const e2e::WalkRun run =
        Walk(WalkFile({"PanelLeft/GroupButton/ButtonFriend", "text " + kFriendRows + "item_0/TextName",
                       kPanels + "PanelListFriend/ButtonSendAndReceive",  // 445
                       "PopupShowBonusEffect(Clone)", "text " + kPanels + "PanelListFriend/TextHeart",
                       kPopup + "Tabs/Tab1",  // 433
                       kPanels + "PanelApply/InputId = 7301",
                       kPanels + "PanelApply/ButtonApply",  // 434
                       kPopup + "Tabs/Tab2",                // 432
                       "text " + kPanels + "PanelListApply/TextCount",
                       kPanels + "PanelListApply/ListApply/Viewport/Content/item_0/ButtonYes",
                       "text " + kPanels + "PanelListApply/TextCount", kPopup + "ButtonClose"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupFriend", "PopupShowBonusEffect"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    ASSERT_EQ(texts.size(), 4u) << run.out;
    EXPECT_NE(texts[0].find("= Mirela"), std::string::npos) << texts[0];
    // 5 hearts at the start, 2 for each of the two hearts waiting.
    EXPECT_NE(texts[1].find("= 9"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("= 2"), std::string::npos) << texts[2];
    EXPECT_NE(texts[3].find("= 1"), std::string::npos) << texts[3];
    const auto asked = e2e::Only(Requests(), {430, 448, 445, 433, 434, 432, 435});
    ASSERT_GE(asked.size(), 2u) << run.out;
    // The hub's status and the login's friend list come first, in either order.
    std::vector<int> first(asked.begin(), asked.begin() + 2);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{430, 448})) << run.out;
    EXPECT_EQ(std::vector<int>(asked.begin() + 2, asked.end()), (std::vector<int>{445, 433, 434, 432, 435}))
        << run.out;
}

TEST_F(FriendsWalkE2ETest, AFriendlyBattleReplaysAndComesBackToTheFriendList) {
    const e2e::WalkRun run = Walk(WalkFile(
        {"PanelLeft/GroupButton/ButtonFriend", kFriendRows + "item_0/ButtonAttack",
         kLineUp + "ButtonShowHero", kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
         kLineUp + "BoxHero/ButtonAction2",  // 438
         "ButtonSpeed", "ButtonSpeed", "ButtonSpeed", "text PopupBattleEnd(Clone)/GoContinue/TextContinue",
         "PopupBattleEnd(Clone)", "text " + kFriendRows + "item_0/TextName", kPopup + "ButtonClose"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "BattleScene", "Home2Scene"}))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupFriend"), 2) << run.out;
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    ASSERT_EQ(texts.size(), 2u) << run.out;
    EXPECT_NE(texts[1].find("= Mirela"), std::string::npos) << texts[1];
    EXPECT_EQ(e2e::Only(Requests(), {438}), (std::vector<int>{438})) << run.out;
}

}  // namespace
