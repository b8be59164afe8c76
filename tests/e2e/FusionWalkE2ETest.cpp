// The real client program walked with --walk against the stand-in server from the hub's fusion button
// into the hero fusion screen: after the status (810) the normal list shows; the five-star target is
// picked, its slots fill themselves, Fuse sends 230 and the reward is closed; back on the hub the hero
// list holds the made hero and none of the consumed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kStage = "Background/Stage/";
// The forest heroes left after the fusion: the five Ferns the fusion did not take and the made hero.
const std::string kForestCell = "ScrollView/Viewport/Content/item_";
constexpr int kForestLeft = 6;

class FusionWalkE2ETest : public e2e::WalkFixture {
protected:
    FusionWalkE2ETest() : WalkFixture("fusionwalk") {}
};

TEST_F(FusionWalkE2ETest, FromTheHubFuseTheFiveStarTargetAndFindItInTheHeroList) {
    std::vector<std::string> paths = {
        "PanelBottom/GroupButton/ButtonFuse",
        "text TextTitle",
        // Thornwood (8), the first of the two five-star targets.
        "BoxHeroes/ScrollView/Viewport/Content/item_0",
        "text " + kStage + "Slot1/TextNumber",
        "text " + kStage + "Slot2/TextNumber",
        "text " + kStage + "Slot3/TextNumber",
        kStage + "ButtonFuse",  // 230
        "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
        "ButtonBack",
        "PanelBottom/GroupButton/ButtonHeroes",
        "text MiscInfo/TextHeroCapacity",
        "TabFaction/TabForest",
    };
    for (int i = 0; i < kForestLeft; ++i)
        paths.push_back("text " + kForestCell + std::to_string(i) + "/TextName");
    paths.push_back("ButtonBack");
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "FusingHeroScene",
                                        "Home2Scene", "HeroListNewScene", "Home2Scene"}));
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text TextTitle = "), std::vector<std::string>{"All"});
    // Auto-fill: two of the four-star form, six four-star and four three-star forest heroes.
    const char* counts[] = {"2/2", "6/6", "4/4"};
    for (int slot = 1; slot <= 3; ++slot) {
        const auto shown = e2e::LinesStarting(
            run.out, "walk: text " + kStage + "Slot" + std::to_string(slot) + "/TextNumber = ");
        ASSERT_EQ(shown.size(), 1u) << run.out;
        EXPECT_NE(shown[0].find(counts[slot - 1]), std::string::npos) << shown[0];
    }
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupShowBonusEffect"), popups.end()) << run.out;
    // 38 listed at login (one unsynced), 12 consumed, one made.
    const auto capacity = e2e::LinesStarting(run.out, "walk: text MiscInfo/TextHeroCapacity = ");
    ASSERT_EQ(capacity.size(), 1u);
    EXPECT_TRUE(capacity[0].starts_with("27/")) << capacity[0];
    std::vector<std::string> names;
    for (int i = 0; i < kForestLeft; ++i) {
        const auto name =
            e2e::LinesStarting(run.out, "walk: text " + kForestCell + std::to_string(i) + "/TextName = ");
        ASSERT_EQ(name.size(), 1u) << run.out;
        names.push_back(name[0]);
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "Thornwood"), 1) << run.out;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Bramble"), 0) << run.out;
    std::vector<int> asked;
    for (int id : Requests())
        if (id == 810 || id == 230 || id == 811) asked.push_back(id);
    EXPECT_EQ(asked, (std::vector<int>{810, 230})) << run.out;
}

}  // namespace
