// The real client program walked with --walk against the stand-in server from the hub through the world
// map into the dungeon: five heroes picked when the server asks (501, 502, answered by the sweep 503 and
// a status), stage 1 fought through the battle scene (504) and back on stage 2, the HP potion won with it
// picked up and used (510), stage 2 fought, the merchant of stage 3 paid (505), the skip switched on and
// stage 3 fought through the result popup, whose close asks the status again (500), and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kPicker = "PopupSelectHero(Clone)/Content/GroupHeroes/ScrollView/Viewport/Content/item_";
const std::string kStage = "text TextStage";
// The replay at its fastest, then its result.
const std::vector<std::string> kReplay = {"ButtonSpeed", "ButtonSpeed", "ButtonSpeed",
                                          "text PopupBattleEnd(Clone)/GoContinue/TextContinue",
                                          "PopupBattleEnd(Clone)"};

std::vector<std::string> DungeonWalk() {
    std::vector<std::string> walk = {"PanelBottomRight/ButtonWorld", "drag BtnTower -650", "BtnDungEon"};
    for (int i = 0; i < 5; ++i) walk.push_back(kPicker + std::to_string(i));
    walk.insert(walk.end(),
                {"PopupSelectHero(Clone)/Content/ButtonOk",  // 502
                 "PopupDungeonSmashItem(Clone)/Content/ButtonClose", kStage, "FlagPole/ButtonBattle"});
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.insert(walk.end(), {kStage, "LotionReward", "text BoxHp/LotionHp0/TextNumber", "BoxHp/LotionHp0",
                             "PopupMessage(Clone)/Content/ButtonAction1",  // 510
                             "text BoxHp/LotionHp0/TextNumber", "FlagPole/ButtonBattle"});
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.insert(walk.end(),
                {kStage, "MerchantMen/ClickArea", "PopupDungeonBuyItem(Clone)/Content/ButtonBuy",  // 505
                 "CheckSkipBattle", "FlagPole/ButtonBattle",  // 504 without the battle scene
                 "text PopupBattleEnd(Clone)/GoContinue/TextContinue", "PopupBattleEnd(Clone)", kStage,
                 "ButtonBack",    // to the world map
                 "ButtonBack"});  // to the hub
    return walk;
}

std::vector<int> Only(const std::vector<int>& requests, std::initializer_list<int> ids) {
    std::vector<int> out;
    for (int id : requests)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
    return out;
}

class DungeonWalkE2ETest : public e2e::WalkFixture {
protected:
    DungeonWalkE2ETest() : WalkFixture("dungeonwalk") {}
};

TEST_F(DungeonWalkE2ETest, FromTheWorldMapThroughAFiveHeroRunAndBack) {
    const e2e::WalkRun run = Walk(WalkFile(DungeonWalk()), 180);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene",
                                        "DungeonScene", "BattleScene", "DungeonScene", "BattleScene",
                                        "DungeonScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupSelectHero", "PopupDungeonSmashItem", "PopupMessage",
                              "PopupDungeonBuyItem", "PopupBattleEnd"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // Each win moves the stage on; the skipped fight's result popup asks for stage 4.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text TextStage = "),
              (std::vector<std::string>{"Stage 1", "Stage 2", "Stage 3", "Stage 4"}));
    // One HP potion of the first kind, the sweep's, then the one won with stage 1, then one used.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text BoxHp/LotionHp0/TextNumber = "),
              (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(Only(Requests(), {500, 502, 504, 505, 510}),
              (std::vector<int>{500, 502, 504, 500, 510, 504, 500, 505, 504, 500}));
}

}  // namespace
