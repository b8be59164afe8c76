// The real client program walked with --walk against the stand-in server from the hub into the campaign:
// the chest collected (302) and its popup closed (300), a quick reward bought (354, 352) and its popup
// closed (354), the stage fought (279, then 304 from the line-up popup), the replay played through the
// battle scene and its result, back on the campaign with the next stage, and back to the hub; then
// through the world map into the tower screen, a turn bought (257), floor 1 fought through the line-up
// popup (279, 217) and the battle scene, back on floor 2, its clear history opened and closed, and back
// through the world map to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kCampaignWalk[] = {
    "PanelBottom/GroupButton/ButtonCampaign",
    "text Stages/IslandCampaign(Clone)/TextNumber",
    "Chest/ButtonCollect",
    "PopupCampaignReward(Clone)/Content/ButtonClose",
    "QuickReward/ButtonQuickReward",
    "PopupCampaignQuickRewardTitle/ButtonReward",
    "PopupCampaignQuickReward(Clone)/Content/ButtonClose",
    "ButtonBattle",
    "PopupFormationDynamic(Clone)/Content/ButtonShowHero",
    "PanelHeroList/List/Viewport/Content/item_0",
    "PanelHeroList/List/Viewport/Content/item_1",
    "PanelHeroList/List/Viewport/Content/item_2",
    "PanelHeroList/List/Viewport/Content/item_3",
    "PanelHeroList/List/Viewport/Content/item_4",
    "PanelHeroList/List/Viewport/Content/item_5",
    "PopupFormationDynamic(Clone)/Content/ButtonAction",
    // The replay at its fastest, then its result.
    "ButtonSpeed",
    "ButtonSpeed",
    "ButtonSpeed",
    "text PopupBattleEnd(Clone)/GoContinue/TextContinue",
    "PopupBattleEnd(Clone)",
    "text Stages/IslandCampaign(Clone)/TextNumber",
    "ButtonBack",
};

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kFloorText = "text GroupAttackStage/TextLevel";

const std::vector<std::string> kTowerWalk = {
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
};

class CampaignWalkE2ETest : public e2e::WalkFixture {
protected:
    CampaignWalkE2ETest() : WalkFixture("campaignwalk") {}
};

TEST_F(CampaignWalkE2ETest, FromTheHubThroughTheCampaignThenTheTowersAndBack) {
    std::vector<std::string> paths(std::begin(kCampaignWalk), std::end(kCampaignWalk));
    paths.insert(paths.end(), kTowerWalk.begin(), kTowerWalk.end());
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "CampaignScene", "BattleScene",
                                  "CampaignScene", "Home2Scene", "WorldScene", "TowerNewScene", "BattleScene",
                                  "TowerNewScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupCampaignReward", "PopupCampaignQuickReward", "PopupFormationDynamic",
                              "PopupBattleEnd", "PopupTowerHistory"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The marker shows stage 159 (21-7) before the fight and the next one after it.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text Stages/IslandCampaign(Clone)/TextNumber = "),
              (std::vector<std::string>{"21-7", "21-8"}));
    // Floor 1 before the fight, floor 2 after it; the bought turn shows at once.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text GroupAttackStage/"),
              (std::vector<std::string>{"TextLevel = Floor 1", "TextTurnLeft = 4/8", "TextLevel = Floor 2"}));
    // The hub asks the campaign status once; the scene asks it and the quick-reward status when it starts
    // (and again when the battle brings it back), each popup's close asks its own; the tower screen asks
    // its status when it opens and when the battle brings it back.
    EXPECT_EQ(e2e::Only(Requests(), {279, 300, 302, 304, 352, 354, 216, 257, 217}),
              (std::vector<int>{300, 300, 354, 302, 300, 354, 352, 354, 279, 304, 300, 354, 216, 257, 279,
                                217, 216}));
}

}  // namespace
