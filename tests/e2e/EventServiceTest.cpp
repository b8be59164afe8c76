// The stand-in event web service: the lists per type, the details with the rows already claimed, claims
// and horn purchases against the kept sample player, the session check, and the new-event notice pushed
// ahead of the next game reply.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "EventService.h"
#include "PlayerState.h"
#include "StandInServer.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

// Keeps the order of the list, because the tests compare order as well as content. An entry
// without an id shows up as 0 and is not skipped.
std::vector<int> Ids(const Json& list) {
    std::vector<int> ids;
    for (const Json& e : list) ids.push_back(e.value("id", 0));
    return ids;
}

// Only the player is shared here. Each test builds its own service on it, so claims start from the
// state of the sample file.
class EventServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
    }
    std::shared_ptr<devserver::PlayerState> kept;
};

TEST_F(EventServiceTest, ListsHoldAGroupABreakIdAndACheckIn) {
    devserver::EventService events(kEvents, kept);
    const Json week = Json::parse(events.List(1));
    EXPECT_EQ(week["status"], 0);
    // The whole list is compared in order, and index 3 on the next line is therefore event 103.
    EXPECT_EQ(Ids(week["eventList"]), (std::vector<int>{101, 1926, 102, 103, 104}));
    EXPECT_EQ(week["eventList"][3]["group"], "Login/discount");
    // The event host's own events follow the centre's two.
    const std::vector<int> cool = Ids(Json::parse(events.List(2))["eventList"]);
    // Stops the test if the list is too short, since the range of two entries below would
    // otherwise run past its end.
    ASSERT_GE(cool.size(), 2u);
    EXPECT_EQ(std::vector<int>(cool.begin(), cool.begin() + 2), (std::vector<int>{201, 202}));
    // An unknown type gives an empty list.
    EXPECT_TRUE(Json::parse(events.List(99))["eventList"].empty());
}

TEST_F(EventServiceTest, ClaimsPayTheKeptPlayerOnceAndShowInTheNextDetail) {
    devserver::EventService events(kEvents, kept);
    struct Case {
        int event;
        int row;
        int status;
    };
    // The order matters: 101/2 is accepted once with 0 and then answers 3 as already claimed,
    // while 2 covers rows that are not reached, not yet due or not there.
    const Case cases[] = {
        {101, 2, 0},  // reached: 20 gems
        {101, 2, 3},  // again
        {101, 3, 2},  // 30 of 60
        {101, 9, 2},  // no such row
        {201, 1, 0},  // today's check-in
        {201, 2, 2},  // tomorrow's
        {202, 1, 0},  // a discount pack bought for 20 gems
        {555, 1, 2},  // no such event
    };
    const int64_t gems = kept->Gem();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + "/" + std::to_string(c.row));
        const Json reply = Json::parse(events.Claim(c.event, c.row));
        EXPECT_EQ(reply["status"], c.status);
        // An accepted claim brings the detail along, a refused one must not, and gives a text in
        // its place.
        EXPECT_EQ(reply.contains("detail"), c.status == 0);
        if (c.status != 0) {
            EXPECT_FALSE(reply.value("desc", "").empty());
        }
    }
    // Row 101/2 pays 20 gems and the pack 202/1 costs 20, so the balance ends where it began. The
    // refused rows and the check-in must leave the gems alone for this to hold.
    EXPECT_EQ(kept->Gem(), gems + 20 - 20);
    const Json detail = Json::parse(events.Detail(101));
    EXPECT_EQ(detail["status"], 0);
    const Json& rows = detail["accumulatedRewardList"];
    ASSERT_EQ(rows.size(), 3u);
    // The first row was not claimed and keeps its URL; the second, row 2 of the table, has lost
    // it.
    EXPECT_NE(rows[0]["urlNext"], "");
    EXPECT_EQ(rows[1]["urlNext"], "");
    EXPECT_FALSE(detail.contains("detail"));  // a detail grants nothing
    EXPECT_EQ(Json::parse(events.Detail(201))["loginTickRewardList"][0]["urlNext"], "");
}

