// The travel panel over the real network controller and a scripted transport: the trip choice, the
// chests of a trip and their claims, moves and their reward pop-ups, and the fixed-step walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventPanelTestSupport.h"
#include "events/special/PopupSpecialEvent.h"
#include "events/travel/PanelTravelEvent.h"
#include "events/travel/PathEditor.h"
#include "state/cells/ItemBonusShow.h"

namespace {

using engine::LogType;

// The trip's "trip/{eventId}/{userId}" filled with trip 7 and user 42. Replies must come from
// exactly this address to be taken.
constexpr const char* kTripUrl = "http://ev.test/trip/7/42";

struct Chest {
    int threshold;
    // An address to claim from, or "x" or an empty string for a chest that must not send a claim.
    const char* url;
};

// Builds the detail of trip 7 with the given progress and chests. The move address keeps its
// {sessionId} mark for the panel to fill, and imgTrunk is the stem of the two chest sprites
// registered in SetUp. Chest ids count from 1, and the caption follows the threshold, such as "At
// 6".
std::string TripBody(int progress, const std::vector<Chest>& chests) {
    std::string body = R"({"status":0,"image":"","desc":"Walk on","imgAvatar":"","imgTrunk":"Event/chest",)"
                       R"("urlMove":"move/7?s={sessionId}","progress":)" +
                       std::to_string(progress) + R"(,"imgType":"","item":"[1,5]","list":[)";
    for (size_t i = 0; i < chests.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"threshold":)" +
                std::to_string(chests[i].threshold) + R"(,"thresholdDesc":"At )" +
                std::to_string(chests[i].threshold) + R"(","urlReward":")" + chests[i].url +
                R"(","reward":"[1,100]"})";
    return body + "]}";
}

// Each test starts with the panel showing the choice of a single trip and nothing loaded. Choose
// picks that trip and answers its request; after that MoveClick and scripted replies carry the
// trip on, while the helpers read chest sprites, positions and reward pop-ups from the scene.
class PanelTravelEventTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        // A distinctive value, so that the tests can find it in a filled address and search the
        // log for it.
        GameContext::GetIntance().m_Session = "S3CR3T";
        AddSprite("_Pack/Event/chest_open");
        AddSprite("_Pack/Event/chest_close");
        // The templates have to be registered before Make, which builds the panel from its
        // template path.
        PopupSpecialEvent::RegisterTemplates();
        panel = Make<PanelTravelEvent>(PanelTravelEvent::kTemplatePath);
        ASSERT_NE(panel, nullptr);
        auto travel = std::make_shared<TravelEvent>();
        TripInfo trip;
        trip.m_Id = 7;
        trip.m_UrlNext = "trip/{eventId}/{userId}";
        travel->m_LstTrips = {trip};
        panel->LoadEventData(travel);
        RunFrames(1);
    }
    // The trip chosen and its detail given.
    void Choose(const std::string& body) {
        panel->ChooseClick(panel->m_EventData->m_LstTrips[0]);
        // This check also takes the trip request out of the record, so what Urls() returns after
        // Choose comes from the reply, such as a claim.
        EXPECT_EQ(Urls(), std::vector<std::string>{kTripUrl});
        Reply(PanelTravelEvent::GET_INFO_TRIP_EVENT, body, kTripUrl);
    }
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    std::string ChestLook(int i) { return SpriteOf(panel->m_ListChest[i]->Get<engine::Image>()); }
    engine::Vec3 NodeAt(int i) { return panel->m_Path->path_objs[i]->transform()->position(); }
    engine::Vec3 CharacAt() { return panel->m_Charac->transform()->position(); }
    int Bonuses() { return panel->m_TrfBonus->childCount(); }

    PanelTravelEvent* panel = nullptr;
};

TEST_F(PanelTravelEventTest, TheTripChoiceShowsOneButtonPerTrip) {
    // The panel has three buttons but one trip, so only the first stays visible.
    ASSERT_EQ(panel->m_ListButtonChooses.size(), 3u);
    EXPECT_TRUE(panel->m_PanelChooseWay->activeSelf());
    EXPECT_TRUE(panel->m_ListButtonChooses[0]->activeSelf());
    EXPECT_FALSE(panel->m_ListButtonChooses[1]->activeSelf());
    // Nothing is asked before a trip is chosen.
    panel->MoveClick();
    panel->ChestClick(0);
    EXPECT_TRUE(Urls().empty());
    // Eleven nodes, numbered 0 to 10, so a progress of 10 stands on the last one.
    EXPECT_EQ(panel->m_Path->path_objs.size(), 11u);
}

