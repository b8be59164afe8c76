// The real client program walked with --walk against the stand-in server from the hub into the forge (a
// sword chosen on the weapon tab and forged, 252, then its reward), back to the hub, into the altar (a
// hero wearing gear previewed, 237, then given up, 209, its gear back with the reward), back to the hub,
// into breeding (two parents, breed: 285 then 284; a love potion, 287; the claim, 286 then 200 and the
// reward) and back to the hub.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kHeld = "text BoxForge/TextNumberItemInput";

constexpr const char* kForgeWalk[] = {
    "PanelBottomRight/ButtonForge",  // gateway 11
    "TabItems/TabWeapon",
    "GroupEquipment/ScrollView/Viewport/Content/item_0",  // the sword, forged from swords
    kHeld,
    "BoxForge/ButtonForge",  // 252, then the reward
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    kHeld,
    "ButtonBack",
};

constexpr const char* kAltarWalk[] = {
    "PanelBottom/GroupButton/ButtonAltar",
    // The forest heroes of one star: only the one wearing shoes.
    "TabFaction/TabForest",
    "TabStar/TabStar1",
    "HeroBox/ScrollView/Viewport/Content/item_0",
    "PanelAltar/ButtonPreview",  // 237
    "PopupShowGameItems(Clone)/Content/ButtonClose",
    "PanelAltar/ButtonAltar",  // 209, the reward after a second
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    "ButtonBack",
};

constexpr const char* kBreedWalk[] = {
    "ButtonBreed",  // 284: no breeding
    "BoxNoBreeding/ButtonLeft",
    // The oldest of the fewest breedings first: two siblings.
    "PopupSelectHeroBreed(Clone)/Content/GroupItems/Grid/Viewport/Content/item_0",
    "BoxNoBreeding/ButtonRight",
    "PopupSelectHeroBreed(Clone)/Content/GroupItems/Grid/Viewport/Content/item_1",
    "BoxNoBreeding/ButtonBreed",  // 285, then 284: growing for a day
    "BoxBreeding/ButtonPotion",
    "PopupUseItemConsume(Clone)/Content/ButtonUse",  // 287 with one potion: grown
    "BoxBreeding/ButtonClaim",                       // 286, then 200 and the reward
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    "ButtonBack",
};

// The sample player past campaign stage 250, where the hub's breed button opens.
class ForgeAltarBreedWalkE2ETest : public e2e::WalkFixture {
protected:
    ForgeAltarBreedWalkE2ETest() : WalkFixture("forgealtarbreedwalk", 251) {}
};

TEST_F(ForgeAltarBreedWalkE2ETest, FromTheHubThroughTheForgeTheAltarAndABreedingAndBack) {
    std::vector<std::string> paths(std::begin(kForgeWalk), std::end(kForgeWalk));
    paths.insert(paths.end(), std::begin(kAltarWalk), std::end(kAltarWalk));
    paths.insert(paths.end(), std::begin(kBreedWalk), std::end(kBreedWalk));
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "ForgeScene", "Home2Scene",
                                        "AltarScene", "Home2Scene", "BreedScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    // Six swords, one worn: five unworn make one; after it three are left.
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: ") + kHeld + " = "),
              (std::vector<std::string>{"5/3", "3/3"}));
    EXPECT_NE(run.out.find("----- Altar gave back worn items: 1"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupShowGameItems", "PopupShowBonusEffect", "PopupSelectHeroBreed", "PopupUseItemConsume"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The initial load's 200 first.
    const std::vector<int> asked = e2e::Only(Requests(), {200, 252, 237, 209, 284, 285, 286, 287});
    EXPECT_EQ(asked, (std::vector<int>{200, 252, 237, 209, 284, 285, 284, 287, 286, 200, 284})) << run.out;
}

}  // namespace
