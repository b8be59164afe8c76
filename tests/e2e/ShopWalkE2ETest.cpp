// The real client program walked with --walk against the stand-in server: the hub's shop buys its first
// slot (121, then 128 again) and refreshes (122), the gold exchange pays its free portion (350, 351),
// the lucky spin spins once and runs an auto run of three (319, then four 320), each spin taking a ticket
// and showing the slot's reward, and the walk comes back to the hub. The server prices each step from its
// data and records the requests in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kReward = "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose";
// During an auto run the disk closes each reward itself a second later; the walk skips its reveal and
// closes it first, so each pair of taps marks one spin.
constexpr const char* kSkip = "PopupShowBonusEffect(Clone)/ButtonSkip";
// What the player reads: the spin tickets left, and the first amount a reward shows.
constexpr const char* kTickets = "text TextNumberTicket";
constexpr const char* kWon = "text PopupShowBonusEffect(Clone)/ScrollView/Viewport/Content";

constexpr const char* kShopWalk[] = {
    "Canvas/ButtonShop",
    "ContainShop/ShopItem0/ButtonPrice",  // one piece left: the confirmation
    "PopupBuy(Clone)/Content/Button0",
    kReward,
    "PopupShop(Clone)/Content/ButtonRefresh",
    "PopupMessage(Clone)/Content/ButtonAction1",
    "PopupShop(Clone)/Content/ButtonBack",
    "Header/ButtonAddGold",
    "PopupHandOfMidas(Clone)/Content/GroupFree/ButtonReceive",
    kReward,
    "PopupHandOfMidas(Clone)/Content/ButtonClose",
    "PanelCenter/ButtonLuckySpin",
    kTickets,
    "GroupButtonSpin/ButtonSpinChipx1",
    kWon,
    kTickets,
    kReward,
    "GroupButtonSpin/ButtonAutoSpinChip",
    "BoxSelectRotate/ButtonSpin3",
    kSkip,
    kWon,
    kReward,
    kSkip,
    kWon,
    kReward,
    kSkip,
    kWon,
    kReward,
    // The spin buttons come back only once the run has ended.
    "GroupButtonSpin/ButtonAutoSpinChip",
    kTickets,
    "BoxSelectRotate/ButtonClose",
    "ButtonBack",
};

class ShopWalkE2ETest : public e2e::WalkFixture {
protected:
    ShopWalkE2ETest() : WalkFixture("shopwalk") {}
};

TEST_F(ShopWalkE2ETest, ShopGoldExchangeAndLuckySpinFromTheHubAndBack) {
    const e2e::WalkRun run = Walk(WalkFile({std::begin(kShopWalk), std::end(kShopWalk)}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "LuckySpinScene",
                                        "Home2Scene"}));
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupShop", "PopupBuy", "PopupHandOfMidas", "PopupShowBonusEffect"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;

    const std::vector<int> watched = {121, 122, 128, 319, 320, 321, 350, 351};
    std::vector<int> steps;
    for (int id : Requests())
        if (std::find(watched.begin(), watched.end(), id) != watched.end()) steps.push_back(id);
    EXPECT_EQ(steps, (std::vector<int>{128, 121, 128, 122, 128, 350, 351, 350, 319, 320, 320, 320, 320}))
        << run.out;
    // Each spin took one ticket and showed the slot the server stopped on: the server's result order
    // (slots 0, 3, 1, 5) gives 2000 gold, then 5000 gold, 50 monster souls and 20 diamonds.
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: ") + kTickets + " = "),
              (std::vector<std::string>{"6", "5", "2"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: ") + kWon + " = "),
              (std::vector<std::string>{"2000", "5000", "50", "20"}))
        << run.out;
    // Nothing was refused on the way.
    EXPECT_EQ(run.out.find("Not enough"), std::string::npos) << run.out;
}

}  // namespace
