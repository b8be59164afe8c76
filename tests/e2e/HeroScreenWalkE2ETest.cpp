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

// Each of the ids is asked, and the next of 470, 203 and 207 asked after it is 207.
void ExpectEachFollowedBy207(const std::vector<int>& requests, std::initializer_list<int> upgrades) {
    const std::vector<int> asked = e2e::Only(requests, {470, 203, 207});
    auto from = asked.begin();
    for (int id : upgrades) {
        from = std::find(from, asked.end(), id);
        ASSERT_NE(from, asked.end()) << id;
        ASSERT_NE(from + 1, asked.end()) << id;
        EXPECT_EQ(*(from + 1), 207) << id;
    }
}

// The steps on the open screen: the level read, one level up, quick equip, the level read again.
const std::vector<std::string> kUpgradeSteps = {
    kLevelText,
    "PanelHeroPoint/BoxUpgradeCost/ButtonLevelUp",  // 470, then 207
    kScreen + "TabBar/TabEquipment",
    "PanelHeroEquipment/ButtonQuickEquip",  // 203, then 207
    kScreen + "TabBar/TabPoint",
    kLevelText,
};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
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
    EXPECT_EQ(e2e::Only(Requests(), {900}).size(), 3u);
}

TEST_F(HeroScreenWalkE2ETest, FromAStandAHeroIsLevelledByOneAndQuickEquipped) {
    const e2e::WalkRun run = Walk(WalkFile(Concat({{kFirstStand}, kUpgradeSteps, {kScreen + "ButtonBack"}})));
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<int> levels = LevelsShown(run.out);
    ASSERT_EQ(levels.size(), 2u) << run.out;
    EXPECT_EQ(levels[1], levels[0] + 1);
    ExpectEachFollowedBy207(Requests(), {470, 203});
}

TEST_F(HeroScreenWalkE2ETest, FromTheHeroListAHeroIsLevelledAndQuickEquippedThenAStandOpensItAgain) {
    const e2e::WalkRun run = Walk(WalkFile(Concat({{"PanelBottom/GroupButton/ButtonHeroes", "item_0"},
                                                   kUpgradeSteps,
                                                   {
                                                       kScreen + "ButtonBack",
                                                       "ButtonBack",  // the hero list's own
                                                       kFirstStand,
                                                       kScreen + "ButtonBack",
                                                   }})));
    // The hero list is in the client: its button never answers "not available".
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "HeroListNewScene",
                                        "Home2Scene"}));
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_GE(std::count(popups.begin(), popups.end(), "PanelHeroInfo"), 2) << run.out;
    const std::vector<int> levels = LevelsShown(run.out);
    ASSERT_EQ(levels.size(), 2u) << run.out;
    EXPECT_EQ(levels[1], levels[0] + 1);
    ExpectEachFollowedBy207(Requests(), {470, 203});
}

}  // namespace
