// The real client program walked with --walk against the stand-in server, the sample player past campaign
// stage 270, in one run:
// - through the world map onto the home island: a mine collected (416), the main tower upgraded (412,
//   then the raid zone asked again, 417), daffodils bought (422), an enemy island attacked (419, the
//   replay, back at the raid zone); back to the hub;
// - through the world map into the sealed land: the dark faction's current level challenged (279, 652,
//   the replay, back on its list), a cleared level swept (651); back to the hub;
// - from the home menu into the event raid: a turn bought (318) and the first challenge fought (317, the
//   replay, back in the village with the raid popup open).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kMap = "Map/Viewport/Content/";
const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kLevels = "BoxFactionLevel/ListLevel/Viewport/Content/";
const std::string kRaid = "PopupEventRaid(Clone)/Content/";
// The first listed hero into the line-up, confirmed.
const std::vector<std::string> kLineUpFirstHero = {
    kLineUp + "ButtonShowHero", kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
    kLineUp + "BoxHero/ButtonAction2"};
// The replay at its fastest, then its result.
const std::vector<std::string> kReplay = {"ButtonSpeed", "ButtonSpeed", "ButtonSpeed",
                                          "text GoContinue/TextContinue", "PopupBattleEnd(Clone)"};

std::vector<std::string> IslandWalk() {
    std::vector<std::string> walk = {
        "PanelBottomRight/ButtonWorld",
        "BtnIsland",
        "text " + kMap + "Pits/Pit0/TextName",
        kMap + "Pits/Pit0/Progress",  // 416
        "text GroupDaffodil/TextDaffodil",
        kMap + "MainBuilding",
        "text PopupUpgradeBuilding(Clone)/Content/TextCurrLvl",
        "PopupUpgradeBuilding(Clone)/Content/ButtonUpgrade",  // 412, then 417
        "text PopupUpgradeBuilding(Clone)/Content/TextCurrLvl",
        "PopupUpgradeBuilding(Clone)/Content/ButtonClose",
        "GroupDaffodil/ButtonAddDaffodil",
        "text PopupBuyDaffodil(Clone)/Content/FeeBuy",
        "PopupBuyDaffodil(Clone)/Content/ButtonBuy",  // 422
        "ButtonMoveToEnemy",                          // the raid zone at the map's left end
        "Island0/ButtonIsland",
        "PopupEnemyInfo(Clone)/Content/ButtonBattle",
    };
    walk.insert(walk.end(), kLineUpFirstHero.begin(), kLineUpFirstHero.end());  // 419
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.insert(walk.end(), {"ButtonBack", "ButtonBack"});  // the world map, the hub
    return walk;
}

std::vector<std::string> SealedLandWalk() {
    std::vector<std::string> walk = {"PanelBottomRight/ButtonWorld",
                                     "drag BtnTower -1000",
                                     "BtnSealLand",
                                     "BoxSelectFaction/ButtonShowLevel",
                                     "text " + kLevels + "item_1/TextMap",
                                     kLevels + "item_1/ButtonAttack"};          // 279
    walk.insert(walk.end(), kLineUpFirstHero.begin(), kLineUpFirstHero.end());  // 652
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.insert(walk.end(), {"text " + kLevels + "item_0/TextMap", kLevels + "item_0/ButtonAttack",
                             "PopupSmashBoss(Clone)/Content/ButtonSmash",  // 651
                             "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
                             "TopBar/ButtonBack",                  // the list back to the wheel
                             "TopBar/ButtonBack", "ButtonBack"});  // the world map, the hub
    return walk;
}

std::vector<std::string> EventRaidWalk() {
    std::vector<std::string> walk = {
        "ButtonMenu",
        "PanelHomeMenu(Clone)/GroupMenu/ButtonEventRaid",
        "text " + kRaid + "TextBattleRemain",
        kRaid + "ButtonBuyTurn",
        "PopupBuyItem(Clone)/Content/ButtonBuy",  // 318
        "text " + kRaid + "TextBattleRemain",
        kRaid + "ListRaidChallenge/Viewport/Content/item_0/GroupBattle/ButtonBattle"};
    walk.insert(walk.end(), kLineUpFirstHero.begin(), kLineUpFirstHero.end());  // 317
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.push_back("text " + kRaid + "TextBattleRemain");
    return walk;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class IslandModesWalkE2ETest : public e2e::WalkFixture {
protected:
    IslandModesWalkE2ETest() : WalkFixture("islandmodeswalk", 271) {}
};

TEST_F(IslandModesWalkE2ETest, TheIslandItsRaidZoneTheSealedLandAndTheEventRaid) {
    std::vector<std::string> walk = IslandWalk();
    for (const auto& part : {SealedLandWalk(), EventRaidWalk()})
        walk.insert(walk.end(), part.begin(), part.end());
    const e2e::WalkRun run = Walk(WalkFile(walk));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene",
                                        "CelestialScene", "BattleScene", "CelestialScene", "WorldScene",
                                        "Home2Scene", "WorldScene", "SealedLand", "BattleScene", "SealedLand",
                                        "WorldScene", "Home2Scene", "BattleScene", "VillageScene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupUpgradeBuilding", "PopupBuyDaffodil", "PopupEventRaid",
                              "PopupFormationDynamic", "PopupBattleEnd", "PopupSmashBoss", "PopupBuyItem"})
        EXPECT_TRUE(Has(popups, popup)) << popup << "\n" << run.out;
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    // The island: the tower at 1 before and 2 after.
    EXPECT_TRUE(Has(texts, kMap + "Pits/Pit0/TextName = Gold Mine")) << run.out;
    EXPECT_TRUE(Has(texts, "PopupUpgradeBuilding(Clone)/Content/TextCurrLvl = Lv.1")) << run.out;
    EXPECT_TRUE(Has(texts, "PopupUpgradeBuilding(Clone)/Content/TextCurrLvl = Lv.2")) << run.out;
    // The sealed land: the dark faction at level 5, then at 6 with 5 cleared.
    EXPECT_TRUE(Has(texts, kLevels + "item_1/TextMap = 5")) << run.out;
    EXPECT_TRUE(Has(texts, kLevels + "item_0/TextMap = 5")) << run.out;
    // The event raid: five turns, one bought, one spent on the fight.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kRaid + "TextBattleRemain = "),
              (std::vector<std::string>{"5/5", "6/5", "5/5"}))
        << run.out;
    // The island and its raid zone ask their status when they start; the tower's upgrade asks the zone
    // again; the battle brings the island back.
    EXPECT_EQ(e2e::Only(Requests(), {411, 416, 412, 417, 419, 422}),
              (std::vector<int>{411, 417, 416, 412, 417, 422, 419, 411, 417}))
        << run.out;
    EXPECT_EQ(e2e::Only(Requests(), {650, 651, 652}), (std::vector<int>{650, 652, 650, 651})) << run.out;
    // The popup reopened in the village asks its tab again.
    EXPECT_EQ(e2e::Only(Requests(), {316, 317, 318}), (std::vector<int>{316, 318, 317, 316})) << run.out;
}

}  // namespace
