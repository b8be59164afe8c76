// The stand-in event service's feast exchange and spin wheel over the kept sample player: exchanges
// that lower what a row has left and move the goods, spins paid in turn items that stop on a slot of
// the wheel and grant its prize, turn purchases within the day's limit, and refusals that change
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceKvFeast.h"
#include "PlayerState.h"

namespace {

using Json = nlohmann::json;
using devserver::EventServiceKvFeast;

// Exercises two events kept by one service: a feast whose rows trade items, and a wheel whose
// turns cost pouches. Both work on the same player, reloaded for each test, and pouches link them,
// since a feast row takes them too. Each step calls the service, then compares the player's
// balances with a newly read detail. The spin test also predicts the slot from the number of turns
// spun before, so its own count has to move in step with the service.
const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";
constexpr int kFeast = EventServiceKvFeast::kFeastEvent, kWheel = EventServiceKvFeast::kWheelEvent;
constexpr int kCoinBag = 603, kPouch = 601, kDust = 3, kPotion = 2049, kScroll = 14;

class EventServiceKvFeastTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        events = std::make_shared<devserver::EventService>(kEvents, kept);
        kv = std::make_unique<EventServiceKvFeast>(events, events->Kept());
    }
    static int Status(const std::string& reply) { return Json::parse(reply).value("status", -1); }
    // Returns a null value when the detail has no such row, which the exchange test uses to tell
    // an unknown row from one with nothing left.
    Json Row(int row) const {
        const Json detail = Json::parse(kv->FeastDetail(kFeast));
        for (const Json& r : detail["list"])
            if (r["id"] == row) return r;
        return Json();
    }
    static std::vector<int64_t> Received(const std::string& reply) {
        return Json::parse(Json::parse(reply).value("detail", "[]")).get<std::vector<int64_t>>();
    }
    Json Wheel() const { return Json::parse(kv->WheelDetail(kWheel)); }

    std::shared_ptr<devserver::PlayerState> kept;
    std::shared_ptr<devserver::EventService> events;
    std::unique_ptr<EventServiceKvFeast> kv;
};

TEST_F(EventServiceKvFeastTest, FeastExchangesLowerWhatIsLeftAndMoveTheGoods) {
    ASSERT_EQ(kept->Consumable(kCoinBag), 5);
    ASSERT_EQ(kept->Consumable(kPouch), 8);
    const int64_t potions = kept->Consumable(kPotion), scrolls = kept->Consumable(kScroll);
    // Each row gives the balances after its step, carried over from the one above: coin bags go 5,
    // 4, 3 through row 1, and three exchanges of row 2 take pouches from 8 to 5. Reordering the
    // cases would break the expected numbers.
    const struct {
        int row;
        int64_t times;
        int status;
        int64_t coinBags;  // after
        int64_t pouches;
        int64_t remain;
    } cases[] = {
        {1, 1, 0, 4, 8, 1},   // one of two
        {1, 2, 2, 4, 8, 1},   // only one left
        {1, 1, 0, 3, 8, 0},   // the last
        {1, 1, 2, 3, 8, 0},   // none left
        {2, 3, 0, 3, 5, 2},   // three of five at once
        {2, 0, 2, 3, 5, 2},   // nothing asked
        {4, 1, 2, 3, 5, 0},   // sold out from the start
        {9, 1, 2, 3, 5, -1},  // no such row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " x" + std::to_string(c.times));
        const std::string reply = kv->FeastExchange(kFeast, c.row, c.times);
        EXPECT_EQ(Status(reply), c.status);
        if (c.status != 0) {
            EXPECT_FALSE(Json::parse(reply).value("desc", "").empty());
        }
        EXPECT_EQ(kept->Consumable(kCoinBag), c.coinBags);
        EXPECT_EQ(kept->Consumable(kPouch), c.pouches);
        const Json row = Row(c.row);
        // A remain of -1 marks a row that must not exist. For the others the number and the text
        // shown to the player have to change together.
        if (c.remain >= 0) {
            EXPECT_EQ(row["remain"], c.remain);
            EXPECT_EQ(row["sumDesc"], "Left: " + std::to_string(c.remain));
        } else {
            EXPECT_TRUE(row.is_null());
        }
    }
    // Two exchanges of row 1 gave one potion each, and the three of row 2 one scroll each; the
    // refused ones added nothing.
    EXPECT_EQ(kept->Consumable(kPotion), potions + 2);
    EXPECT_EQ(kept->Consumable(kScroll), scrolls + 3);
    // Two paid items: both are taken; a price the player cannot pay changes nothing.
    const int64_t dust = kept->Consumable(kDust);
    EXPECT_EQ(Status(kv->FeastExchange(kFeast, 3, 1)), 0);
    EXPECT_EQ(kept->Consumable(kCoinBag), 2);
    EXPECT_EQ(kept->Consumable(kDust), dust - 5);
    // The price is taken per time: two exchanges need two coin bags, exactly what is left, so a
    // balance may be spent down to zero.
    EXPECT_EQ(Status(kv->FeastExchange(kFeast, 3, 2)), 0);
    EXPECT_EQ(kept->Consumable(kCoinBag), 0);
    EXPECT_EQ(Status(kv->FeastExchange(kFeast, 1, 1)), 2);
    EXPECT_EQ(Status(kv->FeastExchange(kWheel, 1, 1)), 2) << "the wheel has no feast rows";
}

