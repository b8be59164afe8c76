// The stand-in package events of the special popup: their details as the panels read them, each pack's
// purchases left lowered by the store's notices of its product (never below nothing, refused notices
// counting nothing), other events refused, and over HTTP the session check and the notice.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceKvSpecial.h"
#include "PlayerState.h"
#include "StandInServer.h"

namespace {

using Json = nlohmann::json;
using devserver::EventServiceKvSpecial;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

// A notice given to kept reaches PurchaseNoticed through the watcher set up here, and the next
// detail shows the lowered count. Without that watcher NoticePurchase would not reach the service
// in these tests.
class EventServiceKvSpecialTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        events = std::make_shared<devserver::EventService>(kEvents, kept);
        special = std::make_shared<EventServiceKvSpecial>(events);
        // Held weakly: the service keeps the player, so a strong hold would keep both alive.
        kept->WatchPurchases([s = std::weak_ptr<EventServiceKvSpecial>(special)](const std::string& product) {
            // Once the service is gone, lock gives null and a late notice is dropped.
            if (auto alive = s.lock()) alive->PurchaseNoticed(product);
        });
    }
    // The purchases left of each pack of an event, in order.
    std::vector<int> Left(int eventId) const {
        // The detail is asked for again on each call, so the counts are those after the latest
        // notice.
        const Json detail = Json::parse(special->Detail(eventId));
        std::vector<int> left;
        // Only the first pack of each entry is read. A missing quantity becomes -99, which no
        // expected list holds, so it is not mistaken for a sold-out pack at 0.
        for (const Json& entry : detail["list"])
            left.push_back(entry["packBuyingList"][0].value("quantity", -99));
        return left;
    }

    std::shared_ptr<devserver::PlayerState> kept;
    std::shared_ptr<devserver::EventService> events;
    std::shared_ptr<EventServiceKvSpecial> special;
};

TEST_F(EventServiceKvSpecialTest, TheDetailsHaveThePanelsShape) {
    const Json twin = Json::parse(special->Detail(5601));
    ASSERT_EQ(twin["list"].size(), 2u) << "the two-package panel takes exactly two";
    for (const Json& entry : twin["list"]) {
        const Json& pack = entry["packBuyingList"][0];
        EXPECT_TRUE(pack["item"].is_string());
        // The item is JSON text inside a JSON string, so it is parsed a second time to see that it
        // holds an array.
        EXPECT_TRUE(Json::parse(pack["item"].get<std::string>()).is_array());
        EXPECT_TRUE(pack["iapProductId"].get<std::string>().starts_with("kestrow.pack."));
        EXPECT_TRUE(pack["price"].is_number_integer());
    }
    const Json shelf = Json::parse(special->Detail(5602));
    ASSERT_EQ(shelf["list"].size(), 2u);
    EXPECT_FALSE(shelf["list"][0].value("title", "").empty());
    // Ids next to the two package events, others further off and a negative one are all refused
    // with 2 and a text, not with an empty detail.
    for (int other : {5599, 5603, 5620, 5201, -1}) {
        const Json refused = Json::parse(special->Detail(other));
        EXPECT_EQ(refused.value("status", -1), 2) << other;
        EXPECT_FALSE(refused.value("desc", "").empty()) << other;
    }
}

TEST_F(EventServiceKvSpecialTest, NoticesLowerThePurchasesLeftOfThePacksSellingTheProduct) {
    EXPECT_EQ(Left(5601), (std::vector<int>{3, 1}));
    // The second pack of 5602 starts at 0, so a detail has to be able to show a pack with nothing
    // left.
    EXPECT_EQ(Left(5602), (std::vector<int>{2, 0}));
    // The rows build on each other. kestrow.pack.5 is sold in both events, so s-1 takes 5601 from
    // 3 to 2 and 5602 from 2 to 1, while kestrow.pack.15 lowers only the second pack of 5601.
    // Repeating s-1 is refused and changes nothing. s-4 and s-7 are accepted although their packs
    // stand at 0, and the count stays there.
    const struct {
        const char* name;
        const char* product;
        const char* transaction;
        bool told;
        std::vector<int> twin, shelf;
    } cases[] = {
        {"a pack", "kestrow.pack.5", "s-1", true, {2, 1}, {1, 0}},
        {"the same transaction again", "kestrow.pack.5", "s-1", false, {2, 1}, {1, 0}},
        {"an unknown product", "kestrow.pack.999", "s-2", false, {2, 1}, {1, 0}},
        {"the other pack", "kestrow.pack.15", "s-3", true, {2, 0}, {1, 0}},
        {"past the limit", "kestrow.pack.15", "s-4", true, {2, 0}, {1, 0}},
        {"the first again, twice", "kestrow.pack.5", "s-5", true, {1, 0}, {0, 0}},
        {"and again", "kestrow.pack.5", "s-6", true, {0, 0}, {0, 0}},
        {"once more", "kestrow.pack.5", "s-7", true, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(kept->NoticePurchase(c.product, c.transaction, &why), c.told) << why;
        // Both events are checked after every notice, since one product can lower a pack in each
        // of them.
        EXPECT_EQ(Left(5601), c.twin);
        EXPECT_EQ(Left(5602), c.shelf);
    }
}

TEST_F(EventServiceKvSpecialTest, OverHttpTheDetailNeedsTheSessionAndFollowsTheStore) {
    // The server is created without the fixture's player, so its counts start from the sample
    // values and not from notices given to kept.
    e2e::StandInServer server;
    httplib::Client client("127.0.0.1", server.port());
    // No session has been issued or sent yet. The answer is 1, the session refusal, and not the 2
    // given for an event that does not belong here.
    auto refused = client.Get("/events/kvspecial/detail/5601?userId=42");
    ASSERT_TRUE(refused);
    EXPECT_EQ(Json::parse(refused->body).value("status", -1), 1);
    auto login = client.Get("/loginInstant?udid=special-service&checksum=c");
    ASSERT_TRUE(login);
    const std::string session = Json::parse(login->body).value("sessionId", "");
    ASSERT_FALSE(session.empty());
    // These routes take the session from the gsession header; the userId in the query was not
    // enough in the request above.
    const httplib::Headers headers = {{"gsession", session}};
    auto before = client.Get("/events/kvspecial/detail/5601?userId=42", headers);
    ASSERT_TRUE(before);
    EXPECT_EQ(Json::parse(before->body)["list"][0]["packBuyingList"][0].value("quantity", -1), 3);
    // The purchase is told over HTTP for player 42 in place of calling NoticePurchase; 204 means
    // it was taken and there is no body to read.
    auto told = client.Put("/_store/notice/42?productId=kestrow.pack.5&transactionId=h-1", "", "text/plain");
    ASSERT_TRUE(told);
    EXPECT_EQ(told->status, 204);
    auto after = client.Get("/events/kvspecial/detail/5601?userId=42", headers);
    ASSERT_TRUE(after);
    // One notice of kestrow.pack.5 brings the first pack from 3 to 2, the same step as in the
    // table above.
    EXPECT_EQ(Json::parse(after->body)["list"][0]["packBuyingList"][0].value("quantity", -1), 2);
}

}  // namespace
