// The real client program walked with --walk against the stand-in server through summoning: from the
// hub into the summon scene for a free basic draw (211 type 1: the presentation, then 210) and a heroic
// ten with scrolls (211 type 6; the sample server draws four-star heroes there, so the reveal runs
// through), then into the orb scene for
// a forest draw of one (212) and a blessing that is cancelled (215, 213, 214), and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kPresentClose = "PopupSummonHeroes(Clone)/Content/ButtonClose";
const std::string kPresentName = "PopupSummonHeroes(Clone)/Content/GroupHeroInfo/TextHeroName";
const std::string kRevealClose = "PopupShowBonusEffect2(Clone)/ButtonClose";

class SummonWalkE2ETest : public e2e::WalkFixture {
protected:
    SummonWalkE2ETest() : WalkFixture("summonwalk") {}
};

// The presentation's close is inert for its first half second: the walk reads the hero's name, which
// shows after the burst, before it taps.
void ClosePresentation(std::vector<std::string>& paths) {
    paths.push_back("text " + kPresentName);
    paths.push_back(kPresentClose);
}

TEST_F(SummonWalkE2ETest, DrawsHeroesThenOrbSummonsAndCancelsABlessing) {
    std::vector<std::string> paths = {"ButtonSummon", "PanelBasicSummon/Button1Free"};
    ClosePresentation(paths);
    paths.insert(paths.end(), {"TabSummon/TabLegend", "PanelHeroicSummon/Button10Scroll"});
    paths.insert(paths.end(),
                 {kRevealClose, "ButtonBack", "PanelBottom/GroupButton/ButtonSummonOrb",
                  // Abyss is chosen half a second after the panel starts; forest after it.
                  "text PanelOrb/ButtonSummon1/Text", "PanelOrb/BadgeForest", "PanelOrb/ButtonSummon1"});
    paths.insert(paths.end(), {kRevealClose, "TabBar/TabBlessing", "PanelBlessing/HeroInput",
                               "PanelBlessing/PanelHeroList/ScrollView/Viewport/Content/item_0",
                               "PanelBlessing/GroupActionReplace/ButtonReplace",
                               "PanelBlessing/GroupActionConfirm/ButtonCancel", "ButtonBack"});
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "SummonScrollScene",
                                        "Home2Scene", "SummonOrbScene", "Home2Scene"}));
    std::vector<int> asked;
    for (int id : Requests())
        if (id == 211 || id == 212 || id == 213 || id == 214 || id == 215) asked.push_back(id);
    EXPECT_EQ(asked, (std::vector<int>{211, 211, 212, 215, 213, 214})) << run.out;
}

}  // namespace
