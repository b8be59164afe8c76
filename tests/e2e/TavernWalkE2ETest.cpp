// The real client program walked with --walk against the stand-in server from the hub through the world
// map into the tavern: the board's first quest opened, auto-filled twice and started (227, then the
// board asked again), back to the map and into the tavern once the quest's second has passed, the
// complete quest collected (228) and its reward closed, and back through the map to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kList = "ListQuest/Viewport/Content/";
const std::string kPopup = "PopupTarvenQuest(Clone)/Content/";

const std::vector<std::string> kTavernWalk = {
    "PanelBottomRight/ButtonWorld", "BtnTarven", "text ButtonGenQuestBasic/TextCost",
    "text GroupRefresh/ButtonRefresh/TextGem", kList + "item_0", kPopup + "GroupAction/ButtonAuto",
    kPopup + "GroupAction/ButtonAuto",
    kPopup + "GroupAction/ButtonStart",  // 227, then 222
    "ButtonBack",                        // to the world map
    "BtnTarven",
    // Complete quests come last on the board: the started one is the third.
    kList + "item_2/ButtonComplete",  // 228
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose", "text GroupRefresh/ButtonRefresh/TextGem",
    "ButtonBack",  // to the world map
    "ButtonBack",  // to the hub
};

class TavernWalkE2ETest : public e2e::WalkFixture {
protected:
    TavernWalkE2ETest() : WalkFixture("tavernwalk") {}
};

TEST_F(TavernWalkE2ETest, FromTheWorldMapIntoTheTavernStartAQuestCollectItAndBack) {
    const e2e::WalkRun run = Walk(WalkFile(kTavernWalk), 120);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene", "TarvenScene",
                                  "WorldScene", "TarvenScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupTarvenQuest", "PopupShowBonusEffect"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The sample board: five basic scrolls, two unlocked waiting quests at 5 gems each; after the
    // first quest is collected one is left.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text "),
              (std::vector<std::string>{"ButtonGenQuestBasic/TextCost = 5",
                                        "GroupRefresh/ButtonRefresh/TextGem = 10",
                                        "GroupRefresh/ButtonRefresh/TextGem = 5"}))
        << run.out;
    EXPECT_EQ(e2e::Only(Requests(), {222, 223, 224, 225, 226, 227, 228, 229}),
              (std::vector<int>{222, 227, 222, 222, 228}));
}

}  // namespace
