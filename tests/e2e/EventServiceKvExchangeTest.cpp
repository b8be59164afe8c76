// The stand-in event service's exchange events of the event host over the kept sample player: item and
// gem offers paid per time against what is left, the equipment offer's chosen set with pieces taken
// from and given to the bag, and refusals that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceKvExchange.h"
#include "PlayerState.h"

namespace {

using Json = nlohmann::json;

// Trades with the exchange service over a player loaded afresh for each test, then checks three
// views that have to agree: the reply's status, the player's balances and what the detail says is
// left. Item and gem offers go through one call, equipment offers through another that also takes
// the chosen set as JSON text. The last test skips the service and trades on the player state
// itself, where price and goods are flat lists of records. Most case tables run in order on one
// player, so an earlier purchase decides what a later row expects.
const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";
constexpr int kDust = 3, kPotion = 2049, kScroll = 14;

class EventServiceKvExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        // The player has to be loaded first: the event service is built on it, and the exchange
        // service then takes its player from the event service, so balances read through kept are
        // the ones the trades change.
        events = std::make_shared<devserver::EventService>(kEvents, kept);
        kv = std::make_unique<devserver::EventServiceKvExchange>(events, events->Kept());
    }
    static int Status(const std::string& reply) { return Json::parse(reply).value("status", -1); }
    // Reads what is left from a new detail. The fallback -99 means the offer is not listed and
    // must differ from -1, which an offer without a limit reports.
    int64_t RemainOf(int eventId, int offer) const {
        const Json detail = Json::parse(kv->Detail(eventId));
        for (const Json& row : detail["list"])
            if (row["id"] == offer) return row["remain"].get<int64_t>();
        return -99;
    }
    // The received records of a reply's "detail".
    static std::vector<int64_t> Received(const std::string& reply) {
        // Parsed twice because "detail" is a string that itself holds JSON text. A reply without
        // it gives an empty list.
        return Json::parse(Json::parse(reply).value("detail", "[]")).get<std::vector<int64_t>>();
    }

    std::shared_ptr<devserver::PlayerState> kept;
    std::shared_ptr<devserver::EventService> events;
    std::unique_ptr<devserver::EventServiceKvExchange> kv;
};

TEST_F(EventServiceKvExchangeTest, ItemOffersArePaidPerTimeAndCountAgainstWhatIsLeft) {
    ASSERT_EQ(kept->Consumable(kDust), 40);
    const struct {
        int offer;
        int64_t times;
        int status;
        int64_t dust;  // after
        int64_t remain;
    } cases[] = {
        {1, 1, 0, 30, 0},     // the one left, for 10
        {1, 1, 2, 30, 0},     // sold out
        {2, 6, 2, 30, 5},     // five left
        {2, 5, 0, 5, 0},      // 5 x 5
        {3, 3, 2, 5, -1},     // 6 needed
        {3, 2, 0, 1, -1},     // no limit
        {4, 1, 2, 1, 0},      // sold out from the start
        {9, 1, 2, 1, -99},    // no such offer
        {3, 0, 2, 1, -1},     // nothing asked
        {3, 1000, 2, 1, -1},  // too many at once
    };
    // The dust runs on from row to row: 40 - 10 = 30, then 30 - 5 x 5 = 5, then 5 - 2 x 2 = 1. A
    // refused row repeats the balance before it, so a partial payment would show up at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offer) + " x" + std::to_string(c.times));
        const std::string reply = kv->Exchange(5201, c.offer, c.times);
        EXPECT_EQ(Status(reply), c.status);
        if (c.status != 0) {
            EXPECT_FALSE(Json::parse(reply).value("desc", "").empty());
        }
        EXPECT_EQ(kept->Consumable(kDust), c.dust);
        EXPECT_EQ(RemainOf(5201, c.offer), c.remain);
    }
    EXPECT_EQ(kept->Consumable(kPotion), 4);
    // The refused request for six left no trace in the count; just the five paid exchanges are in
    // it.
    EXPECT_EQ(kv->Bought(5201, 2), 5);
}

