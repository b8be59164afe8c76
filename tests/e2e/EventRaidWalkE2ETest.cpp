// The real client program walked with --walk against the stand-in server from the hub's menu into the
// event raid: the rain village's rule and list asked (279, 316), a turn bought (318), and the first
// challenge fought through the line-up popup (317) and the replay, back in the village with the raid
// popup open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kRaid = "PopupEventRaid(Clone)/Content/";
const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";

const std::vector<std::string> kRaidWalk = {
    "ButtonMenu",
    "PanelHomeMenu(Clone)/GroupMenu/ButtonEventRaid",
    "text " + kRaid + "TextBattleRemain",
    kRaid + "ButtonBuyTurn",
    "PopupBuyItem(Clone)/Content/ButtonBuy",  // 318
    "text " + kRaid + "TextBattleRemain",
    kRaid + "ListRaidChallenge/Viewport/Content/item_0/GroupBattle/ButtonBattle",
    kLineUp + "ButtonShowHero",
    kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
    kLineUp + "BoxHero/ButtonAction2",  // 317
    // The replay at its fastest, then its result; back in the village with the raid popup open.
    "ButtonSpeed",
    "ButtonSpeed",
    "ButtonSpeed",
    "text GoContinue/TextContinue",
    "PopupBattleEnd(Clone)",
    "text " + kRaid + "TextBattleRemain",
};

class EventRaidWalkE2ETest : public e2e::WalkFixture {
protected:
    EventRaidWalkE2ETest() : WalkFixture("eventraidwalk") {}
};

TEST_F(EventRaidWalkE2ETest, FromTheHubMenuATurnIsBoughtAndTheFirstChallengeFoughtBackToTheVillage) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the line-up's hero list does not show in time under the thread checker";
#endif
    const e2e::WalkRun run = Walk(WalkFile(kRaidWalk), 180);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "BattleScene", "VillageScene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    // Five turns, one bought, one spent on the fight.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kRaid + "TextBattleRemain = "),
              (std::vector<std::string>{"5/5", "6/5", "5/5"}))
        << run.out;
    // The popup reopened in the village asks its tab again.
    EXPECT_EQ(e2e::Only(Requests(), {279, 316, 317, 318}), (std::vector<int>{279, 316, 318, 317, 279, 316}))
        << run.out;
}

}  // namespace
