// The stand-in gift-sock, harvest-day and roll-call events of the special popup: their details as the
// panels read them, the roll call's pack opened only by the store's notice of its own product (the
// extra rewards of the checked-in days granted once), and over HTTP the session check and the notice.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventServiceKvDaily.h"
#include "PlayerState.h"
#include "StandInServer.h"

namespace {

using Json = nlohmann::json;
using devserver::EventServiceKvDaily;

// Drives the daily-event service directly and through a running server, and reads each outcome
// back from freshly parsed detail JSON and the player's gem count. In the fixture a store notice
// goes into the player state, whose purchase watcher passes the product on to the service, which
// opens the pack and grants gems to that same player. The watcher therefore has to be registered
// before a notice is sent. The route test starts its own server instead and sees the same change
// through HTTP replies.
const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

class EventServiceKvDailyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        daily = std::make_shared<EventServiceKvDaily>(kEvents, kept);
        // Held weakly: the service keeps the player, so a strong hold would keep both alive.
        kept->WatchPurchases([d = std::weak_ptr<EventServiceKvDaily>(daily)](const std::string& product) {
            // Once the service is gone the lock yields null, and a late notice is dropped instead
            // of reaching a destroyed object.
            if (auto alive = d.lock()) alive->PurchaseNoticed(product);
        });
    }
    // Asks the service anew on each call, so a test sees the state after the latest notice and not
    // an earlier copy.
    Json RollCall() const { return Json::parse(daily->Detail(EventServiceKvDaily::kRollCall)); }

    std::shared_ptr<devserver::PlayerState> kept;
    std::shared_ptr<EventServiceKvDaily> daily;
};

TEST_F(EventServiceKvDailyTest, EachEventsDetailHasThePanelsShape) {
    const Json gift = Json::parse(daily->Detail(EventServiceKvDaily::kXmasGift));
    EXPECT_EQ(gift.value("status", -1), 0);
    EXPECT_FALSE(gift.value("desc", "").empty());
    EXPECT_TRUE(gift["socks"].is_array());

    const Json harvest = Json::parse(daily->Detail(EventServiceKvDaily::kHarvestDay));
    ASSERT_TRUE(harvest["list"].is_array());
    ASSERT_FALSE(harvest["list"].empty());
    for (const Json& line : harvest["list"]) EXPECT_FALSE(line["accumulatedRewardList"].empty());

    const Json roll = RollCall();
    EXPECT_FALSE(roll.value("quUrlNext", "").empty());
    EXPECT_FALSE(roll.value("iapProductId", "").empty());
    EXPECT_EQ(roll["list"].size(), 7u);

    // 5201 is a real event of the exchange service, so its refusal shows that an id in use
    // elsewhere is not enough to be answered here.
    for (int other : {5640, 5644, 5201, -1}) {
        const Json refused = Json::parse(daily->Detail(other));
        EXPECT_EQ(refused.value("status", -1), 2) << other;
        EXPECT_FALSE(refused.value("desc", "").empty()) << other;
    }
}

TEST_F(EventServiceKvDailyTest, OnlyTheNoticeOfTheRollCallsOwnPackOpensItOnce) {
    const int64_t gems = kept->Gem();
    // Taken from the detail, so the pack's cases follow the event's data and need no fixed product
    // name.
    const std::string product = RollCall().value("iapProductId", "");
    const struct {
        const char* name;
        std::string product, transaction;
        bool told;
        bool bought;
        int64_t gems;  // extra rewards of the three checked-in days: 50 + 50 + 80
    } cases[] = {
        {"another product", "kestrow.pack.5", "t-1", true, false, 0},
        {"an unknown product", "kestrow.pack.999", "t-2", false, false, 0},
        {"the pack", product, "t-3", true, true, 180},
        {"the same transaction again", product, "t-3", false, true, 180},
        {"the pack again", product, "t-4", true, true, 180},
    };
    // The cases build on one player, and gems is the total since the start, not the gain of one
    // step. After t-4 it is still 180: the new transaction is accepted, yet an open pack grants
    // nothing more.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(kept->NoticePurchase(c.product, c.transaction, &why), c.told) << why;
        EXPECT_EQ(daily->RollCallPackBought(), c.bought);
        EXPECT_EQ(kept->Gem() - gems, c.gems);
        const Json roll = RollCall();
        // The default "x" is not empty, so a missing key cannot pass for a bought pack.
        EXPECT_EQ(roll.value("quUrlNext", "x").empty(), c.bought);
        // Of the seven days just the three checked-in ones may show received2, and those only
        // after the purchase; buying the pack must not mark days the player has not reached.
        for (const Json& day : roll["list"])
            EXPECT_EQ(day.value("received2", false), c.bought && day.value("received1", false));
    }
}

TEST(EventServiceKvDailyRoutesTest, TheDetailAnswersThePlayersSessionAndFollowsTheStoreNotice) {
    e2e::StandInServer server;
    httplib::Client client("127.0.0.1", server.port());
    auto login = client.Get("/loginInstant?udid=d1&checksum=c");
    ASSERT_TRUE(login);
    const std::string session = Json::parse(login->body).value("sessionId", "");
    ASSERT_FALSE(session.empty());
    auto Detail = [&](const std::string& who) {
        auto res = client.Get("/events/kvdaily/detail/5643?userId=42&serverId=1",
                              httplib::Headers{{"gsession", who}});
        EXPECT_TRUE(res);
        return res ? Json::parse(res->body, nullptr, false) : Json();
    };
    // One added character makes the session unknown, which answers status 1; an unknown event id
    // answers 2 instead.
    EXPECT_EQ(Detail(session + "x").value("status", -1), 1);
    const Json before = Detail(session);
    EXPECT_EQ(before.value("status", -1), 0);
    EXPECT_EQ(before.value("quUrlNext", ""), "topup");

    auto told = client.Put(
        ("/_store/notice/42?productId=" + before.value("iapProductId", "") + "&transactionId=roll-1").c_str(),
        "", "text/plain");
    ASSERT_TRUE(told);
    EXPECT_EQ(told->status, 204);
    // The same session now reads an empty link, so the notice reached the player behind the route
    // without a new login.
    EXPECT_EQ(Detail(session).value("quUrlNext", "x"), "");
}

}  // namespace