TEST_F(EventServiceKvExchangeTest, TheCoolListHoldsTheThreeExchangeEvents) {
    const Json cool = Json::parse(events->List(2))["eventList"];
    const struct {
        int id;
        int tpl;
    } cases[] = {{5201, 4}, {5202, 104}, {5203, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Counted rather than stopped at the first match, so an event listed twice fails as well
        // as a missing one.
        int found = 0;
        for (const Json& entry : cool)
            if (entry["id"] == c.id) {
                ++found;
                EXPECT_EQ(entry["template"], c.tpl);
                EXPECT_EQ(entry["urlNext"],
                          "events/kvx/detail/{eventId}?userId={userId}&serverId={serverId}");
            }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(EventServiceKvExchangeTest, TheDetailIsTheEventsOwnFileWithWhatWasExchanged) {
    const Json detail = Json::parse(kv->Detail(5201));
    EXPECT_EQ(detail["status"], 0);
    // A string in the reply, not an array, so it is compared as text, spacing included.
    EXPECT_EQ(detail["itemId"], "[3,1,3,1]");
    EXPECT_EQ(detail["list"].size(), 4u);
    // Not one of these events.
    EXPECT_EQ(Status(kv->Detail(101)), 2);
    EXPECT_EQ(Status(kv->Exchange(101, 1, 1)), 2);
    EXPECT_EQ(Status(kv->Detail(5299)), 2);
}

TEST_F(EventServiceKvExchangeTest, GemOffersTakeGemsAndGiveEveryRecord) {
    // Balances are read before the trade, so the test checks changes and does not depend on the
    // sample player's amounts.
    const int64_t gems = kept->Gem(), gold = kept->Gold(), scrolls = kept->Consumable(kScroll);
    EXPECT_EQ(Status(kv->Exchange(5202, 1, 1)), 0);
    EXPECT_EQ(kept->Gem(), gems - 50);
    EXPECT_EQ(kept->Gold(), gold + 1000);
    EXPECT_EQ(kept->Consumable(kScroll), scrolls + 2);
    EXPECT_EQ(RemainOf(5202, 1), 2);
    // Beyond the player's gems: refused, nothing changes.
    EXPECT_EQ(Status(kv->Exchange(5202, 4, 1)), 2);
    EXPECT_EQ(kept->Gem(), gems - 50);
    EXPECT_EQ(RemainOf(5202, 4), 2);
    EXPECT_EQ(Status(kv->Exchange(5202, 3, 1)), 2);
}

TEST_F(EventServiceKvExchangeTest, TheEquipmentOfferTakesPiecesForTheChosenSet) {
    // The set is named in descending order, 203 to 200, while the records below come back
    // ascending: the choice is matched against the offered set, not echoed.
    const std::string setB = "[6,203,1,6,202,1,6,201,1,6,200,1]";
    const struct {
        const char* name;
        int offer;
        std::string items;
        int status;
    } refused[] = {
        {"no selection", 1, "", 2},
        {"not an array", 1, "{sessionId}", 2},
        {"a set not offered", 1, "[6,200,1,6,200,1,6,200,1,6,200,1]", 2},
        {"half a set", 1, "[6,203,1,6,202,1]", 2},
        {"the fixed offer cut", 2, "[6,200,1,6,201,1,6,202,1]", 2},
    };
    const int64_t dust = kept->Consumable(kDust), gold = kept->Gold();
    // None of these selections may cost anything, so dust and gold are compared after each one and
    // not just at the end.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Status(kv->ExchangeEquipment(5203, c.offer, c.items)), c.status);
        EXPECT_EQ(kept->Consumable(kDust), dust);
        EXPECT_EQ(kept->Gold(), gold);
    }
    // A gold record has three numbers: kind 1, total after, change. An item record has five and an
    // equipment record four: kind 6, piece, count after, change. Payments come before goods, so
    // piece 200 appears twice: 6 - 2 = 4 when paid, then 4 + 1 = 5 when the set arrives. Swapping
    // the two steps would change the counts in the records.
    const std::vector<int64_t> got = Received(kv->ExchangeEquipment(5203, 1, setB));
    // Paid: 300 gold, 5 dust, 200 x2 and 201 x1 of the bag (6 and 2 held); then the set's four pieces.
    const std::vector<int64_t> expected{1,  gold - 300, -300, 3,   1,  kDust, dust - 5, -5,  6, 200, 4,
                                        -2, 6,          201,  1,   -1, 6,     200,      5,   1, 6,   201,
                                        2,  1,          6,    202, 3,  1,     6,        203, 3, 1};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(RemainOf(5203, 1), 1);
    // The fixed offer takes its whole reward, once.
    EXPECT_EQ(Status(kv->ExchangeEquipment(5203, 2, "[6,200,1,6,201,1,6,202,1,6,203,1]")), 0);
    // The same request again is refused because the offer had a single exchange, which the next
    // check reads as 0 left.
    EXPECT_EQ(Status(kv->ExchangeEquipment(5203, 2, "[6,200,1,6,201,1,6,202,1,6,203,1]")), 2);
    EXPECT_EQ(RemainOf(5203, 2), 0);
}

TEST_F(EventServiceKvExchangeTest, ATradeThePlayerCannotPayChangesNothing) {
    // The second case is the telling one: its pieces could be paid but its gold could not, so the
    // whole price has to be checked before anything is taken. The last one has a valid price and
    // fails on the count of 0 alone.
    const struct {
        const char* name;
        std::vector<int64_t> price;
        std::vector<int64_t> goods;
        int64_t count;
    } cases[] = {
        {"more pieces than held", {6, 201, 3}, {1, 10}, 1},
        {"pieces held, gold short", {6, 200, 1, 1, 999999}, {1, 10}, 1},
        {"a kind not kept", {7, 1, 1, 1}, {1, 10}, 1},
        {"a cut record", {6, 200}, {1, 10}, 1},
        {"goods of a kind not kept", {1, 1}, {5, 1, 1}, 1},
        {"no count", {1, 1}, {1, 10}, 0},
    };
    const int64_t gold = kept->Gold();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(kept->TradeEventGoods(c.price, c.goods, c.count));
        EXPECT_EQ(kept->Gold(), gold);
    }
    // Held pieces are counted: 201 x2 pays twice, not three times.
    EXPECT_TRUE(kept->TradeEventGoods({6, 201, 1}, {}, 2));
    // The trade before used up both pieces, 1 x 2, so even a single one is now too many. That it
    // succeeded also shows the refused three-piece price above took none of them.
    EXPECT_FALSE(kept->TradeEventGoods({6, 201, 1}, {}, 1));
}

}  // namespace
