// The stand-in server's forge and upgrades of the sample player: forging (252), the worn artifact's next
// star (255) and the epic pieces' enhance and tier (265, 266), priced from the tables of data/ and the
// player's hero rules, kept for the next reply; what cannot be paid is refused with push 1 and changes
// nothing.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using e2e::Numbers;
using Longs = std::vector<int64_t>;

constexpr int kSword = 200, kWearer = 1006, kCrown = 302, kOrb = 301, kEpicHero = 1014, kEpicOre = 2028;

std::vector<Longs> Vectors(const PlayerState::Reply& reply) {
    std::vector<Longs> out;
    if (auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(reply.payload)))
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

class ForgeStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
    }
    PlayerState::Reply Step(int action, Longs numbers) {
        auto reply = m_State->Answer(action, Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(PlayerState::Reply{});
    }
    // What a refused step might have changed.
    std::string Snapshot() {
        std::string s = std::to_string(m_State->Gold()) + "/" + std::to_string(m_State->Consumable(kEpicOre));
        for (int64_t id : {kWearer, kEpicHero}) {
            const auto hero = m_State->HeroOf(id);
            for (int g : hero->gear) s += "," + std::to_string(g);
            if (hero->epic)
                for (int64_t n : {hero->epic->attackLevel, hero->epic->attackTier, hero->epic->armorLevel,
                                  hero->epic->armorTier})
                    s += ";" + std::to_string(n);
        }
        return s;
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(ForgeStateTest, AForgeSpendsTheMaterialAndGoldOfItsRecipeAndKeepsThePiece) {
    const int64_t gold = m_State->Gold();
    // Six swords, one worn: three are spent for one more.
    EXPECT_EQ(Numbers(Step(252, {kSword, 1})),
              (Longs{6, kSword, 3, -3, 6, kSword, 4, 1, 1, gold - 300, -300}));
    EXPECT_EQ(m_State->Gold(), gold - 300);
    // Four held, one worn: three left unworn, not six.
    EXPECT_EQ(Step(252, {kSword, 2}).actionId, 1);
    EXPECT_EQ(Numbers(Step(252, {kSword, 1})),
              (Longs{6, kSword, 1, -3, 6, kSword, 2, 1, 1, gold - 600, -300}));
}

TEST_F(ForgeStateTest, WhatCannotBePaidOrDoneIsRefusedWithPushOneAndChangesNothing) {
    const struct {
        const char* name;
        int action;
        Longs asked;
    } cases[] = {
        {"forge none", 252, {kSword, 0}},
        {"forge an unknown piece", 252, {999, 1}},
        {"forge beyond the unworn material", 252, {kSword, 2}},
        {"an artifact the hero does not wear", 255, {kWearer, kOrb, 2, kCrown, 1, 1}},
        {"materials worth less than the cost", 255, {kWearer, kCrown, 1, kOrb, 2, 2}},
        {"more materials than held", 255, {kWearer, kCrown, 1, kOrb, 2, 4}},
        {"the worn copy as its own material", 255, {kWearer, kCrown, 1, kOrb, 2, 2, kCrown, 1, 2}},
        {"a broken material list", 255, {kWearer, kCrown, 1, kOrb, 2}},
        {"epic of a hero without it", 265, {kWearer, 0}},
        {"epic of a piece that is none", 266, {kEpicHero, 2}},
    };
    const std::string before = Snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(c.action, c.asked).actionId, 1);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(ForgeStateTest, AnArtifactUpgradeSpendsEveryMaterialSentAndTheHeroWearsTheNextStar) {
    // 3 x 110 + 30 passes the cost of 300; everything sent is spent.
    EXPECT_EQ(Numbers(Step(255, {kWearer, kCrown, 1, kOrb, 2, 3, kCrown, 1, 1})),
              (Longs{7, kOrb, 2, 0, -3, 7, kCrown, 1, 1, -1, 7, kCrown, 1, 0, -1, 7, kCrown, 2, 1, 1}));
    const auto hero = m_State->HeroOf(kWearer);
    EXPECT_EQ(hero->gear[4], kCrown);
    EXPECT_EQ(hero->gear[5], 2);
}

TEST_F(ForgeStateTest, EpicTierAndEnhanceChangeOnlyTheirPieceAndReplyWithTheNextFees) {
    const int64_t gold = m_State->Gold(), ore = m_State->Consumable(kEpicOre);
    // Armor tier 1 -> 2: 2000 x 2 gold and 5 x 2 ore.
    const auto tier = Vectors(Step(266, {kEpicHero, 1}));
    ASSERT_EQ(tier.size(), 5u);
    EXPECT_EQ(tier[0], (Longs{3, 1, kEpicOre, 15}));
    EXPECT_EQ(tier[1], (Longs{1, 6000}));
    EXPECT_EQ(tier[2], (Longs{15}));
    EXPECT_EQ(tier[3], (Longs{1, gold - 4000, -4000, 3, 1, kEpicOre, ore - 10, -10}));
    EXPECT_EQ(tier[4].size(), 4u);
    auto epic = m_State->HeroOf(kEpicHero)->epic;
    EXPECT_EQ(epic->armorTier, 2);
    EXPECT_EQ(epic->attackTier, 1);
    EXPECT_EQ(epic->armorLevel, 1);
    // Attack level 2 -> 3 costs 3000 gold, more than is left.
    EXPECT_EQ(Step(265, {kEpicHero, 0}).actionId, 1);
    SetUp();
    const auto enhance = Vectors(Step(265, {kEpicHero, 0}));
    ASSERT_EQ(enhance.size(), 4u);
    EXPECT_EQ(enhance[0], (Longs{1, 4000}));
    EXPECT_EQ(enhance[1], (Longs{400}));
    EXPECT_EQ(enhance[2], (Longs{1, gold - 3000, -3000}));
    epic = m_State->HeroOf(kEpicHero)->epic;
    EXPECT_EQ(epic->attackLevel, 3);
    EXPECT_EQ(epic->armorLevel, 1);
}

}  // namespace
