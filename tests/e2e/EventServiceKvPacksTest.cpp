// The stand-in event service's pack events of the event host over the kept sample player: the store's
// notice of a limited pack's product lowers its "quantity" in the next detail and grants its goods with
// the next 116; a notice past the limit is refused and changes nothing; other products stay the store's.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceKvPacks.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace {

using Json = nlohmann::json;

// Follows a purchase from the store's notice to the goods in the player's hands. A notice enters
// the player state, which asks the pack book through a hook; the book counts the purchase against
// the pack's limit, and the goods are paid out when the next 116 is answered. Details are built
// from the event files and the book's counts together, so quantities are always read back through
// the book. The route test needs none of the purchases and checks who may read a detail.
const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

class EventServiceKvPacksTest : public e2e::KeptStateTest {
protected:
    void SetUp() override {
        // The base has to run first: it prepares m_State, which the event service and the hook
        // below are built on.
        KeptStateTest::SetUp();
        events = std::make_shared<devserver::EventService>(kEvents, m_State);
        book = std::make_shared<devserver::KvPackBook>(devserver::KvPackBook::ReadPacks(*events));
        // The hook shares ownership of the book, so a notice can still reach it for as long as the
        // state keeps the hook. The book's answer decides what becomes of the notice.
        m_State->AddPurchaseHook([b = book](const std::string& product) { return b->Take(product); });
    }
    // The "quantity" of each pack of an event's detail, in order.
    std::vector<int64_t> Quantities(int eventId) const {
        // An event without packs gives no text, which becomes an empty list here and so cannot be
        // mistaken for a pack with quantity 0.
        const auto text = book->Detail(*events, eventId);
        if (!text) return {};
        const Json detail = Json::parse(*text);
        std::vector<int64_t> out;
        for (const Json& pack : detail["packBuyingList"]) out.push_back(pack["quantity"].get<int64_t>());
        return out;
    }
    bool Notice(const std::string& product, const std::string& transaction, std::string* why = nullptr) {
        return m_State->NoticePurchase(product, transaction, why);
    }

    std::shared_ptr<devserver::EventService> events;
    std::shared_ptr<devserver::KvPackBook> book;
};

TEST_F(EventServiceKvPacksTest, TheLimitedPacksAreReadFromTheDetailsInEventOrder) {
    const auto packs = devserver::KvPackBook::ReadPacks(*events);
    // The two events list three packs, but the one with quantity -1 has no limit and is left out
    // of the book.
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].eventId, 5501);
    EXPECT_EQ(packs[0].packId, 1);
    EXPECT_EQ(packs[0].product, "kestrow.pack.20");
    EXPECT_EQ(packs[0].limit, 3);
    // Pairs of kind and amount: 120 of kind 2, the gems, and 50000 of kind 1, the gold.
    EXPECT_EQ(packs[0].goods, (std::vector<int64_t>{2, 120, 1, 50000}));
    EXPECT_EQ(packs[1].eventId, 5502);
    EXPECT_EQ(packs[1].product, "kestrow.pack.30");
    EXPECT_EQ(packs[1].limit, 1);
    EXPECT_EQ(Quantities(5501), (std::vector<int64_t>{3, -1}));
    EXPECT_EQ(Quantities(5502), (std::vector<int64_t>{1}));
    EXPECT_FALSE(book->Detail(*events, 5503).has_value());
}