TEST_F(EventServiceKvFeastTest, SpinsStopOnASlotOfTheWheelAndGrantItsPrize) {
    const Json wheel = Wheel()["wheel"];
    const size_t slots = wheel["prizes"].size();
    ASSERT_EQ(slots, 12u);
    int64_t pouches = kept->Consumable(kPouch);
    // Turns spun before the current spin; it starts at 0 because the player is freshly loaded.
    int64_t spun = 0;
    for (int64_t times : {1, 1, 1}) {
        const std::string reply = kv->Spin(kWheel, times);
        ASSERT_EQ(Status(reply), 0) << reply;
        const std::string desc = Json::parse(reply)["desc"];
        // The reply's desc is a comma-separated text that begins with the total of turns spun and
        // ends with the slot, so the slot is what follows the last comma.
        const int slot = std::stoi(desc.substr(desc.rfind(',') + 1));
        // The slot depends on the count before this spin, so spun may be raised only after this
        // check; raising it earlier would predict the next spin's slot.
        EXPECT_EQ(slot, EventServiceKvFeast::SlotOfSpin(spun, static_cast<int>(slots)));
        EXPECT_GE(slot, 0);
        EXPECT_LT(slot, static_cast<int>(slots));
        spun += times;
        EXPECT_EQ(desc.substr(0, desc.find(',')), std::to_string(spun));
        // The expected balance is lowered inside the check, and the record compared below relies
        // on it: after the first spin pouches is 7 and the record reads 3, 1, 601, 7, -1.
        EXPECT_EQ(kept->Consumable(kPouch), pouches -= times);
        // The received records: the turn item paid, then the slot's prize.
        const auto received = Received(reply);
        ASSERT_GE(received.size(), 5u);
        EXPECT_EQ(std::vector<int64_t>(received.begin(), received.begin() + 5),
                  (std::vector<int64_t>{3, 1, kPouch, pouches, -1}));
    }
    EXPECT_EQ(Wheel()["accumulator"]["sumDesc"], "Turns spun: 3");
    EXPECT_EQ(Wheel()["accumulator"]["accumulatedRewardList"][0]["sum"], 3);
    // Ten spins need ten pouches: five are left.
    EXPECT_EQ(Status(kv->Spin(kWheel, 10)), 2);
    EXPECT_EQ(kept->Consumable(kPouch), pouches);
    // Five pouches would cover two turns, so this refusal comes from the number of turns and not
    // from the price.
    EXPECT_EQ(Status(kv->Spin(kWheel, 2)), 2) << "once or ten times only";
    EXPECT_EQ(Status(kv->Spin(kFeast, 1)), 2);
    // Still 3: refused spins do not count towards the accumulated reward.
    EXPECT_EQ(Wheel()["accumulator"]["accumulatedRewardList"][0]["sum"], 3);
}

TEST_F(EventServiceKvFeastTest, TurnPurchasesStayWithinTheDaysLimit) {
    const int64_t gems = kept->Gem();
    // The limit is 20 turns. After 18, a request for 5 would make 23 and is refused whole rather
    // than cut to the 2 that are left; asking for exactly 2 then succeeds.
    const struct {
        int64_t times;
        int status;
        int64_t exchanged;  // after
    } cases[] = {{18, 0, 18}, {5, 2, 18}, {2, 0, 20}, {1, 2, 20}, {0, 2, 20}};
    int64_t pouches = kept->Consumable(kPouch);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        const std::string reply = kv->BuyTurns(kWheel, c.times);
        EXPECT_EQ(Status(reply), c.status);
        if (c.status == 0) pouches += c.times;
        EXPECT_EQ(kept->Consumable(kPouch), pouches);
        EXPECT_EQ(Wheel()["wheel"]["items"][0]["exchanged"], c.exchanged);
    }
    // Twenty turns at 20 gems each, 400 in all; the refused requests cost nothing.
    EXPECT_EQ(kept->Gem(), gems - 20 * 20);
}

TEST_F(EventServiceKvFeastTest, TheSpecialListNamesBothEventsWithTheirOwnDetails) {
    const Json list = Json::parse(events->List(11))["eventList"];
    const struct {
        int id;
        int tpl;
        const char* detail;
    } cases[] = {{kFeast, 4, "events/feast/detail/"}, {kWheel, 121, "events/wheel/detail/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int found = 0;
        for (const Json& e : list)
            if (e["id"] == c.id) {
                ++found;
                EXPECT_EQ(e["template"], c.tpl);
                // Searching backwards from position 0 can match only at the start, so this checks
                // that the link begins with the event's own path.
                EXPECT_EQ(e["urlNext"].get<std::string>().rfind(c.detail, 0), 0u);
            }
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
