// The real client program walked with --walk against the stand-in server: from the hub the friend
// button, the scouting tab (439), a scouting (444 after the 1.8 s search, answered with a fresh 439 in
// the same response) that finds a boss, the boss attacked with the first listed hero (443) and its
// replay, back on the hub with the friends popup open on its friend list, which the walk closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kFriends = "PopupFriend(Clone)/Content/";
const std::string kScout = kFriends + "Panels/PanelScout/PanelScout(Clone)/";
const std::string kAttack = "PopupAtkBossScout(Clone)/Content/";
const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";

std::vector<std::string> ScoutWalk() {
    return {"PanelLeft/GroupButton/ButtonFriend",
            kFriends + "Tabs/Tab3",  // 439: no boss, scouting possible
            "text " + kScout + "ButtonAct/Text",
            kScout + "ButtonAct",  // the search, 444 after 1.8 s, then the boss of the fresh 439
            "text " + kScout + "SliderHp/TextPercentHp",
            "text " + kScout + "ButtonAct/Text",
            kScout + "ButtonAct",  // the attack popup
            "text " + kAttack + "SliderHp/TextPercentHp",
            kAttack + "ButtonAttack",
            kLineUp + "ButtonShowHero",
            kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
            kLineUp + "BoxHero/ButtonAction2",  // 443
            "ButtonSpeed",
            "ButtonSpeed",
            "ButtonSpeed",
            "text PopupBattleEnd(Clone)/GoContinue/TextContinue",
            "PopupBattleEnd(Clone)",
            "text " + kFriends + "TextTitle",  // the friends popup again, on its friend list
            kFriends + "ButtonClose"};
}

class ScoutWalkE2ETest : public e2e::WalkFixture {
protected:
    ScoutWalkE2ETest() : WalkFixture("scoutwalk") {}
};

TEST_F(ScoutWalkE2ETest, ScoutsABossFromTheFriendsPopupAttacksItAndComesBackToTheFriendList) {
    const e2e::WalkRun run = Walk(WalkFile(ScoutWalk()));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "BattleScene", "Home2Scene"}))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupFriend", "PopupBlockTouch", "PopupAtkBossScout", "PopupFormationDynamic", "PopupBattleEnd"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The friends popup opens twice: from the hub's button, and on the hub after the battle.
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupFriend"), 2) << run.out;
    // Ready to scout, then the boss of the sample file at full HP, attacked.
    const auto action = e2e::LinesStarting(run.out, "walk: text " + kScout + "ButtonAct/Text = ");
    EXPECT_EQ(action, (std::vector<std::string>{"Scout", "Attack"})) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kScout + "SliderHp/TextPercentHp = "),
              (std::vector<std::string>{"100%"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kAttack + "SliderHp/TextPercentHp = "),
              (std::vector<std::string>{"100%"}))
        << run.out;
    const auto title = e2e::LinesStarting(run.out, "walk: text " + kFriends + "TextTitle = ");
    ASSERT_EQ(title.size(), 1u) << run.out;
    EXPECT_EQ(title[0].rfind("Friends", 0), 0u) << title[0];
    // The tab asks the status; the search asks 444 (its fresh status comes in the same response); the
    // attack sends 443.
    EXPECT_EQ(e2e::Only(Requests(), {439, 443, 444, 446}), (std::vector<int>{439, 444, 443})) << run.out;
}

}  // namespace
