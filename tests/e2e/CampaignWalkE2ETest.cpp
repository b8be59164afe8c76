// The real client program walked with --walk against the stand-in server from the hub into the campaign:
// the chest collected (302) and its popup closed (300), a quick reward bought (354, 352) and its popup
// closed (354), the stage fought (279, then 304 from the line-up popup), the replay played through the
// battle scene and its result, back on the campaign with the next stage, and back to the hub.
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

class CampaignWalkE2ETest : public e2e::WalkFixture {
protected:
    CampaignWalkE2ETest() : WalkFixture("campaignwalk") {}
};

TEST_F(CampaignWalkE2ETest, FromTheHubCollectBuyAQuickRewardFightTheStageAndBack) {
    const std::vector<std::string> paths(std::begin(kCampaignWalk), std::end(kCampaignWalk));
    const e2e::WalkRun run = Walk(WalkFile(paths), 120);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "CampaignScene",
                                        "BattleScene", "CampaignScene", "Home2Scene"}))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupCampaignReward", "PopupCampaignQuickReward", "PopupFormationDynamic", "PopupBattleEnd"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The marker shows stage 159 (21-7) before the fight and the next one after it.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text Stages/IslandCampaign(Clone)/TextNumber = "),
              (std::vector<std::string>{"21-7", "21-8"}));
    std::vector<int> campaign;
    for (int id : Requests())
        if (id == 279 || id == 300 || id == 302 || id == 304 || id == 352 || id == 354)
            campaign.push_back(id);
    // The hub asks the status once; the scene asks it and the quick-reward status when it starts (and
    // again when the battle brings it back), each popup's close asks its own.
    EXPECT_EQ(campaign, (std::vector<int>{300, 300, 354, 302, 300, 354, 352, 354, 279, 304, 300, 354}));
}

}  // namespace
