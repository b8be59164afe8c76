// The real client program walked with --walk against the stand-in server, in one run: the hero list's
// count read at the hub; into the summon scene for a free basic draw (211 type 1: the presentation, then
// 210) and a heroic ten with scrolls (211 type 6; the sample server draws four-star heroes there, so the
// reveal runs through); into the orb scene for a forest draw of one (212) and a blessing that is
// cancelled (215, 213, 214); then through the world map into the tavern: the board's first quest
// opened, auto-filled twice and started (227, then the board asked again), back to the map and into the
// tavern once the quest's second has passed, the complete quest collected (228) and its reward closed;
// back to the hub, whose hero list counts the twelve drawn heroes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kPresentClose = "PopupSummonHeroes(Clone)/Content/ButtonClose";
const std::string kPresentName = "PopupSummonHeroes(Clone)/Content/GroupHeroInfo/TextHeroName";
const std::string kRevealClose = "PopupShowBonusEffect2(Clone)/ButtonClose";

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

const std::string kCapacity = "MiscInfo/TextHeroCapacity";
const std::vector<std::string> kHeroCount = {"PanelBottom/GroupButton/ButtonHeroes", "text " + kCapacity,
                                             "ButtonBack"};

// The presentation's close is inert for its first half second: the walk reads the hero's name, which
// shows after the burst, before it taps.
void ClosePresentation(std::vector<std::string>& paths) {
    paths.push_back("text " + kPresentName);
    paths.push_back(kPresentClose);
}

// The owned count of a "owned/capacity" text line.
int Owned(const std::string& line) { return std::stoi(line.substr(line.find(" = ") + 3)); }

class SummonTavernWalkE2ETest : public e2e::WalkFixture {
protected:
    SummonTavernWalkE2ETest() : WalkFixture("summontavernwalk") {}
};

TEST_F(SummonTavernWalkE2ETest, DrawsHeroesOrbSummonsRunsATavernQuestAndCountsTheHeroes) {
    std::vector<std::string> walk = kHeroCount;
    walk.insert(walk.end(), {"ButtonSummon", "PanelBasicSummon/Button1Free"});
    ClosePresentation(walk);
    walk.insert(walk.end(), {"TabSummon/TabLegend", "PanelHeroicSummon/Button10Scroll"});
    walk.insert(walk.end(),
                {kRevealClose, "ButtonBack", "PanelBottom/GroupButton/ButtonSummonOrb",
                 // Abyss is chosen half a second after the panel starts; forest after it.
                 "text PanelOrb/ButtonSummon1/Text", "PanelOrb/BadgeForest", "PanelOrb/ButtonSummon1"});
    walk.insert(walk.end(), {kRevealClose, "TabBar/TabBlessing", "PanelBlessing/HeroInput",
                             "PanelBlessing/PanelHeroList/ScrollView/Viewport/Content/item_0",
                             "PanelBlessing/GroupActionReplace/ButtonReplace",
                             "PanelBlessing/GroupActionConfirm/ButtonCancel", "ButtonBack"});
    walk.insert(walk.end(), kTavernWalk.begin(), kTavernWalk.end());
    walk.insert(walk.end(), kHeroCount.begin(), kHeroCount.end());
    const e2e::WalkRun run = Walk(WalkFile(walk));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "HeroListNewScene", "Home2Scene",
                                  "SummonScrollScene", "Home2Scene", "SummonOrbScene", "Home2Scene",
                                  "WorldScene", "TarvenScene", "WorldScene", "TarvenScene", "WorldScene",
                                  "Home2Scene", "HeroListNewScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(e2e::Only(Requests(), {211, 212, 213, 214, 215}),
              (std::vector<int>{211, 211, 212, 215, 213, 214}))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupTarvenQuest", "PopupShowBonusEffect"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    std::vector<std::string> tavernTexts, counts;
    for (const std::string& line : e2e::LinesStarting(run.out, "walk: text ")) {
        if (line.rfind(kCapacity, 0) == 0)
            counts.push_back(line);
        else if (line.rfind("ButtonGenQuestBasic/", 0) == 0 || line.rfind("GroupRefresh/", 0) == 0)
            tavernTexts.push_back(line);
    }
    // The sample board: five basic scrolls, two unlocked waiting quests at 5 gems each; after the
    // first quest is collected one is left.
    EXPECT_EQ(tavernTexts, (std::vector<std::string>{"ButtonGenQuestBasic/TextCost = 5",
                                                     "GroupRefresh/ButtonRefresh/TextGem = 10",
                                                     "GroupRefresh/ButtonRefresh/TextGem = 5"}))
        << run.out;
    EXPECT_EQ(e2e::Only(Requests(), {222, 223, 224, 225, 226, 227, 228, 229}),
              (std::vector<int>{222, 227, 222, 222, 228}));
    // One free draw, ten with scrolls and one orb draw; the cancelled blessing gives the old hero back.
    ASSERT_EQ(counts.size(), 2u) << run.out;
    EXPECT_EQ(Owned(counts[1]) - Owned(counts[0]), 12) << run.out;
}

}  // namespace
