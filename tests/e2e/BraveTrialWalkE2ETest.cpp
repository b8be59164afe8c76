// The real client program walked with --walk against the stand-in server from the hub through the world
// map and the Zirurer hub into the brave trial: the current opponent opened and fought (658) through the
// line-up popup and the replay, back with the next stage current; badges bought (657) and a wounded hero
// healed (660) at the altar; a chest offer bought (662) and its reveal closed; and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kAltar = "PopupAltarsOfTrial(Clone)/Content/";
const std::string kHealing = "PopupIdolOfHealing(Clone)/Content/";

const std::vector<std::string> kTrialWalk = {
    "PanelBottomRight/ButtonWorld",
    // The trial lies beyond the first screen of the map.
    "drag BtnTower -650", "BtnBraveTrial", "CardBraveTrial",
    // The sample trial stands at stage 7 of the day.
    "text Ladder/Stage7/TextStage", "Ladder/Stage7",
    "PopupBravePlayerNew(Clone)/Content/ImageBgr/ButtonBattle", kLineUp + "ButtonShowHero",
    kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
    kLineUp + "BoxHero/ButtonAction2",  // 658
    // The replay at its fastest, then its result.
    "ButtonSpeed", "ButtonSpeed", "ButtonSpeed", "text GoContinue/TextContinue", "PopupBattleEnd(Clone)",
    "text Ladder/Stage8/TextStage", "ButtonAltar", kAltar + "GroupBadge/ButtonAdd",
    "PopupBuyItem(Clone)/Content/ButtonBuy",  // 657
    "text " + kAltar + "GroupBadge/TextNumber", kAltar + "IdolOfHealing",
    kHealing + "ScrollView/Viewport/Content/item_0",
    kHealing + "ButtonAction",  // 660
    "text " + kHealing + "GroupBadge/TextNumber", kHealing + "ButtonClose", kAltar + "ButtonClose",
    "ButtonChest", "PopupTrialChest(Clone)/Content/Chest1/ButtonOpen",
    "PopupShopChest(Clone)/Content/ListOffer/Viewport/Content/item_0/ButtonOpen",  // 662
    "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose", "text PopupShopChest(Clone)/Content/TextTotalTurn",
    "PopupShopChest(Clone)/Content/ButtonClose", "PopupTrialChest(Clone)/Content/ButtonClose",
    "ButtonBack",  // to the world map
    "ButtonBack",  // to the hub
};

std::vector<int> Only(const std::vector<int>& requests, std::initializer_list<int> ids) {
    std::vector<int> out;
    for (int id : requests)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
    return out;
}

class BraveTrialWalkE2ETest : public e2e::WalkFixture {
protected:
    BraveTrialWalkE2ETest() : WalkFixture("bravetrialwalk") {}
};

TEST_F(BraveTrialWalkE2ETest, FromTheHubThroughTheTrialItsAltarAndChestsAndBack) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the line-up's hero list does not show in time under the thread checker";
#endif
    const e2e::WalkRun run = Walk(WalkFile(kTrialWalk), 180);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene",
                                        "ZirurerScene", "BraveTrialScene2", "BattleScene", "BraveTrialScene2",
                                        "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupBravePlayerNew", "PopupFormationDynamic", "PopupBattleEnd", "PopupAltarsOfTrial",
          "PopupBuyItem", "PopupIdolOfHealing", "PopupTrialChest", "PopupShopChest", "PopupShowBonusEffect"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // Stage 7 before the fight, 8 after it; 20 badges, one won, one bought, three spent on the healing;
    // chest 1's three offers less the bought one.
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "walk: text "),
        (std::vector<std::string>{"Ladder/Stage7/TextStage = 7", "GoContinue/TextContinue = Tap to continue",
                                  "Ladder/Stage8/TextStage = 8", kAltar + "GroupBadge/TextNumber = 22",
                                  kHealing + "GroupBadge/TextNumber = 19",
                                  "PopupShopChest(Clone)/Content/TextTotalTurn = Offers left: 2"}))
        << run.out;
    // The trial asks its opening and status when it opens and again when the battle brings it back.
    EXPECT_EQ(Only(Requests(), {655, 656, 657, 658, 660, 662}),
              (std::vector<int>{655, 656, 658, 655, 656, 657, 660, 662}));
}

}  // namespace
