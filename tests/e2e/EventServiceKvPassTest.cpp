// The stand-in campaign pass and growth funds over the kept sample player: the store's notice of an
// event's product (or of the store pack it is paid with) opens that event only, an unknown product is
// refused and opens nothing, and over HTTP the detail answers only the player's session.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "EventService.h"
#include "EventServiceKvPass.h"
#include "InProcessServer.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

class EventServiceKvPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        events = std::make_shared<devserver::EventService>(kEvents, kept);
        passes = std::make_shared<devserver::EventServiceKvPass>(events);
    }
    // The passes told of the player's notices, weakly as the routes do: the player would otherwise keep
    // the passes, and they the player.
    void Hook() {
        kept->AddPurchaseHook(
            [weak = std::weak_ptr<devserver::EventServiceKvPass>(passes)](const std::string& product) {
                auto p = weak.lock();
                return p ? p->Bought(product) : std::nullopt;
            });
    }
    Json Detail(int id) const { return Json::parse(passes->Detail(id)); }
    // Which of the three events are open.
    std::vector<bool> Open() const {
        return {Detail(5451)["quUrlNext"] == "", Detail(5453)["quUrlNext"] == "",
                Detail(5454)["quUrlNext"] == ""};
    }
    std::shared_ptr<devserver::PlayerState> kept;
    std::shared_ptr<devserver::EventService> events;
    std::shared_ptr<devserver::EventServiceKvPass> passes;
};

TEST_F(EventServiceKvPassTest, ANoticeOpensTheEventOfItsProductOnly) {
    Hook();
    const struct {
        const char* product;
        bool told;
        std::vector<bool> open;  // pass 5451, fund 5453, fund 5454
    } cases[] = {
        {"kestrow.nothing", false, {false, false, false}},
        {"kestrow.fund.99", false, {false, false, false}},
        {"kestrow.pack.5", true, {false, false, false}},  // a store pack no event here is bought as
        {"kestrow.pass.12", true, {true, false, false}},
        {"kestrow.pack.25", true, {true, true, false}},  // the store pack fund 5453 is bought as
        {"kestrow.fund.40", true, {true, true, true}},
    };
    int transaction = 0;
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        std::string why;
        EXPECT_EQ(kept->NoticePurchase(c.product, "t" + std::to_string(++transaction), &why), c.told) << why;
        EXPECT_EQ(Open(), c.open);
    }
    EXPECT_FALSE(kept->NoticePurchase("kestrow.pass.12", "t3", nullptr)) << "a transaction told twice";
}

TEST_F(EventServiceKvPassTest, AnOpenPassMarksTheReachedPremiumRowsAndAFundItsBoughtLabel) {
    Hook();
    const Json before = Detail(5451);
    EXPECT_EQ(before["status"], 0);
    EXPECT_EQ(before["iapProductId"], "kestrow.pass.12");
    for (const Json& row : before["list"]) EXPECT_EQ(row["received2"], false);
    EXPECT_EQ(Detail(5453)["quButtonLabel"], "Buy the fund");
    EXPECT_FALSE(Detail(5453).contains("boughtLabel"));

    ASSERT_TRUE(kept->NoticePurchase("kestrow.pass.12", "p1", nullptr));
    ASSERT_TRUE(kept->NoticePurchase("kestrow.fund.25", "p2", nullptr));
    const Json after = Detail(5451);
    ASSERT_EQ(after["list"].size(), 4u);
    EXPECT_EQ(after["list"][0]["received2"], true) << "3 of 3";
    EXPECT_EQ(after["list"][1]["received2"], false) << "3 of 10";
    EXPECT_EQ(after["list"][0]["received1"], true) << "the free track as it was";
    const Json fund = Detail(5453);
    EXPECT_EQ(fund["quUrlNext"], "");
    EXPECT_EQ(fund["quButtonLabel"], "Bought");
    EXPECT_EQ(Detail(5452)["eventList"].size(), 2u);
    EXPECT_EQ(Json::parse(passes->Detail(5101))["status"], 2) << "not one of these events";
    EXPECT_EQ(Json::parse(passes->Detail(5499))["status"], 2);
}

class KvPassRoutes : public e2e::InProcessServer {
public:
    KvPassRoutes(std::shared_ptr<devserver::EventService> events,
                 std::shared_ptr<devserver::SessionBook> book) {
        devserver::AddKvPassRoutes(m_server, std::move(events), std::move(book));
        Start();
    }
};

TEST_F(EventServiceKvPassTest, OverHttpTheDetailAnswersOnlyThePlayersSession) {
    auto book = std::make_shared<devserver::SessionBook>();
    const std::string session = book->Issue();
    KvPassRoutes server(events, book);
    httplib::Client client("127.0.0.1", server.port());
    auto get = [&](const std::string& path) {
        auto res = client.Get(path.c_str());
        return res ? Json::parse(res->body, nullptr, false) : Json();
    };
    EXPECT_EQ(get("/events/kvpass/detail/5451?sessionId=wrong")["status"], 1);
    const Json detail = get("/events/kvpass/detail/5451?sessionId=" + session);
    EXPECT_EQ(detail["status"], 0);
    EXPECT_NE(detail["quUrlNext"], "");
    // The routes' own hook: a notice told to the kept player opens the pass.
    ASSERT_TRUE(kept->NoticePurchase("kestrow.pass.12", "h1", nullptr));
    EXPECT_EQ(get("/events/kvpass/detail/5451?sessionId=" + session)["quUrlNext"], "");
}

}  // namespace
