// The stand-in server's kept home island on a driven clock: the status from the sample island file,
// mines and the farm producing up to their storage, daffodils coming back, upgrades priced from the
// level table's rows (refused with push 1 when the gold or Stone of Void falls short or at the top),
// at most two mines of a kind, dismantling, daffodil purchases at a rising price and collections.
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "BuildPaths.h"
#include "IslandState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::IslandState;
using Longs = std::vector<int64_t>;

constexpr int64_t kStart = 1'000'000;
constexpr int kPush = 1;

std::vector<Longs> Vectors(const IslandState::Reply& reply) {
    auto list =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload));
    std::vector<Longs> out;
    if (list)
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

Longs Numbers(const IslandState::Reply& reply) {
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply.payload));
    return v ? v->aLong() : Longs{};
}

class IslandStateTest : public ::testing::Test {
protected:
    void SetUp() override { m_Island.Load(KESTROW_DATA_DIR, kStart, m_Consumables); }
    IslandState::Reply Step(int action, Longs asked = {}, int64_t at = kStart) {
        return m_Island.Answer(action, asked, {m_Gold, m_Gem, m_Consumables}, at);
    }

    IslandState m_Island;
    int64_t m_Gold = 100000, m_Gem = 1000;
    std::map<int, int64_t> m_Consumables;
};

TEST_F(IslandStateTest, TheStatusCarriesTheSampleIslandInFiveVectors) {
    EXPECT_EQ(m_Consumables[IslandState::kStoneOfVoid], 100);
    const auto reply = Step(411);
    ASSERT_EQ(reply.actionId, 411);
    const auto v = Vectors(reply);
    ASSERT_EQ(v.size(), 5u);
    // Tower 1: 10 daffodils of storage and one pit by the table's first row.
    EXPECT_EQ(v[0], (Longs{1, 3, 10, 1, 5, 5, 50, 3600, 3600}));
    EXPECT_EQ(v[1], (Longs{101, 0, 1, 0, 0}));
    EXPECT_EQ(v[2], (Longs{102, 1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(v[3], (Longs{105, 5, 1, 4, 20}));
    EXPECT_EQ(v[4], (Longs{1, 2, 1, 600, 1000, 2, -1, 0, 0, 0}));
}

TEST_F(IslandStateTest, MinesTheFarmAndDaffodilsComeOnTheClock) {
    struct Case {
        int64_t after;
        int64_t goldCollected;
        int64_t farmWaiting;
        int64_t daffodils;
    };
    // Times from the start. The level-1 gold mine makes 100 a day up to 1000; the level-1 farm one every 3
    // minutes up to 20; a daffodil every hour up to the tower's 10.
    const Case cases[] = {
        {0, 600, 4, 3}, {3600, 604, 20, 4}, {86400, 700, 20, 10}, {40 * 86400, 1000, 20, 10}};
    for (const Case& c : cases) {
        const auto v = Vectors(Step(411, {}, kStart + c.after));
        ASSERT_EQ(v.size(), 5u) << c.after;
        EXPECT_EQ(v[4][3], c.goldCollected) << c.after;
        EXPECT_EQ(v[3][3], c.farmWaiting) << c.after;
        EXPECT_EQ(v[0][1], c.daffodils) << c.after;
    }
}

TEST_F(IslandStateTest, UpgradesArePricedByTheirRowAndRefusedWhenUnpaid) {
    const auto tower = Step(412);
    ASSERT_EQ(tower.actionId, 412);
    // Row 1 of the tower: 4000 gold and 10 stone.
    EXPECT_EQ(Numbers(tower), (Longs{2, 1, 96000, -4000, 3, 1, IslandState::kStoneOfVoid, 90, -10}));
    EXPECT_EQ(m_Island.TowerLevel(), 2);

    struct Case {
        int action;
        Longs asked;
        int reply;
    };
    const Case cases[] = {
        {415, {101, 0}, 415},    // the research house to 2 (tower 2 meets its row)
        {415, {101, 0}, kPush},  // level 2 needs tower 3
        {415, {1, 2}, 415},      // the gold mine to 2
        {415, {1, 3}, kPush},    // not a gem mine
        {424, {0, 0}, 424},      // harvest to 1 (house 2)
        {413, {102, 1}, 413},    // the military house built
        {413, {102, 1}, kPush},  // already built
        {413, {2, 2}, 413},      // a second gold mine
    };
    for (const Case& c : cases)
        EXPECT_EQ(Step(c.action, c.asked).actionId, c.reply) << c.action << " " << c.asked[0];
    EXPECT_EQ(m_Island.Buildings()[0].level, 2);
    EXPECT_EQ(m_Island.Buildings()[0].techs[0].level, 1);
    EXPECT_EQ(m_Island.Pits()[1].type, 2);

    m_Gold = 0;
    const int64_t stone = m_Consumables[IslandState::kStoneOfVoid];
    EXPECT_EQ(Step(412).actionId, kPush);
    EXPECT_EQ(m_Consumables[IslandState::kStoneOfVoid], stone);
    EXPECT_EQ(m_Island.TowerLevel(), 2);
}

TEST_F(IslandStateTest, AThirdMineOfAKindIsRefusedAndADismantledPitIsEmpty) {
    Step(412);
    EXPECT_EQ(Step(413, {2, 2}).actionId, 413);
    EXPECT_EQ(Step(414, {2}).actionId, 414);
    EXPECT_EQ(m_Island.Pits()[1].type, -1);
    EXPECT_EQ(Step(414, {2}).actionId, kPush);
    EXPECT_EQ(Step(413, {2, 3}).actionId, 413);
    EXPECT_EQ(Step(413, {2, 2}).actionId, kPush);
}

TEST_F(IslandStateTest, DaffodilPurchasesCostMoreEachTimeUntilNoneAreLeft) {
    for (int64_t price : {50, 100, 150, 200, 250}) {
        const int64_t before = m_Gem;
        const auto reply = Step(422);
        ASSERT_EQ(reply.actionId, 422) << price;
        EXPECT_EQ(before - m_Gem, price);
    }
    EXPECT_EQ(m_Island.Daffodils(), 28);
    EXPECT_EQ(Step(422).actionId, kPush);
    EXPECT_EQ(m_Island.BuysLeft(), 0);
}

TEST_F(IslandStateTest, CollectingPaysWhatWaitsAndEmptiesIt) {
    EXPECT_EQ(Numbers(Step(416, {1, 2})), (Longs{1, 100600, 600}));
    EXPECT_EQ(Numbers(Step(425)), (Longs{1, 0, 1000}));
    EXPECT_EQ(Numbers(Step(426)), (Longs{4}));
    EXPECT_EQ(m_Island.Daffodils(), 7);
    EXPECT_EQ(Numbers(Step(426)), (Longs{0}));
    EXPECT_EQ(Step(416, {2, 2}).actionId, kPush);
}

}  // namespace
