// The stand-in server's broken-space battles (600, 602), pray statues (8011, 8012) and hero exchange
// (8002) against the kept sample player: prices paid, rewards granted, refusals that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";
// Consumable ids whose counts the tests follow. They have to match the prices in the event data.
constexpr int kHorn = 2028, kCandle = 66, kToken = 67;
// Event ids from the same data; missions are fought with action 600 and stages with 602.
constexpr int kMissions = 1301, kStages = 1302, kPray = 1601, kHeroes = 1201;

class EventServiceBrokenTest : public ::testing::Test {
protected:
    // The sample player is loaded anew for each test, so nothing spent in one test is missing in
    // the next.
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        events = std::make_unique<devserver::EventService>(kEvents, kept);
    }
    // Builds a battle request from two number lists, whose order is part of the format: first
    // event, mission and turns, then the line-up. A sweep of 3 on mission 2 is {1301, 2, 3}. If
    // serializing fails the request is empty.
    static std::vector<uint8_t> Battle(std::vector<int64_t> head, std::vector<int64_t> lineUp) {
        pbdson::ListCommonVector list;
        for (auto* numbers : {&head, &lineUp}) {
            pbdson::CommonVector v;
            v.aLong() = *numbers;
            list.aVector().push_back(std::move(v));
        }
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(list);
        return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>{};
    }
    std::shared_ptr<devserver::PlayerState> kept;
    std::unique_ptr<devserver::EventService> events;
};

TEST_F(EventServiceBrokenTest, BattlesSpendAHornATurnAndReplyWithARecordCarryingTheReward) {
    const struct {
        const char* name;
        int action;
        std::vector<int64_t> head;
        std::vector<int64_t> lineUp;
        bool fought;
        int64_t hornsSpent;
    } cases[] = {
        {"a mission fought once", 600, {kMissions, 1, 1}, {1011, 0, 0, 0, 0, 0, 0}, true, 1},
        {"a sweep of 3", 600, {kMissions, 2, 3}, {1011, 0, 0, 0, 0, 0, 0}, true, 3},
        {"no line-up", 600, {kMissions, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, false, 0},
        {"no such mission", 600, {kMissions, 9, 1}, {1011, 0, 0, 0, 0, 0, 0}, false, 0},
        {"a stage event on 600", 600, {kStages, 1, 1}, {1011, 0, 0, 0, 0, 0, 0}, false, 0},
        {"more turns than horns", 600, {kMissions, 1, 500}, {1011, 0, 0, 0, 0, 0, 0}, false, 0},
        {"the current stage", 602, {kStages, 0, 1}, {1011, 0, 0, 0, 0, 0, 0}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, so hornsSpent is the cost of that case alone and not a running
        // total.
        const int64_t horns = kept->Consumable(kHorn);
        const int64_t gold = kept->Gold();
        auto reply = kept->Answer(c.action, Battle(c.head, c.lineUp));
        ASSERT_TRUE(reply);
        // A fought battle echoes its own action id, while a refusal comes back under action 1 with
        // horns and gold untouched.
        EXPECT_EQ(reply->actionId, c.fought ? c.action : 1);
        EXPECT_EQ(kept->Consumable(kHorn), horns - c.hornsSpent);
        if (!c.fought) {
            EXPECT_EQ(kept->Gold(), gold);
            continue;
        }
        auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(
            std::span(reply->payload.data(), reply->payload.size()));
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->aBattle().empty());
        const std::vector<int64_t>& bonus = record->aBonus();
        // Guards the five-element slice below. The reward opens with the horn entry, new total
        // first and then the change: with 10 horns before a sweep of 3 it would read 3, 1, 2028,
        // 7, -3.
        ASSERT_GE(bonus.size(), 5u);
        EXPECT_EQ(std::vector<int64_t>(bonus.begin(), bonus.begin() + 5),
                  (std::vector<int64_t>{3, 1, kHorn, horns - c.hornsSpent, -c.hornsSpent}));
        EXPECT_GT(kept->Gold(), gold) << "the reward paid";
    }
    // Only the last case fought a stage. The attempt to send the stage event as 600 was refused
    // and did not count.
    EXPECT_EQ(kept->BrokenSpaceStage(kStages), 1);
    const Json detail = Json::parse(events->Detail(kStages));
    EXPECT_EQ(detail["list"][0]["currentSpaceLevel"], 1) << "the next detail shows the stage moved on";
}

// Candles and tokens in the table are running totals, compared with counts read once before the
// loop. Statue 0 costs one candle to unlock and one to roll, which makes 2, and the take then
// spends one token. The refused steps repeat the totals of the row before.
TEST_F(EventServiceBrokenTest, StatuesUnlockRollAndExchangeForTheirPricesAndShowInTheDetail) {
    const struct {
        int statue;
        const char* action;
        int status;
        int64_t candles, tokens;  // spent so far
    } steps[] = {
        {0, "take", 2, 0, 0},                                            // locked
        {0, "roll", 2, 0, 0},                                            // locked
        {0, "on", 0, 1, 0},   {0, "on", 2, 1, 0},                        // already
        {0, "roll", 0, 2, 0}, {0, "take", 0, 2, 1}, {7, "on", 2, 2, 1},  // no such statue
    };
    const int64_t candles = kept->Consumable(kCandle), tokens = kept->Consumable(kToken);
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.statue) + s.action);
        const Json reply = Json::parse(events->Statue(kPray, s.statue, s.action));
        EXPECT_EQ(reply["status"], s.status);
        EXPECT_EQ(kept->Consumable(kCandle), candles - s.candles);
        EXPECT_EQ(kept->Consumable(kToken), tokens - s.tokens);
    }
    const Json detail = Json::parse(events->Detail(kPray));
    const Json& first = detail["list"][0];
    EXPECT_EQ(first["activateUrl"], "");
    EXPECT_EQ(first["refreshUrl"], "events/statue/1601/0/roll?sessionId={sessionId}");
    EXPECT_EQ(first["limitDesc"], "1/3");
    EXPECT_EQ(first["currentReward"], "[3,1,14,1]") << "rolled twice: the third offer";
    const Json& second = detail["list"][1];
    EXPECT_EQ(second["activateUrl"], "events/statue/1601/1/on?sessionId={sessionId}");
    EXPECT_EQ(second["exchangeUrl"], "") << "locked: no exchange";
}