// With a progress of 6 the chests at 3 and 6 are open and the one at 10 is closed. Only the chest
// whose threshold equals the progress is claimed: the one at 3 has an address as well, yet no
// request for it is expected.
TEST_F(PanelTravelEventTest, ChestsOpenUpToTheProgressAndTheOneReachedIsClaimedUnlessTaken) {
    struct Case {
        const char* url;
        std::vector<std::string> claims;
        int toasts;  // a URL on another host sends nothing and says so once
    } cases[] = {{"claim/6?s={sessionId}", {"http://ev.test/claim/6?s=S3CR3T"}, 0},
                 {"x", {}, 0},
                 {"", {}, 0},
                 {"https://evil.test/claim/6?s={sessionId}", {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The toast count runs on across the rounds, so each round compares the difference.
        const int toastsBefore = Toast::ShownCount();
        Choose(TripBody(6, {{3, "claim/3"}, {6, c.url}, {10, "claim/10"}}));
        EXPECT_EQ(Toast::ShownCount() - toastsBefore, c.toasts);
        if (c.toasts) {
            EXPECT_EQ(Toast::LastText(), "Not available");
        }
        EXPECT_EQ(ChestLook(0), "chest_open");
        EXPECT_EQ(ChestLook(1), "chest_open");
        EXPECT_EQ(ChestLook(2), "chest_close");
        EXPECT_EQ(panel->m_ListChest[1]->FindInChildren<engine::Text>(true)->text(), "At 6");
        EXPECT_EQ(Urls(), c.claims);
        EXPECT_FALSE(panel->m_EndTrip);
        EXPECT_FALSE(panel->m_PanelChooseWay->activeSelf());
        // Not walking: the character stands on the node of the progress.
        EXPECT_EQ(CharacAt().x, NodeAt(6).x);
    }
}

TEST_F(PanelTravelEventTest, AMoveShowsItsRewardsApartReloadsAndWalksToTheNewNode) {
    // The chest reached at 3 is marked "x", so choosing the trip sends no claim and the move is
    // the only request seen below.
    Choose(TripBody(3, {{3, "x"}, {6, "claim/6"}, {10, "claim/10"}}));
    panel->MoveClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/move/7?s=S3CR3T"});
    Reply(PanelTravelEvent::MOVE, R"({"status":0,"desc":"","detail":"[1,1000,100,2,50,5]"})");
    // Of the two rewards in the detail the first pops up at once and the second only after more
    // than 1 second. The trip is reloaded straight away, without waiting for the second.
    EXPECT_EQ(Bonuses(), 1);
    EXPECT_EQ(Urls(), std::vector<std::string>{kTripUrl});
    RunFor(1.0f);
    EXPECT_EQ(Bonuses(), 1);
    RunFor(0.25f);
    EXPECT_EQ(Bonuses(), 2);
    // Two more taps while the trip is loaded and walked send nothing.
    panel->MoveClick();
    Reply(PanelTravelEvent::GET_INFO_TRIP_EVENT, TripBody(6, {{3, "x"}, {6, "x"}, {10, "claim/10"}}),
          kTripUrl);
    EXPECT_EQ(panel->m_CharacState, PanelTravelEvent::ANIM_MOVE);
    panel->MoveClick();
    panel->BackClick();
    // While the character walks, both a move and going back are ignored, so the walk cannot be cut
    // short or doubled.
    EXPECT_TRUE(Urls().empty());
    EXPECT_FALSE(panel->m_PanelChooseWay->activeSelf());
    const float before = CharacAt().x;
    RunFrames(1);
    // The walk advances by a fixed kStep each frame, not by a share of the remaining distance.
    EXPECT_NEAR(CharacAt().x - before, PanelTravelEvent::kStep, 1e-4);
    // More frames than the three nodes from 3 to 6 need, so the walk has ended and must have
    // stopped on the node without overshooting.
    RunFrames(200);
    EXPECT_FALSE(panel->m_IsMove);
    EXPECT_EQ(panel->m_CharacState, PanelTravelEvent::ANIM_IDLE);
    EXPECT_NEAR(CharacAt().x, NodeAt(6).x, 1e-3);
}

TEST_F(PanelTravelEventTest, ADetailThatIsNoTextShowsNoRewardButTheTripReloads) {
    Choose(TripBody(3, {{3, "x"}, {6, "x"}}));
    for (const char* body :
         {R"({"status":0,"detail":[1,1000,100]})", R"({"status":0,"detail":"oops"})", R"({"status":0})"}) {
        SCOPED_TRACE(body);
        // A move with status 0 sets this flag, and no trip reply comes here to end the walk.
        // Without the reset the next round's MoveClick would send nothing.
        panel->m_IsMove = false;
        panel->MoveClick();
        Urls();
        Reply(PanelTravelEvent::MOVE, body);
        EXPECT_EQ(Bonuses(), 0);
        // The move itself has succeeded, so the trip is asked for again even though the rewards
        // cannot be read.
        EXPECT_EQ(Urls(), std::vector<std::string>{kTripUrl});
        EXPECT_TRUE(panel->m_IsMove);
    }
}

// The bodies carry a reward in most cases, to show that a refusal pays out nothing whatever its
// detail says. Even 0.0 is refused, because it is not written as an integer.
TEST_F(PanelTravelEventTest, ARefusedMoveNeitherWalksNorReloads) {
    // Only a status of exactly 0 is a move: an absent, non-numeric or out-of-range one is a refusal.
    for (const char* body :
         {R"({"status":2,"desc":"No steps left"})", R"({"status":"error","detail":"[1,100]"})",
          R"({"desc":"","detail":"[1,100]"})", R"({"status":null,"detail":"[1,100]"})",
          R"({"status":4294967296,"detail":"[1,100]"})", R"({"status":0.0,"detail":"[1,100]"})"}) {
        SCOPED_TRACE(body);
        Choose(TripBody(3, {{3, "x"}, {6, "x"}}));
        const engine::Vec3 standing = CharacAt();
        panel->MoveClick();
        Urls();
        Reply(PanelTravelEvent::MOVE, body);
        EXPECT_TRUE(Urls().empty());
        EXPECT_FALSE(panel->m_IsMove);
        EXPECT_EQ(Bonuses(), 0);
        // Two seconds give a wrongly started walk time to show as a changed position.
        RunFor(2);
        EXPECT_EQ(CharacAt().x, standing.x);
    }
}

// Reaching the chest at 10 ends the trip. The next detail has a progress of 1, and instead of
// walking back from node 10 the character is placed on node 0 and walks on to node 1.
TEST_F(PanelTravelEventTest, TheLastChestEndsTheTripAndTheNextFillStartsAtNodeZero) {
    Choose(TripBody(10, {{3, "x"}, {6, "x"}, {10, "claim/10"}}));
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/claim/10"});
    EXPECT_TRUE(panel->m_EndTrip);
    EXPECT_EQ(CharacAt().x, NodeAt(10).x);
    panel->MoveClick();
    Reply(PanelTravelEvent::MOVE, R"({"status":0,"detail":"[]"})");
    Reply(PanelTravelEvent::GET_INFO_TRIP_EVENT, TripBody(1, {{3, "x"}, {6, "x"}, {10, "x"}}), kTripUrl);
    EXPECT_FALSE(panel->m_EndTrip);
    // Put back on node 0, it walks from there.
    EXPECT_NEAR(CharacAt().x, NodeAt(0).x, PanelTravelEvent::kStep * 1.01);
    RunFrames(80);
    EXPECT_NEAR(CharacAt().x, NodeAt(1).x, 1e-3);
}

// A progress of 40 is held to the last node, 10, and a warning is logged, so the path is not
// indexed beyond its end.
TEST_F(PanelTravelEventTest, AProgressPastThePathStopsOnTheLastNode) {
    Choose(TripBody(40, {{3, "x"}}));
    EXPECT_EQ(CharacAt().x, NodeAt(10).x);
    EXPECT_TRUE(log.Contains(LogType::Warning, "past the path"));
}

// The reply is for trip 8 while trip 7 was chosen. If it were taken, its chest at 6 would send a
// claim and the choice would close.
TEST_F(PanelTravelEventTest, ATripReplyToAnotherUrlIsNotThisTrips) {
    panel->ChooseClick(panel->m_EventData->m_LstTrips[0]);
    Urls();
    Reply(PanelTravelEvent::GET_INFO_TRIP_EVENT, TripBody(6, {{6, "claim/6"}}), "http://ev.test/trip/8/42");
    EXPECT_TRUE(Urls().empty());
    EXPECT_TRUE(panel->m_PanelChooseWay->activeSelf());
}

// Sends both addresses that contain the session, the move and the claim of the chest reached at 6,
// and then searches every log line for it.
TEST_F(PanelTravelEventTest, TheSessionOfTheMoveUrlReachesNoLogLine) {
    Choose(TripBody(3, {{3, "x"}, {6, "claim/6?s={sessionId}"}}));
    panel->MoveClick();
    Urls();
    Reply(PanelTravelEvent::MOVE, R"({"status":0,"detail":"[]"})");
    Reply(PanelTravelEvent::GET_INFO_TRIP_EVENT, TripBody(6, {{3, "x"}, {6, "claim/6?s={sessionId}"}}),
          kTripUrl);
    Urls();
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("S3CR3T"), std::string::npos) << line.text;
}

}  // namespace
