// The stand-in accumulated-reward and gift-code events over the kept sample player: a ready tier pays
// once and then shows reached, a tier that is not ready is refused and changes nothing, gift codes are
// good once, used or unknown; over HTTP a code with URL characters arrives as one value and a request
// without the player's session is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "EventServiceKvReward.h"
#include "InProcessServer.h"
#include "PlayerState.h"
#include "SessionBook.h"
#include "engine/Url.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

// The player is loaded anew for each test and shared with the service, so a test sees a payment by
// reading the balances of kept directly, and no claim of one test carries over to the next.
class EventServiceKvRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // player.
        ASSERT_NE(kept, nullptr) << error;
        rewards = std::make_unique<devserver::EventServiceKvReward>(kEvents, kept);
    }
    // A reply without a status reads as -1, which no case expects, so it cannot pass for an
    // accepted or a refused claim.
    static int Status(const std::string& reply) { return Json::parse(reply).value("status", -1); }
    // Looks the row up by its id and not by its place in the list. An id that is not found gives a
    // null value, and reading a key of a const null throws, so a lost tier fails the test.
    static Json Tier(const Json& detail, int id) {
        for (const Json& row : detail["accumulatedRewardList"])
            if (row["id"] == id) return row;
        return Json();
    }
    std::shared_ptr<devserver::PlayerState> kept;
    std::unique_ptr<devserver::EventServiceKvReward> rewards;
};

TEST_F(EventServiceKvRewardTest, TiersPayOnceAndThenShowReached) {
    // The rows run in order against one player, and their order matters: tier 1 pays 500 gold on
    // the first claim and answers 3 with no gain on the second.
    const struct {
        int tier;
        int status;
        int64_t gold, gems;  // gained
    } cases[] = {
        {1, 0, 500, 0}, {1, 3, 0, 0},  // once
        {2, 0, 0, 20},                 // gems
        {3, 2, 0, 0},                  // not ready: refused
        {4, 2, 0, 0},                  // no action
        {9, 2, 0, 0},                  // no such tier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        // The balances are read again before each claim, so the table holds gains and not totals.
        // For the second claim of tier 1 the expected gain is 0, although the player still has the
        // 500 gold from the first.
        const int64_t gold = kept->Gold(), gems = kept->Gem();
        const std::string reply = rewards->ClaimTier(5101, c.tier);
        EXPECT_EQ(Status(reply), c.status);
        EXPECT_EQ(kept->Gold() - gold, c.gold);
        EXPECT_EQ(kept->Gem() - gems, c.gems);
        // A refusal must carry a text to show; a missing desc reads as empty and fails as well.
        if (c.status != 0) {
            EXPECT_FALSE(Json::parse(reply).value("desc", "").empty());
        }
    }
    EXPECT_EQ(Json::parse(rewards->ClaimTier(5101, 3))["desc"], "Spend 60 more gems first");
    // Read only after the claims, so tier 1 has to show its claimed state and tier 3 its untouched
    // one.
    const Json detail = Json::parse(rewards->Detail(5101));
    EXPECT_EQ(detail["status"], 0);
    const Json first = Tier(detail, 1);
    // A claimed tier shows its sum equal to its threshold, with an empty urlNext because nothing
    // is left to claim.
    EXPECT_EQ(first["sum"], first["threshold"]);
    EXPECT_EQ(first["buttonLabel"], "Received");
    EXPECT_EQ(first["urlNext"], "");
    const Json third = Tier(detail, 3);
    EXPECT_EQ(third["sum"], 40);
    // A tier that is not ready still has a URL; the refusal comes from the claim itself, as with
    // tier 3 in the table.
    EXPECT_NE(third["urlNext"], "");
    // The refusal key must stay out of the detail that is sent out.
    EXPECT_FALSE(third.contains("refusal"));
    EXPECT_EQ(Status(rewards->Detail(5199)), 2);
}

