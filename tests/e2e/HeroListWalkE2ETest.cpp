// The real client program walked with --walk against the stand-in server from the hub's hero button
// into the hero list: a sort from the sort menu, a faction tab, the dictionary and back to the owned
// list, a capacity purchase (234), a sync (1004), and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kHeroListWalk[] = {
    "PanelBottom/GroupButton/ButtonHeroes",
    "ButtonSort",
    "PanelMenuSort/Box/ButtonSortStar",
    "TabFaction/TabForest",
    "ButtonDictionary",
    "ButtonBack",  // the dictionary back to the owned list
    "MiscInfo/ButtonBuyCapacity",
    "PopupBuyConfirm(Clone)/Content/ButtonOk",  // 234
    "ButtonSync",                               // 1004
    "ButtonBack",
};

class HeroListWalkE2ETest : public e2e::WalkFixture {
protected:
    HeroListWalkE2ETest() : WalkFixture("herolistwalk") {}
};

TEST_F(HeroListWalkE2ETest, FromTheHubIntoTheHeroListSortFilterTheDictionaryAndBack) {
    const std::vector<std::string> paths(std::begin(kHeroListWalk), std::end(kHeroListWalk));
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "HeroListNewScene",
                                        "Home2Scene"}));
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: not found: "), std::vector<std::string>{});
    std::vector<int> asked;
    for (int id : Requests())
        if (id == 234 || id == 1004) asked.push_back(id);
    EXPECT_EQ(asked, (std::vector<int>{234, 1004})) << run.out;
}

}  // namespace