TEST_F(EventServiceBrokenTest, AnUnpayableStatueActionIsRefusedAndChangesNothing) {
    // Unlocking comes first because a locked statue refuses a roll with status 2, which would hide
    // the status 4 wanted here. Each accepted roll must use up candles or the loop below would not
    // end.
    for (int statue = 0; statue < 3; ++statue)
        ASSERT_EQ(Json::parse(events->Statue(kPray, statue, "on"))["status"], 0);
    while (kept->Consumable(kCandle) > 0)
        ASSERT_EQ(Json::parse(events->Statue(kPray, 0, "roll"))["status"], 0);
    // The whole detail is compared as text, so any change in an offer, a limit or a link would be
    // noticed.
    const std::string before = events->Detail(kPray);
    const Json reply = Json::parse(events->Statue(kPray, 0, "roll"));
    EXPECT_EQ(reply["status"], 4);
    EXPECT_EQ(events->Detail(kPray), before) << "the offer stays";
}

TEST_F(EventServiceBrokenTest, TheHeroExchangeTakesExactlyTheRequiredOwnedHeroes) {
    // Both heroes must be owned at the start, or the accepted case below would be refused with
    // status 3.
    ASSERT_TRUE(kept->HeroOf(1011));
    ASSERT_TRUE(kept->HeroOf(1010));
    // Items are flat pairs of type and id, with 5 for a hero, so [5,1011,5,1010] offers two
    // heroes. Status 2 means the offer or the choice does not fit, 3 that a hero is not owned. The
    // three refusals come first and must leave 1011 in place for the fourth case; repeating that
    // case fails because both heroes are gone.
    const struct {
        const char* name;
        int offer;
        std::string items;
        int status;
    } cases[] = {
        {"one of two", 1, "[5,1011]", 2},
        {"not heroes", 1, "[3,1011,3,1010]", 2},
        {"a hero not owned", 1, "[5,1011,5,77777]", 3},
        {"two owned", 1, "[5,1011,5,1010]", 0},
        {"the same again", 1, "[5,1011,5,1010]", 3},
        {"no such offer", 9, "[5,1009]", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json reply = Json::parse(events->ExchangeHeroes(kHeroes, c.offer, c.items));
        EXPECT_EQ(reply["status"], c.status);
    }
    EXPECT_FALSE(kept->HeroOf(1011));
    EXPECT_FALSE(kept->HeroOf(1010));
    EXPECT_TRUE(kept->HeroOf(1009)) << "refused exchanges give nothing up";
}

}  // namespace
