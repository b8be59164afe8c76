// The real client program walked with --walk against the stand-in server onto the hero screen: from the
// hub's hero button into the hero list, a hero opened, levelled by one (470, then 207) and quick-equipped
// on the equipment tab (203, then 207), back to the hub, where a hero stand opens the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kScreen = "PanelHeroInfo(Clone)/Content/";
const std::string kLevelText = "text PanelHeroPoint/TextLevel";
// The stand of the stage's first hero.
constexpr const char* kFirstStand = "Stage/Hero2/GroupHero/Figure/ClickArea";

// The ids among these, in the order the server was asked them.
std::vector<int> Only(const std::vector<int>& requests, std::initializer_list<int> ids) {
    std::vector<int> out;
    for (int id : requests)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
    return out;
}

// The number at the end of each printed level text ("Lv. 12" -> 12), in order.
std::vector<int> LevelsShown(const std::string& out) {
    std::vector<int> levels;
    for (const std::string& line : e2e::LinesStarting(out, "walk: text PanelHeroPoint/TextLevel = ")) {
        const auto digits = line.find_last_not_of("0123456789");
        const std::string number = digits == std::string::npos ? line : line.substr(digits + 1);
        if (!number.empty()) levels.push_back(std::stoi(number));
    }
    return levels;
}

class HeroScreenWalkE2ETest : public e2e::WalkFixture {
protected:
    HeroScreenWalkE2ETest() : WalkFixture("heroscreenwalk") {}
};

TEST_F(HeroScreenWalkE2ETest, AHeroStandOpensTheHeroScreenAndBackReturnsToTheHub) {
    const e2e::WalkRun run = Walk(WalkFile({
        kFirstStand,
        kScreen + "TabBar/TabPoint",
        kScreen + "ButtonBack",
        kFirstStand,  // the hub is back and its stand answers again
        kScreen + "ButtonBack",
    }));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PanelHeroInfo"), 2) << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet: PanelHeroInfo"), std::string::npos) << run.out;
    // Besides the initial load's, each opening asks for the gem list.
    EXPECT_EQ(Only(Requests(), {900}).size(), 3u);
}

TEST_F(HeroScreenWalkE2ETest, FromTheHeroListAHeroIsLevelledAndQuickEquippedThenAStandOpensItAgain) {
    const e2e::WalkRun run = Walk(WalkFile({
        "PanelBottom/GroupButton/ButtonHeroes",
        "item_0",
        kLevelText,
        "PanelHeroPoint/BoxUpgradeCost/ButtonLevelUp",  // 470, then 207
        kScreen + "TabBar/TabEquipment",
        "PanelHeroEquipment/ButtonQuickEquip",  // 203, then 207
        kScreen + "TabBar/TabPoint",
        kLevelText,
        kScreen + "ButtonBack",
        "ButtonBack",  // the hero list's own
        kFirstStand,
        kScreen + "ButtonBack",
    }));
    // Until the hero list is in the client its button answers "not available" and the walk stops there.
    if (run.out.find("Feature not available yet: HeroListNewScene") != std::string::npos)
        GTEST_SKIP() << "the hero list scene is not in this client yet";
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "HeroListNewScene",
                                        "Home2Scene"}));
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_GE(std::count(popups.begin(), popups.end(), "PanelHeroInfo"), 2) << run.out;

    const std::vector<int> levels = LevelsShown(run.out);
    ASSERT_EQ(levels.size(), 2u) << run.out;
    EXPECT_EQ(levels[1], levels[0] + 1);

    // Each upgrade is followed by the hero's fresh record.
    const std::vector<int> upgrades = Only(Requests(), {470, 203, 207});
    const auto at470 = std::find(upgrades.begin(), upgrades.end(), 470);
    ASSERT_NE(at470, upgrades.end());
    ASSERT_NE(at470 + 1, upgrades.end());
    EXPECT_EQ(*(at470 + 1), 207);
    const auto at203 = std::find(at470, upgrades.end(), 203);
    ASSERT_NE(at203, upgrades.end());
    ASSERT_NE(at203 + 1, upgrades.end());
    EXPECT_EQ(*(at203 + 1), 207);
}

}  // namespace
