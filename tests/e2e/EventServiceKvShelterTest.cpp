// The stand-in event service's shelter mission (5301) and Easter statues (5302) for the newer event
// host, against the kept sample player: what an accepted exchange takes and pays, and refusals that
// change nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "EventService.h"
#include "PlayerState.h"
#include "StandInServer.h"
#include "engine/Url.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";
constexpr int kShelter = 5301, kEaster = 5302;
// Consumable ids as the player counts them: lighting a statue takes one of 66, and offer 3 takes
// ten each of 11 and 12.
constexpr int kCandle = 66, kSoul = 11, kStone = 12;

// Service and test hold the same player, so what an exchange takes or pays is read straight from
// kept. SetUp loads the player again for each test, which gives back the heroes that another test
// exchanged.
class EventServiceKvShelterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        events = std::make_unique<devserver::EventService>(kEvents, kept);
    }
    // A missing or non-numeric status makes get throw, so a malformed reply fails the test and is
    // not taken for a refusal.
    int Status(int eventId, int offer, const std::string& items) {
        return Json::parse(events->ShelterExchange(eventId, offer, items))["status"].get<int>();
    }
    std::shared_ptr<devserver::PlayerState> kept;
    std::unique_ptr<devserver::EventService> events;
};

TEST_F(EventServiceKvShelterTest, TheDetailListsTheOffersOfTheEventsOwnFile) {
    const Json detail = Json::parse(events->Detail(kShelter));
    EXPECT_EQ(detail["status"], 0);
    // The size is asserted before index 3 is read, since a const lookup past the end of a JSON
    // array is not checked.
    ASSERT_EQ(detail["list"].size(), 4u);
    EXPECT_EQ(detail["list"][3]["urlNext"], "") << "the closed offer";
    const Json list = Json::parse(events->List(2));
    // Only the two events of this file are counted, so further events in the list do not disturb
    // the check.
    int found = 0;
    for (const Json& e : list["eventList"])
        if (e["id"] == kShelter || e["id"] == kEaster) ++found;
    EXPECT_EQ(found, 2);
}

TEST_F(EventServiceKvShelterTest, ASelectionThatDoesNotMeetTheOfferIsRefusedAndKeepsTheHeroes) {
    // The items are a flat list of pairs, a type and then an id: "[5,1004,5,1013]" is two heroes,
    // while type 3 with the same ids is not accepted. Offer 3 also depends on the order, a 4-star
    // hero before a 3-star one, so 1001 ahead of 1004 is refused.
    const struct {
        const char* name;
        int event, offer;
        std::string items;
    } cases[] = {
        {"one of two", kShelter, 1, "[5,1004]"},
        {"three of two", kShelter, 1, "[5,1004,5,1013,5,1007]"},
        {"the same hero twice", kShelter, 1, "[5,1004,5,1004]"},
        {"a hero not owned", kShelter, 1, "[5,1004,5,77777]"},
        {"not heroes", kShelter, 1, "[3,1004,3,1013]"},
        {"an odd list", kShelter, 1, "[5,1004,5]"},
        {"no list", kShelter, 1, "&sessionId=x"},
        {"the stars asked for in the other order", kShelter, 3, "[5,1001,5,1004]"},
        {"a closed offer", kShelter, 4, "[5,1004,5,1013,5,1007]"},
        {"no such offer", kShelter, 9, "[5,1004]"},
        {"another template's event", kEaster, 1, "[5,1004,5,1013]"},
    };
    // Taken before the loop, because offer 3 is among the refused rows and would take souls if it
    // went through.
    const int64_t souls = kept->Consumable(kSoul);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Status(c.event, c.offer, c.items), 2);
    }
    // These are the owned heroes that the refused selections name. All rows share one player, so a
    // hero taken by any of them would still be missing here.
    for (int64_t id : {1001, 1004, 1007, 1013}) EXPECT_TRUE(kept->HeroOf(id)) << id;
    EXPECT_EQ(kept->Consumable(kSoul), souls);
}

