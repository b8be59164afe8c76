// The real client program walked with --walk against the stand-in server from the hub into the bag:
// using a consumable (254 and its reward), the gem tab's quality filter, select-all and sale (905, then 900),
// the artifact catalogue and an artifact's detail, and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kBagWalk[] = {
    "PanelBottom/GroupButton/ButtonBag",
    "TabItems/TabConsumable",
    // The coin bag (603): gold first, then the items by key (1 to 71, the pouch and the chest) before it.
    "GroupConsumable/ScrollView/Viewport/Content/item_21",
    "PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1",  // "Use"
    "PopupUseItemConsume(Clone)/Content/ButtonUse",            // 254, then the reward
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    "TabItems/TabGem",
    "GroupGem/TabQuality/Quality3",  // the blue gems: one, not worn
    "GroupGem/ButtonSelectAll",
    "GroupGem/ButtonSellAll",
    "PopupMessage(Clone)/Content/ButtonAction1",  // 905, the reward, then 900
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose",
    "TabItems/TabArtifact",
    "ButtonDictArtifact",
    "PopupShowAllArtifact(Clone)/Content/ScrollView/Viewport/Content/item_0",
    "PopupItemInfo(Clone)/Content/ButtonClose",
    "PopupShowAllArtifact(Clone)/Content/ButtonClose",
    "ButtonBack",
};

class BagWalkE2ETest : public e2e::WalkFixture {
protected:
    BagWalkE2ETest() : WalkFixture("bagwalk") {}
};

TEST_F(BagWalkE2ETest, FromTheHubIntoTheBagUseSellGemsSeeTheCatalogueAndBack) {
    const std::vector<std::string> paths(std::begin(kBagWalk), std::end(kBagWalk));
    const e2e::WalkRun run = Walk(WalkFile(paths));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "ItemListScene", "Home2Scene"}));
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupItemInfo", "PopupUseItemConsume", "PopupShowBonusEffect", "PopupShowAllArtifact"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    std::vector<int> bag;
    for (int id : Requests())
        if (id == 254 || id == 900 || id == 905) bag.push_back(id);
    // The initial load asks for the gems once before the walk.
    EXPECT_EQ(bag, (std::vector<int>{900, 254, 905, 900}));
}

}  // namespace
