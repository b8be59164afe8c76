// The real client program walked with --walk against the stand-in server into the forge: from the hub's
// forge button (gateway 11) onto the weapon tab, a sword chosen and forged (252, then its reward), and
// back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kHeld = "text BoxForge/TextNumberItemInput";

constexpr const char* kForgeWalk[] = {
    "PanelBottomRight/ButtonForge",
    "TabItems/TabWeapon",
    "GroupEquipment/ScrollView/Viewport/Content/item_0",  // the sword, forged from swords
    kHeld,
    "BoxForge/ButtonForge",  // 252, then the reward
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    kHeld,
    "ButtonBack",
};

class ForgeWalkE2ETest : public e2e::WalkFixture {
protected:
    ForgeWalkE2ETest() : WalkFixture("forgewalk") {}
};

TEST_F(ForgeWalkE2ETest, FromTheHubIntoTheForgeAPieceIsForgedAndBackToTheHub) {
    const std::vector<std::string> paths(std::begin(kForgeWalk), std::end(kForgeWalk));
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "ForgeScene", "Home2Scene"}));
    EXPECT_EQ(run.out.find("Feature not available yet: ForgeScene"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupShowBonusEffect"), popups.end()) << run.out;
    // Six swords, one worn: five unworn make one; after it three are left.
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: ") + kHeld + " = "),
              (std::vector<std::string>{"5/3", "3/3"}));
    const std::vector<int> requests = Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), 252), 1);
}

}  // namespace