TEST_F(EventServiceTest, HornsArePaidInGems) {
    devserver::EventService events(kEvents, kept);
    const int64_t gems = kept->Gem();
    // Two horns cost 40 gems, so one costs 20.
    EXPECT_EQ(Json::parse(events.BuyHorns(101, 2))["status"], 0);
    EXPECT_EQ(kept->Gem(), gems - 40);
    EXPECT_EQ(Json::parse(events.BuyHorns(101, 0))["status"], 2);
    EXPECT_EQ(Json::parse(events.BuyHorns(201, 1))["status"], 2);  // the check-in sells none
    // At 20 gems each this would come to 20000. It is answered with 4, apart from the 2 for a
    // count of zero or an event that sells no horns.
    EXPECT_EQ(Json::parse(events.BuyHorns(101, 1000))["status"], 4);
    // The balance is still down by the first 40 only, so none of the three refusals took gems.
    EXPECT_EQ(kept->Gem(), gems - 40);
}

TEST(EventServiceRoutesTest, OnlyThePlayersSessionIsAnswered) {
    e2e::StandInServer server;
    httplib::Client client("127.0.0.1", server.port());
    const std::string list = "/events/type/1/serverId/1/userId/42";
    // Sends the session in the gsession header and also checks that a reply with status 1 explains
    // itself with a text.
    auto Status = [&](const std::string& path, const std::string& session) {
        auto res = client.Get(path.c_str(), httplib::Headers{{"gsession", session}});
        EXPECT_TRUE(res);
        const Json reply = res ? Json::parse(res->body, nullptr, false) : Json();
        if (reply.value("status", -1) == 1) {
            EXPECT_FALSE(reply.value("desc", "").empty());
        }
        return reply.value("status", -1);
    };
    EXPECT_EQ(Status(list, "standin-1"), 1);  // before any login
    auto login = client.Get("/loginInstant?udid=d1&checksum=c");
    ASSERT_TRUE(login);
    const std::string session = Json::parse(login->body).value("sessionId", "");
    ASSERT_FALSE(session.empty());
    // The login reply tells the client where the lists are; type, serverId and userId stay as
    // placeholders for it to fill in.
    EXPECT_EQ(Json::parse(login->body).value("apiEventListUrl", ""),
              server.url() + "/events/type/{type}/serverId/{serverId}/userId/{userId}");
    EXPECT_EQ(Status(list, session), 0);
    // One character more is enough to be refused, so a value that only begins with the session
    // does not match.
    EXPECT_EQ(Status(list, session + "x"), 1);
    EXPECT_EQ(Status("/events/detail/101", ""), 1);
    // A claim's URL carries the session in its query.
    EXPECT_EQ(Status("/events/claim/101/1?userId=42&sessionId=" + session, "other"), 0);
    // The reverse of the claim before it: the header is right and the query wrong, and the claim
    // is refused. For claims the query decides. Row 2 could otherwise be claimed, as the table in
    // the claims test shows.
    EXPECT_EQ(Status("/events/claim/101/2?userId=42&sessionId=nope", session), 1);
    EXPECT_EQ(Status("/events/horn/101?times=1&sessionId=" + session, ""), 0);
}

TEST(EventServiceRoutesTest, NoticePushGoesAheadOfTheNextGameReplyOnce) {
    e2e::StandInServer server;
    httplib::Client client("127.0.0.1", server.port());
    // Sends one game request with action 114 and returns the action ids of the reply in their
    // order. A reply that cannot be decoded gives an empty list, which matches none of the
    // expectations.
    auto FirstIds = [&]() {
        pbdson::RequestData request;
        pbdson::PbAction asked;
        asked.set_actionId(114);
        request.actions().push_back(asked);
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(request);
        auto res =
            client.Put("/i/114/42", std::string(bytes->begin(), bytes->end()), "application/octet-stream");
        EXPECT_TRUE(res);
        std::vector<int> ids;
        // The span only points into the body, so res has to stay alive while the reply is decoded.
        auto response = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ResponseData>(
            std::span(reinterpret_cast<const uint8_t*>(res->body.data()), res->body.size()));
        if (response)
            for (const auto& a : response->aAction()) ids.push_back(a.actionId());
        return ids;
    };
    // The braces make a list with the single element 114, not 114 zeros. Nothing has been pushed
    // yet, so the reply holds only the action asked for.
    EXPECT_EQ(FirstIds(), std::vector<int>{114});
    server.PostFault("/_events/notice/", "on");
    // Action 7 is the pushed notice. It has to come before 114, and the next request gets 114
    // alone, so the notice is used up by one reply.
    EXPECT_EQ(FirstIds(), (std::vector<int>{7, 114}));
    EXPECT_EQ(FirstIds(), std::vector<int>{114});
}

}  // namespace
