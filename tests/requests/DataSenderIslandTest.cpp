// Celestial island requests as they leave through the network controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"

using namespace requesttest;

namespace {

// Above 2^32, so a send path that narrowed hero ids to 32 bits would deliver 705,032,827 and fail
// the comparison.
constexpr int64_t kHero = 5'000'000'123;
const std::vector<int64_t> kTeam = {kHero, 12, 0, 0, 0, 0, 3};
// Two seven-number teams back to back, 14 numbers in all with no count or separator: hero 14 opens
// the second team, whose other slots and pet are 0.
const std::vector<int64_t> kTwoTeams = {kHero, 12, 0, 0, 0, 0, 3, 14, 0, 0, 0, 0, 0, 0};

class DataSenderIslandTest : public RequestTableTest {};

// The rows cover action ids 411 to 426 without a gap. Leading arguments go out in call order ahead
// of a team, so AttackIsland(3, kTeam) is 1 + 7 = 8 numbers, while SmashIsland sends its 14 as
// they stand.
TEST_F(DataSenderIslandTest, EveryIslandRequest) {
    ExpectEach({
        {"GetCelestialStatus", [](DataSender& s) { s.GetCelestialStatus(); }, NoPayload(411)},
        {"TowerUpgrade", [](DataSender& s) { s.TowerUpgrade(); }, NoPayload(412)},
        {"MakeMineField", [](DataSender& s) { s.MakeMineField(6, 2); }, Longs(413, {6, 2})},
        {"DismantleMine", [](DataSender& s) { s.DismantleMine(6); }, Longs(414, {6})},
        {"BuildingUpgade", [](DataSender& s) { s.BuildingUpgade(2, 5); }, Longs(415, {2, 5})},
        {"GetMineField", [](DataSender& s) { s.GetMineField(6, 2); }, Longs(416, {6, 2})},
        {"GetIslandStatus", [](DataSender& s) { s.GetIslandStatus(); }, NoPayload(417)},
        {"GetBossVoidStatus", [](DataSender& s) { s.GetBossVoidStatus(); }, NoPayload(418)},
        {"AttackIsland", [](DataSender& s) { s.AttackIsland(3, kTeam); }, Longs(419, Then({3}, kTeam))},
        // Nine numbers: the island, the count, the six heroes and the pet.
        {"AutoAttackIsland", [](DataSender& s) { s.AutoAttackIsland(3, 5, kTeam); },
         Longs(420, {3, 5, kHero, 12, 0, 0, 0, 0, 3})},
        {"SmashIsland two teams", [](DataSender& s) { s.SmashIsland(kTwoTeams); }, Longs(421, kTwoTeams)},
        {"BuyDaffofil", [](DataSender& s) { s.BuyDaffofil(); }, NoPayload(422)},
        {"UseAssistAtkBoss", [](DataSender& s) { s.UseAssistAtkBoss(41909); }, Longs(423, {41909})},
        {"TechUpgade", [](DataSender& s) { s.TechUpgade(1, 2); }, Longs(424, {1, 2})},
        {"UpdateMine", [](DataSender& s) { s.UpdateMine(); }, NoPayload(425)},
        {"GetDaffodil", [](DataSender& s) { s.GetDaffodil(); }, NoPayload(426)},
    });
}

TEST_F(DataSenderIslandTest, StatusAndBossStatusOfOneFrameTravelInOneBatchInOrder) {
    // Both calls come before the single Flush; that is what lets them share a batch.
    sender->GetIslandStatus();
    sender->GetBossVoidStatus();
    SentRequests sent = Flush();
    ASSERT_EQ(http->Count(), 1u);
    // The path joins the action ids with an underscore in call order, so 418_417 here would mean
    // the order was lost.
    EXPECT_EQ(http->At(0).url, "http://game.test/i/417_418/42");
    // Stops the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(sent.actions.size(), 2u);
    EXPECT_TRUE(Matches(sent.actions[0], NoPayload(DataSender::CELESTIAL_ISLAND_STATUS)));
    EXPECT_TRUE(Matches(sent.actions[1], NoPayload(DataSender::CELESTIAL_BOSS_STATUS)));
}

}  // namespace