TEST_F(EventServiceKvRewardTest, GiftCodesAreGoodOnceUsedOrUnknown) {
    // The order matters here too: KVWELCOME pays 100 gems first and is then reported as used. The
    // lower-case spelling is unknown and not used, so codes are compared with their case.
    // SPENT2026 counts as used although no row redeems it first.
    const struct {
        const char* code;
        int status;
        int64_t gems;
        const char* desc;
    } cases[] = {
        {"KVWELCOME", 0, 100, "Gift code redeemed: 100 diamonds"},
        {"KVWELCOME", 2, 0, "This gift code has been used"},
        {"kvwelcome", 2, 0, "This gift code does not exist"},
        {"SPENT2026", 2, 0, "This gift code has been used"},
        {"NOPE", 2, 0, "This gift code does not exist"},
        {"", 2, 0, "This gift code does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int64_t gems = kept->Gem();
        const Json reply = Json::parse(rewards->GiftCode(5102, c.code));
        EXPECT_EQ(reply["status"], c.status);
        EXPECT_EQ(reply["desc"], c.desc);
        EXPECT_EQ(kept->Gem() - gems, c.gems);
    }
    EXPECT_EQ(Status(rewards->GiftCode(5101, "KVWELCOME")), 2) << "not a gift-code event";
    const Json detail = Json::parse(rewards->Detail(5102));
    // The lists of valid and used codes must not be sent with the detail, or a client could read a
    // code from them.
    EXPECT_FALSE(detail.contains("standInCodes"));
    EXPECT_FALSE(detail.contains("usedCodes"));
    // The client puts its code in place of {code}. A missing URL reads as empty, where the search
    // finds nothing, so that fails too.
    EXPECT_NE(detail.value("useCodeUrl", "").find("{code}"), std::string::npos);
}

class KvRewardRoutes : public e2e::InProcessServer {
public:
    KvRewardRoutes(std::shared_ptr<devserver::PlayerState> kept,
                   std::shared_ptr<devserver::SessionBook> book) {
        // The routes are added before Start, so a request cannot arrive ahead of its handler. The
        // shared pointers moved in are the constructor's own copies; the test keeps its hold on
        // the same player and can read the balance after a request.
        devserver::AddKvRewardRoutes(m_server, kEvents, std::move(kept), std::move(book));
        Start();
    }
};

TEST_F(EventServiceKvRewardTest, OverHttpACodeArrivesAsOneValueAndTheSessionIsChecked) {
    auto book = std::make_shared<devserver::SessionBook>();
    const std::string session = book->Issue();
    KvRewardRoutes server(kept, book);
    httplib::Client client("127.0.0.1", server.port());
    // A request without a reply gives a null value, whose status equals none of the expected
    // numbers, so the check fails instead of crashing on a null result.
    auto get = [&](const std::string& path) {
        auto res = client.Get(path.c_str());
        return res ? Json::parse(res->body, nullptr, false) : Json();
    };
    // Left as they are, "&" would end the query value and "#" would start a fragment, so the code
    // has to be escaped to arrive whole.
    const std::string code = engine::EscapeURL("A&B/C?D#E");
    const int64_t gold = kept->Gold();
    // Without the session nothing is paid; the same code with it pays once.
    EXPECT_EQ(get("/events/kvreward/gift/5102?code=" + code + "&sessionId=wrong")["status"], 1);
    EXPECT_EQ(kept->Gold(), gold);
    // The wrong session was tried first on purpose: the 300 gold paid now shows that the refused
    // request did not use up the code.
    const Json paid = get("/events/kvreward/gift/5102?code=" + code + "&sessionId=" + session);
    EXPECT_EQ(paid["status"], 0);
    EXPECT_EQ(kept->Gold() - gold, 300);
    EXPECT_EQ(get("/events/kvreward/gift/5102?code=" + code + "&sessionId=" + session)["status"], 2);
    // Unescaped, the same characters split the value: "A" alone is unknown.
    EXPECT_EQ(get("/events/kvreward/gift/5102?code=A&B/C&sessionId=" + session)["desc"],
              "This gift code does not exist");
    EXPECT_EQ(get("/events/kvreward/detail/5101?sessionId=" + session)["status"], 0);
    EXPECT_EQ(get("/events/kvreward/tier/5101/1?sessionId=" + session)["status"], 0);
    // Tier 2 can be claimed, as the tier table shows, so the 1 here comes from the session and not
    // from the tier.
    EXPECT_EQ(get("/events/kvreward/tier/5101/2?sessionId=nope")["status"], 1);
}

}  // namespace
