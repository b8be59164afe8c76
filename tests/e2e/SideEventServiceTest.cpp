// The stand-in server's side events: the seven-day and special lists, the mission and check-in claims, and
// the travel trips whose moves are paid from the kept player and walk the progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceLunar.h"
#include "EventServiceTravel.h"
#include "PlayerState.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

// SetUp loads the player before each test, and the services a test builds are handed this same
// pointer. What a service charges or pays can therefore be read back from kept, as the last test
// does with gems and envelopes.
class SideEventServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use kept
        // without checking it for null.
        ASSERT_NE(kept, nullptr) << error;
    }
    std::shared_ptr<devserver::PlayerState> kept;
};

TEST_F(SideEventServiceTest, TheSevenDayListHoldsTheProgrammeAndSevenDaysEachWithMissionTabs) {
    devserver::EventService events(kEvents, kept);
    const Json days = Json::parse(events.List(7))["eventList"];
    EXPECT_EQ(days.size(), 8u);
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        // A day's tab list has the id 70 + d: 71 for day 1, 77 for day 7.
        const Json tabs = Json::parse(events.List(70 + d))["eventList"];
        // This has to stop the test, because indexing an empty const Json array is undefined.
        ASSERT_FALSE(tabs.empty());
        EXPECT_EQ(tabs[0]["template"], 15);
        const Json missions = Json::parse(events.Detail(tabs[0]["id"]));
        EXPECT_EQ(missions["status"], 0);
        EXPECT_EQ(missions["list"][1]["urlNext"], "goto:31");
    }
    EXPECT_EQ(Json::parse(events.List(71))["eventList"][1]["template"], 7);
    // A mission claimed once pays, then shows without its action.
    EXPECT_EQ(Json::parse(events.Claim(111, 1))["status"], 0);
    // A reward already taken answers 3; the trip and lunar tests expect 2 where a request cannot
    // be met.
    EXPECT_EQ(Json::parse(events.Claim(111, 1))["status"], 3);
    EXPECT_EQ(Json::parse(events.Detail(111))["list"][0]["urlNext"], "");
}

TEST_F(SideEventServiceTest, TheSpecialListHoldsACheckInATripAndPacks) {
    devserver::EventService events(kEvents, kept);
    const Json list = Json::parse(events.List(4))["eventList"];
    std::vector<int> templates;
    for (const Json& e : list) templates.push_back(e["template"]);
    // The vectors are compared whole, so the order of the events counts as well as their
    // templates.
    EXPECT_EQ(templates, (std::vector<int>{206, 14, 9, 9}));
    EXPECT_EQ(Json::parse(events.Detail(403))["packBuyingList"].size(), 2u);
    EXPECT_EQ(Json::parse(events.Claim(401, 1))["status"], 0);
    const Json checkin = Json::parse(events.Detail(401));
    EXPECT_EQ(checkin["loginTickRewardList"][0]["urlNext"], "");
    // Claiming entry 1 clears the action of that entry alone; the next one keeps its own.
    EXPECT_NE(checkin["loginTickRewardList"][1]["urlNext"], "");
}

TEST_F(SideEventServiceTest, MovesArePaidWalkTheProgressAndStartOverAfterTheLastChest) {
    devserver::EventServiceTravel travel(kEvents, kept);
    EXPECT_EQ(Json::parse(travel.Trip(1))["progress"], 0);
    // At progress 0 the chest is still out of reach. The same call pays inside the loop once
    // progress reads 4.
    EXPECT_EQ(Json::parse(travel.Chest(1, 1))["status"], 2);
    std::vector<int> progress;
    for (int i = 0; i < 6; ++i) {
        const Json move = Json::parse(travel.Move(1));
        ASSERT_EQ(move["status"], 0) << move.dump();
        // The detail field is a string that itself holds JSON, so it is taken out as text and
        // parsed a second time.
        EXPECT_FALSE(Json::parse(move["detail"].get<std::string>()).empty());
        progress.push_back(Json::parse(travel.Trip(1))["progress"]);
        // Progress reads 4 once in the six moves, after the second one, so the chest is claimed
        // here a single time and then refused as taken. The "x" in urlReward marks it as taken.
        if (progress.back() == 4) {
            EXPECT_EQ(Json::parse(travel.Chest(1, 1))["status"], 0);
            EXPECT_EQ(Json::parse(travel.Chest(1, 1))["status"], 3);
            EXPECT_EQ(Json::parse(travel.Trip(1))["list"][0]["urlReward"], "x");
        }
    }
    // Five moves of 2 reach 10; the sixth starts a new round and reads 2, not 12.
    EXPECT_EQ(progress, (std::vector<int>{2, 4, 6, 8, 10, 2}));
    // The new round also clears the taken mark of the first chest.
    EXPECT_NE(Json::parse(travel.Trip(1))["list"][0]["urlReward"], "x");
    EXPECT_EQ(Json::parse(travel.Trip(9))["status"], 2);
}

