// The real client program walked with --walk against the stand-in server: from the hub through the
// world map and the Zirurer hub into "VuzivadidaScene", whose first status and texts are asked and
// shown, then back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kLabyrinthWalk[] = {
    "PanelBottomRight/ButtonWorld",
    "BtnBraveTrial",   // the Zirurer hub
    "CardVuzivadida",  // gateway 19
    "text TextFloor",
    "ButtonGoCenter",
    "ButtonBack",  // to the world map
    "ButtonBack",  // to the hub
};

class LabyrinthWalkE2ETest : public e2e::WalkFixture {
protected:
    LabyrinthWalkE2ETest() : WalkFixture("labyrinthwalk") {}
};

TEST_F(LabyrinthWalkE2ETest, FromTheHubThroughTheZirurerHubIntoTheLabyrinthAndBack) {
    const e2e::WalkRun run = Walk(WalkFile({std::begin(kLabyrinthWalk), std::end(kLabyrinthWalk)}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene",
                                        "ZirurerScene", "VuzivadidaScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text TextFloor = "),
              (std::vector<std::string>{"Floor 1/10"}))
        << run.out;
    std::vector<int> asked;
    for (int id : Requests())
        if (id >= 610 && id <= 618) asked.push_back(id);
    EXPECT_EQ(asked, (std::vector<int>{610, 618}));
}

}  // namespace
