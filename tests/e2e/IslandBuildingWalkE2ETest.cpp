// The real client program walked with --walk against the stand-in server from the hub through the
// world map onto the home island: a mine collected (416), the main tower upgraded (412, then the raid
// zone asked again, 417), daffodils bought (422), and back through the world map to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kMap = "Map/Viewport/Content/";

const std::vector<std::string> kIslandWalk = {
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
    "ButtonBack",                                 // to the world map
    "ButtonBack",                                 // to the hub
};

class IslandBuildingWalkE2ETest : public e2e::WalkFixture {
protected:
    IslandBuildingWalkE2ETest() : WalkFixture("islandwalk") {}
};

TEST_F(IslandBuildingWalkE2ETest, FromTheHubOntoTheIslandToCollectUpgradeAndBuy) {
    const e2e::WalkRun run = Walk(WalkFile(kIslandWalk), 120);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene",
                                        "CelestialScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupUpgradeBuilding", "PopupBuyDaffodil"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The tower is at 1 before and 2 after; the first purchase of the day costs the base 50 gems.
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    EXPECT_NE(std::find(texts.begin(), texts.end(), kMap + "Pits/Pit0/TextName = Gold Mine"), texts.end())
        << run.out;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "PopupUpgradeBuilding(Clone)/Content/TextCurrLvl = Lv.1"),
              texts.end())
        << run.out;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "PopupUpgradeBuilding(Clone)/Content/TextCurrLvl = Lv.2"),
              texts.end())
        << run.out;
    // The island and its raid zone ask their status when they start; the tower's upgrade asks the zone again.
    EXPECT_EQ(e2e::Only(Requests(), {411, 416, 412, 417, 422}),
              (std::vector<int>{411, 417, 416, 412, 417, 422}))
        << run.out;
}

}  // namespace
