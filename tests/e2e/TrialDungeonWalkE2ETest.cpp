// The real client program walked with --walk against the stand-in server, in one run:
// - from the hub through the world map and the Zirurer hub into the brave trial: the current opponent
//   opened and fought (658) through the line-up popup and the replay, back with the next stage current;
//   badges bought (657) and a wounded hero healed (660) at the altar; a chest offer bought (662) and its
//   reveal closed; back to the hub;
// - then through the world map into the dungeon: five heroes picked when the server asks (501, 502,
//   answered by the sweep 503 and a status), stage 1 fought through the battle scene (504) and back on
//   stage 2, the HP potion won with it picked up and used (510), stage 2 fought, the merchant of stage 3
//   paid (505), the skip switched on and stage 3 fought through the result popup, whose close asks the
//   status again (500), and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kAltar = "PopupAltarsOfTrial(Clone)/Content/";
const std::string kHealing = "PopupIdolOfHealing(Clone)/Content/";

const std::vector<std::string> kTrialWalk = {
    "PanelBottomRight/ButtonWorld",
    // The trial lies beyond the first screen of the map.
    "drag BtnTower -650", "BtnBraveTrial", "CardBraveTrial",
    // The sample trial stands at stage 7 of the day.
    "text Ladder/Stage7/TextStage", "Ladder/Stage7",
    "PopupBravePlayerNew(Clone)/Content/ImageBgr/ButtonBattle", kLineUp + "ButtonShowHero",
    kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
    kLineUp + "BoxHero/ButtonAction2",  // 658
    // The replay at its fastest, then its result.
    "ButtonSpeed", "ButtonSpeed", "ButtonSpeed", "text GoContinue/TextContinue", "PopupBattleEnd(Clone)",
    "text Ladder/Stage8/TextStage", "ButtonAltar", kAltar + "GroupBadge/ButtonAdd",
    "PopupBuyItem(Clone)/Content/ButtonBuy",  // 657
    "text " + kAltar + "GroupBadge/TextNumber", kAltar + "IdolOfHealing",
    kHealing + "ScrollView/Viewport/Content/item_0",
    kHealing + "ButtonAction",  // 660
    "text " + kHealing + "GroupBadge/TextNumber", kHealing + "ButtonClose", kAltar + "ButtonClose",
    "ButtonChest", "PopupTrialChest(Clone)/Content/Chest1/ButtonOpen",
    "PopupShopChest(Clone)/Content/ListOffer/Viewport/Content/item_0/ButtonOpen",  // 662
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose", "text PopupShopChest(Clone)/Content/TextTotalTurn",
    "PopupShopChest(Clone)/Content/ButtonClose", "PopupTrialChest(Clone)/Content/ButtonClose",
    "ButtonBack",  // to the world map
    "ButtonBack",  // to the hub
};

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

bool StartsWithAny(const std::string& line, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (line.rfind(p, 0) == 0) return true;
    return false;
}

class TrialDungeonWalkE2ETest : public e2e::WalkFixture {
protected:
    TrialDungeonWalkE2ETest() : WalkFixture("trialdungeonwalk") {}
};

TEST_F(TrialDungeonWalkE2ETest, FromTheHubThroughTheTrialThenTheDungeonAndBack) {
    std::vector<std::string> walk = kTrialWalk;
    const std::vector<std::string> dungeon = DungeonWalk();
    walk.insert(walk.end(), dungeon.begin(), dungeon.end());
    const e2e::WalkRun run = Walk(WalkFile(walk));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{
                  "SplashScene", "LoginScene", "Home2Scene", "WorldScene", "ZirurerScene", "BraveTrialScene2",
                  "BattleScene", "BraveTrialScene2", "WorldScene", "Home2Scene", "WorldScene", "DungeonScene",
                  "BattleScene", "DungeonScene", "BattleScene", "DungeonScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupBravePlayerNew", "PopupFormationDynamic", "PopupBattleEnd", "PopupAltarsOfTrial",
          "PopupBuyItem", "PopupIdolOfHealing", "PopupTrialChest", "PopupShopChest", "PopupShowBonusEffect",
          "PopupSelectHero", "PopupDungeonSmashItem", "PopupMessage", "PopupDungeonBuyItem"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    std::vector<std::string> trialTexts, stages, potions;
    for (const std::string& line : e2e::LinesStarting(run.out, "walk: text ")) {
        if (StartsWithAny(line, {"TextStage = "}))
            stages.push_back(line);
        else if (StartsWithAny(line, {"BoxHp/LotionHp0/TextNumber = "}))
            potions.push_back(line);
        else if (!StartsWithAny(line, {"PopupBattleEnd(Clone)/"}))
            trialTexts.push_back(line);
    }
    // Trial: stage 7 before the fight, 8 after it; 20 badges, one won, one bought, three spent on the
    // healing; chest 1's three offers less the bought one.
    EXPECT_EQ(trialTexts, (std::vector<std::string>{
                              "Ladder/Stage7/TextStage = 7", "GoContinue/TextContinue = Tap to continue",
                              "Ladder/Stage8/TextStage = 8", kAltar + "GroupBadge/TextNumber = 22",
                              kHealing + "GroupBadge/TextNumber = 19",
                              "PopupShopChest(Clone)/Content/TextTotalTurn = Offers left: 2"}))
        << run.out;
    // Dungeon: each win moves the stage on; the skipped fight's result popup asks for stage 4. One HP
    // potion of the first kind from the sweep, one won with stage 1, then one used.
    EXPECT_EQ(stages, (std::vector<std::string>{"TextStage = Stage 1", "TextStage = Stage 2",
                                                "TextStage = Stage 3", "TextStage = Stage 4"}));
    EXPECT_EQ(potions,
              (std::vector<std::string>{"BoxHp/LotionHp0/TextNumber = 3", "BoxHp/LotionHp0/TextNumber = 2"}));
    // The trial asks its opening and status when it opens and again when the battle brings it back.
    EXPECT_EQ(e2e::Only(Requests(), {655, 656, 657, 658, 660, 662}),
              (std::vector<int>{655, 656, 658, 655, 656, 657, 660, 662}));
    EXPECT_EQ(e2e::Only(Requests(), {500, 502, 504, 505, 510}),
              (std::vector<int>{500, 502, 504, 500, 510, 504, 500, 505, 504, 500}));
}

}  // namespace
