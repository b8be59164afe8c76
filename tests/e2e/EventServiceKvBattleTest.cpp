// The stand-in's broken-space (5401) and boss (5402) events of the event host over the kept sample
// player: a 602 of one attack moves the stage on while a sweep of n stays and grants n rewards, stamina
// bought within the day's limit, boss hits that lower its health and cost the hit item, the collect once
// it is down, and refusals that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceKvBattle.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";
constexpr int kRift = 5401, kGiant = 5402;
constexpr int kStamina = 2028, kPaying = 2, kMallet = 16;
constexpr int kAttack = 602, kRefused = 1;

class EventServiceKvBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        events = std::make_shared<devserver::EventService>(kEvents, kept);
        kv = std::make_unique<devserver::EventServiceKvBattle>(events, events->Kept());
    }
    static int Status(const std::string& reply) { return Json::parse(reply).value("status", -1); }
    Json Detail(int eventId) const { return Json::parse(kv->Detail(eventId)); }
    int CurrentStage() const { return Detail(kRift)["list"][0]["currentSpaceLevel"].get<int>(); }
    // The 602 of the line-up: [event, mission, attacks] then the heroes.
    int Attack(int attacks, std::vector<int64_t> heroes = {1011, 1010, 0, 0, 0, 0, 0}) {
        pbdson::ListCommonVector list;
        pbdson::CommonVector head, team;
        head.aLong() = {kRift, 0, attacks};
        team.aLong() = std::move(heroes);
        list.aVector() = {head, team};
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(list);
        auto reply = kept->Answer(kAttack, std::vector<uint8_t>(bytes->begin(), bytes->end()));
        return reply ? reply->actionId : -1;
    }

    std::shared_ptr<devserver::PlayerState> kept;
    std::shared_ptr<devserver::EventService> events;
    std::unique_ptr<devserver::EventServiceKvBattle> kv;
};

TEST_F(EventServiceKvBattleTest, OneAttackMovesTheStageOnAndASweepOfThreeGrantsThreeRewards) {
    ASSERT_EQ(CurrentStage(), 3);
    ASSERT_EQ(kept->Consumable(kStamina), 50);
    const struct {
        int attacks;
        std::vector<int64_t> heroes;
        int reply, stage;
        int64_t stamina, gold;  // change of the gold since the start
    } steps[] = {
        {1, {1011, 1010, 0, 0, 0, 0, 0}, kAttack, 4, 49, 4000},  // stage 3's reward, then stage 4
        {3, {1011, 0, 0, 0, 0, 0, 0}, kAttack, 4, 46, 19000},    // a sweep: stage 4's reward three times
        {1, {0, 0, 0, 0, 0, 0, 0}, kRefused, 4, 46, 19000},      // no line-up
        {47, {1011, 0, 0, 0, 0, 0, 0}, kRefused, 4, 46, 19000},  // more than the stamina owned
        {1, {1011, 0, 0, 0, 0, 0, 0}, kAttack, 5, 45, 24000},
        {1, {1011, 0, 0, 0, 0, 0, 0}, kAttack, 6, 44, 24000},   // the last stage: no gold, 50 gems
        {1, {1011, 0, 0, 0, 0, 0, 0}, kRefused, 6, 44, 24000},  // every stage cleared
    };
    const int64_t gold = kept->Gold();
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Attack(steps[i].attacks, steps[i].heroes), steps[i].reply);
        EXPECT_EQ(CurrentStage(), steps[i].stage);
        EXPECT_EQ(kept->Consumable(kStamina), steps[i].stamina);
        EXPECT_EQ(kept->Gold() - gold, steps[i].gold);
    }
}

TEST_F(EventServiceKvBattleTest, StaminaIsBoughtWithinWhatIsLeftOfTheDaysLimit) {
    ASSERT_EQ(kept->Consumable(kPaying), 1200);
    const struct {
        int64_t times;
        int status;
        int64_t exchanged, stamina, paying;
    } cases[] = {
        {2, 0, 2, 52, 1160}, {4, 2, 2, 52, 1160},  // three left
        {3, 0, 5, 55, 1100}, {1, 2, 5, 55, 1100},  // the limit reached
        {0, 2, 5, 55, 1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        EXPECT_EQ(Status(kv->BuyStamina(kRift, c.times)), c.status);
        EXPECT_EQ(Detail(kRift)["exchangedItems"], c.exchanged);
        EXPECT_EQ(kept->Consumable(kStamina), c.stamina);
        EXPECT_EQ(kept->Consumable(kPaying), c.paying);
    }
    EXPECT_EQ(Status(kv->BuyStamina(kGiant, 1)), 2) << "the boss sells no stamina";
}

TEST_F(EventServiceKvBattleTest, HitsLowerTheBossAndOnceItIsDownItsRewardIsCollectedOnce) {
    const int64_t gems = kept->Gem();
    EXPECT_EQ(Status(kv->Collect(kGiant)), 2) << "the boss still stands";
    const struct {
        int status;
        int64_t totalHit, mallets;
        bool collect;
    } hits[] = {{0, 750, 35, false}, {0, 1000, 30, true}, {2, 1000, 30, true}};
    Json detail = Detail(kGiant);
    EXPECT_EQ(detail["sum"], 40);
    EXPECT_EQ(detail["totalHit"], 500);
    for (size_t i = 0; i < std::size(hits); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Status(kv->Hit(kGiant)), hits[i].status);
        detail = Detail(kGiant);
        EXPECT_EQ(detail["totalHit"], hits[i].totalHit);
        EXPECT_EQ(detail["sum"], hits[i].mallets);
        EXPECT_EQ(kept->Consumable(kMallet), hits[i].mallets);
        EXPECT_EQ(!detail["urlNext"].get<std::string>().empty(), hits[i].collect);
    }
    EXPECT_EQ(Status(kv->Collect(kGiant)), 0);
    EXPECT_EQ(kept->Gem() - gems, 50);
    EXPECT_EQ(Detail(kGiant)["totalHit"], 0) << "the next boss at full health";
    EXPECT_EQ(Detail(kGiant)["urlNext"], "");
    EXPECT_EQ(Status(kv->Collect(kGiant)), 2);
    EXPECT_EQ(kept->Gem() - gems, 50);
    EXPECT_EQ(Status(kv->Hit(kRift)), 2) << "the rift has no boss";
}

}  // namespace