TEST_F(EventServiceKvShelterTest, AnAcceptedExchangeTakesTheHeroesAndTheConsumablesAndPays) {
    const int64_t gold = kept->Gold();
    // Offer 1 takes two heroes and pays 20000 gold. The reply to an accepted exchange also carries
    // a detail.
    const Json reply = Json::parse(events->ShelterExchange(kShelter, 1, "[5,1004,5,1013]"));
    EXPECT_EQ(reply["status"], 0);
    EXPECT_TRUE(reply.contains("detail"));
    EXPECT_FALSE(kept->HeroOf(1004));
    EXPECT_FALSE(kept->HeroOf(1013));
    EXPECT_EQ(kept->Gold(), gold + 20000);
    EXPECT_EQ(Status(kShelter, 1, "[5,1004,5,1013]"), 2) << "the heroes are gone";

    // One 4-star and one 3-star hero, and 10 of each consumable.
    const int64_t souls = kept->Consumable(kSoul), stones = kept->Consumable(kStone);
    // The 4-star hero 1005 comes first and the 3-star 1001 second, the order the offer asks for.
    // Other heroes are used than above because 1004 and 1013 are already gone.
    EXPECT_EQ(Status(kShelter, 3, "[5,1005,5,1001]"), 0);
    EXPECT_FALSE(kept->HeroOf(1005));
    EXPECT_FALSE(kept->HeroOf(1001));
    EXPECT_EQ(kept->Consumable(kSoul), souls - 10);
    EXPECT_EQ(kept->Consumable(kStone), stones - 10);
}

TEST_F(EventServiceKvShelterTest, TheEasterStatuesAnswerUnderTheirOwnEvent) {
    const int64_t candles = kept->Consumable(kCandle);
    // Statues are counted from 0, so this is the first one, list[0] in the detail below.
    EXPECT_EQ(Json::parse(events->Statue(kEaster, 0, "on"))["status"], 0);
    EXPECT_EQ(kept->Consumable(kCandle), candles - 1);
    const Json detail = Json::parse(events->Detail(kEaster));
    EXPECT_EQ(detail["list"][0]["activateUrl"], "") << "unlocked";
    // The 0 in the path is the statue's index, and {sessionId} is left as a placeholder to be
    // filled in before the URL is called.
    EXPECT_EQ(detail["list"][0]["refreshUrl"], "events/easter/5302/0/roll?sessionId={sessionId}");
    EXPECT_EQ(detail["list"][1]["refreshUrl"], "") << "still locked";
    // A statue that is already lit is refused with 2 when it is lit again.
    EXPECT_EQ(Json::parse(events->Statue(kEaster, 0, "on"))["status"], 2);
}

TEST(EventServiceKvShelterRoutesTest, TheRoutesAnswerOnlyThePlayersSessionAndTakeTheSelectionAsOneValue) {
    // This server is not given the fixture's player, so the effects are seen only through the
    // replies.
    e2e::StandInServer server;
    httplib::Client client("127.0.0.1", server.port());
    auto login = client.Get("/loginInstant?udid=d1&checksum=c");
    ASSERT_TRUE(login);
    const std::string session = Json::parse(login->body).value("sessionId", "");
    ASSERT_FALSE(session.empty());
    // EXPECT is used and not ASSERT, because ASSERT returns without a value and this lambda
    // returns an int. A lost reply gives -1.
    auto Status = [&](const std::string& path) {
        auto res = client.Get(path.c_str());
        EXPECT_TRUE(res);
        return res ? Json::parse(res->body, nullptr, false).value("status", -1) : -1;
    };
    const std::string items = engine::EscapeURL("[5,1004,5,1013]");
    // The refused request names the same heroes as the accepted one further down. Had it taken
    // them, that later exchange would answer 2.
    EXPECT_EQ(Status("/events/shelter/5301/1?items=" + items + "&sessionId=nope"), 1);
    EXPECT_EQ(Status("/events/easter/5302/0/on?sessionId=nope"), 1);
    // A selection holding "&" and "sessionId" stays one value: no second session is read from it.
    EXPECT_EQ(Status("/events/shelter/5301/1?items=" + engine::EscapeURL("[5,1004]&sessionId=" + session) +
                     "&sessionId=nope"),
              1);
    EXPECT_EQ(Status("/events/shelter/5301/1?items=" + items + "&sessionId=" + session), 0);
    EXPECT_EQ(Status("/events/easter/5302/0/on?sessionId=" + session), 0);
}

}  // namespace