TEST_F(EventServiceKvPacksTest, EachNoticeWithinTheLimitLowersTheQuantityAndItsGoodsComeWithThe116) {
    // The cases share one book, so the quantities run on: pack 20 goes 3, 2, 1, 0 over T-1, T-4
    // and T-5, and T-6 finds it empty. Each row lists both events, so a purchase that lowered the
    // wrong pack would be seen.
    const struct {
        const char* product;
        const char* transaction;
        bool taken;
        std::vector<int64_t> left5501, left5502;
        int64_t gems;  // granted with the next 116
    } cases[] = {
        {"kestrow.pack.20", "T-1", true, {2, -1}, {1}, 120},
        {"kestrow.pack.20", "T-1", false, {2, -1}, {1}, 0},  // told before
        {"kestrow.pack.30", "T-2", true, {2, -1}, {0}, 300},
        {"kestrow.pack.30", "T-3", false, {2, -1}, {0}, 0},  // past the limit
        {"kestrow.pack.20", "T-4", true, {1, -1}, {0}, 120},
        {"kestrow.pack.20", "T-5", true, {0, -1}, {0}, 120},
        {"kestrow.pack.20", "T-6", false, {0, -1}, {0}, 0},  // past the limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transaction);
        // Read before the notice, so the comparison after the 116 covers both steps.
        const int64_t gems = m_State->Gem();
        const int64_t gold = m_State->Gold();
        std::string why;
        EXPECT_EQ(Notice(c.product, c.transaction, &why), c.taken) << why;
        if (!c.taken) {
            EXPECT_FALSE(why.empty());
        }
        EXPECT_EQ(Quantities(5501), c.left5501);
        EXPECT_EQ(Quantities(5502), c.left5502);
        // Sent after refused notices too. It also empties what is waiting before the next case;
        // otherwise the goods of one purchase would be counted in the following row.
        const auto granted = Step(116);
        EXPECT_EQ(granted.actionId, 116);
        if (c.taken) {
            EXPECT_EQ(m_State->Gem(), gems + c.gems);
            EXPECT_GT(m_State->Gold(), gold);
            EXPECT_FALSE(e2e::Numbers(granted).empty());
        } else {
            EXPECT_EQ(m_State->Gem(), gems);
            EXPECT_TRUE(e2e::Numbers(granted).empty()) << "a refused notice grants nothing";
        }
    }
}

TEST_F(EventServiceKvPacksTest, ProductsNoLimitedPackSellsStayTheStores) {
    // Pack 2 of 5501 sells kestrow.pack.5 without a limit: the store grants its gems.
    const int64_t gems = m_State->Gem();
    std::string why;
    ASSERT_TRUE(Notice("kestrow.pack.5", "S-1", &why)) << why;
    EXPECT_EQ(Quantities(5501), (std::vector<int64_t>{3, -1}));
    // One record: kind 2, the total after, the change. Nothing else comes with it, so the book
    // added no goods of its own to the store's.
    EXPECT_EQ(e2e::Numbers(Step(116)), (std::vector<int64_t>{2, gems + 60, 60}));
    EXPECT_FALSE(Notice("kestrow.nothing", "S-2", &why));
    EXPECT_EQ(why, "no such product");
}

TEST_F(EventServiceKvPacksTest, TheDetailRouteAnswersOnlyThePlayersSession) {
    httplib::Server server;
    auto sessions = std::make_shared<devserver::SessionBook>();
    devserver::AddKvPackRoutes(server, events, sessions);
    // The port is bound before the thread starts, so its number is known here and the client
    // cannot be given a wrong one.
    const int port = server.bind_to_any_port("127.0.0.1");
    // Listening blocks until the server is stopped, so it needs a thread of its own.
    std::thread runner([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    httplib::Client client("127.0.0.1", port);
    const std::string session = sessions->Issue();
    // A wrong session and a missing one both answer 1. With a valid session an event that has no
    // packs answers 2, so the two refusals can be told apart.
    const struct {
        std::string path;
        int status;
        bool packs;
    } cases[] = {
        {"/events/kvpack/detail/5501?sessionId=wrong", 1, false},
        {"/events/kvpack/detail/5501", 1, false},
        {"/events/kvpack/detail/5501?sessionId=" + session, 0, true},
        {"/events/kvpack/detail/5503?sessionId=" + session, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto res = client.Get(c.path);
        ASSERT_TRUE(res);
        const Json reply = Json::parse(res->body);
        EXPECT_EQ(reply.value("status", -1), c.status);
        EXPECT_EQ(reply.contains("packBuyingList"), c.packs);
        if (c.status != 0) {
            EXPECT_FALSE(reply.value("desc", "").empty());
        }
    }
    // Stopping comes before the join, because the thread leaves its listening call only then and
    // the join would otherwise wait forever.
    server.stop();
    runner.join();
}

}  // namespace