TEST_F(SideEventServiceTest, TheLunarTabsAnswerFromTheKeptPlayer) {
    devserver::EventService events(kEvents, kept);
    EXPECT_EQ(Json::parse(events.List(9))["eventList"].size(), 4u);
    devserver::EventServiceLunar lunar(kEvents, kept);
    const Json tab1 = Json::parse(lunar.Tab1());
    EXPECT_EQ(tab1["heroes"].size(), 3u);
    EXPECT_EQ(Json::parse(lunar.BuyBags(60))["status"], 2) << "past the limit";
    // Six envelopes cover the five given below.
    ASSERT_EQ(Json::parse(lunar.BuyBags(6))["status"], 0);
    ASSERT_EQ(Json::parse(lunar.Give(0, 1))["status"], 0);
    // One of five is already given, so 4 still fit and 5 are refused whole. The gift of 4 then
    // fills the hero: affection returns to 0 with the round at 1, while totalPoint keeps 1 + 4 =
    // 5.
    EXPECT_EQ(Json::parse(lunar.Give(0, 5))["status"], 2) << "more than the affection left";
    ASSERT_EQ(Json::parse(lunar.Give(0, 4))["status"], 0);
    const Json after = Json::parse(lunar.Tab1());
    EXPECT_EQ(after["heroes"][0]["currentRound"], 1);
    EXPECT_EQ(after["heroes"][0]["currentAffection"], 0);
    EXPECT_EQ(after["totalPoint"], 5);
    // Tab 2: a row with one exchange left runs out.
    ASSERT_EQ(Json::parse(lunar.Exchange(3))["status"], 0);
    EXPECT_EQ(Json::parse(lunar.Exchange(3))["status"], 2) << "its one exchange is spent";
    ASSERT_EQ(Json::parse(lunar.Exchange(1))["status"], 0);
    // Exchange takes the row's number counted from 1, while the list is indexed from 0, so row 1
    // is read at index 0. Using up row 3 leaves its count alone.
    EXPECT_EQ(Json::parse(lunar.Tab2())["list"][0]["remain"], 1);
    EXPECT_EQ(Json::parse(lunar.Tab4())["list"].size(), 2u);
}

TEST_F(SideEventServiceTest, LunarCountsOutOfRangeAreRefusedAndSpendNothing) {
    devserver::EventServiceLunar lunar(kEvents, kept);
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Both balances are read before the first request and compared after the last, so a charge
    // made by any refused case would show.
    const int64_t gem = kept->Gem(), envelopes = kept->Consumable(11);
    const struct {
        const char* name;
        // The cases hold calls, not answers, so each request runs inside the loop under its own
        // trace name.
        std::function<std::string()> ask;
    } cases[] = {
        {"the largest number of envelopes", [&] { return lunar.BuyBags(kMax); }},
        {"envelopes whose sum with those bought wraps", [&] { return lunar.BuyBags(kMax - 1); }},
        {"no envelopes", [&] { return lunar.BuyBags(0); }},
        {"the largest number of coins", [&] { return lunar.BuyCoins(kMax); }},
        {"the largest gift", [&] { return lunar.Give(0, kMax); }},
        {"a gift past the count range", [&] { return lunar.Give(0, 1'000'001); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(Json::parse(c.ask())["status"], 0);
    }
    EXPECT_EQ(kept->Gem(), gem);
    EXPECT_EQ(kept->Consumable(11), envelopes);
    // Within the limit the envelopes are paid and given.
    ASSERT_EQ(Json::parse(lunar.BuyBags(2))["status"], 0);
    // The balance from the start of the test still serves here: two envelopes at 20 gems each cost
    // 40.
    EXPECT_EQ(kept->Gem(), gem - 40);
    EXPECT_EQ(kept->Consumable(11), envelopes + 2);
}

}  // namespace
