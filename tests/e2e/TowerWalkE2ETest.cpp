// The real client program walked with --walk against the stand-in server through the towers: from the
// hub through the world map into the tower screen, a turn bought (257), floor 1 fought through the
// line-up popup (279, 217) and the battle scene, back on the tower screen on floor 2, its clear history
// opened and closed, and back through the world map to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kFloorText = "text GroupAttackStage/TextLevel";

// The ids among these, in the order the server was asked them.
std::vector<int> Only(const std::vector<int>& requests, std::initializer_list<int> ids) {
    std::vector<int> out;
    for (int id : requests)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
    return out;
}

class TowerWalkE2ETest : public e2e::WalkFixture {
protected:
    TowerWalkE2ETest() : WalkFixture("towerwalk") {}
};

TEST_F(TowerWalkE2ETest, ATurnIsBoughtFloorOneIsWonAndTheHistoryOpensOnFloorTwo) {
    const e2e::WalkRun run = Walk(WalkFile({
        "PanelBottomRight/ButtonWorld",
        "BtnTower",
        kFloorText,
        "GroupAttackStage/ButtonBuyTurn",
        "PopupBuyItem(Clone)/Content/ButtonBuy",  // 257
        "text GroupAttackStage/TextTurnLeft",
        "GroupAttackStage/ButtonFight",  // 279
        kLineUp + "ButtonShowHero",
        kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
        kLineUp + "BoxHero/ButtonAction2",  // 217
        "ButtonSkip",                       // the record's two battles
        "ButtonSkip",
        "text GoContinue/TextContinue",
        "PopupBattleEnd(Clone)",
        kFloorText,
        "ButtonHistory",
        "PopupTowerHistory(Clone)/Content/ButtonClose",
        "ButtonBack",  // to the world map
        "ButtonBack",  // to the hub
    }));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene", "TowerNewScene",
                                        "BattleScene", "TowerNewScene", "WorldScene", "Home2Scene"}));
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    // Floor 1 before the fight, floor 2 after it; the bought turn shows at once.
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    ASSERT_EQ(texts.size(), 4u) << run.out;
    EXPECT_EQ(texts[0], "GroupAttackStage/TextLevel = Floor 1");
    EXPECT_EQ(texts[1], "GroupAttackStage/TextTurnLeft = 4/8");
    EXPECT_EQ(texts[3], "GroupAttackStage/TextLevel = Floor 2");
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupTowerHistory"), popups.end()) << run.out;
    EXPECT_EQ(Only(Requests(), {216, 257, 279, 217}), (std::vector<int>{216, 257, 279, 217, 216}));
}

}  // namespace
