// The stand-in server's altar and breeding over the sample player: a hero given up leaves the next 200
// with its gear back in the bag, a returned hero stays at level 1, the breeding runs on the server's
// clock (a potion takes a day off) and its claim adds a newborn with both parents; what the player
// cannot pay or may not do is refused with push 1 and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using e2e::Numbers;
using Longs = std::vector<int64_t>;

constexpr int kPush = 1, kSpirit = 1, kRegressionStone = 33, kLovePotion = 399999;

class AltarBreedStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
    }
    PlayerState::Reply Step(int action, Longs numbers = {}) {
        auto reply = m_State->Answer(action, Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(PlayerState::Reply{});
    }
    // The heroes the next 200 lists.
    std::vector<pbdson::PbHero> Listed() {
        const auto reply = Step(200);
        EXPECT_EQ(reply.actionId, 200);
        auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListHero>(std::span(reply.payload));
        return list ? list->aHero() : std::vector<pbdson::PbHero>{};
    }
    std::optional<pbdson::PbHero> Listed(int64_t id) {
        for (auto& hero : Listed())
            if (hero.id() == id) return hero;
        return std::nullopt;
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(AltarBreedStateTest, AHeroGivenUpLeavesTheListAndPaysWhatItsPreviewShowed) {
    const auto preview = Step(237, {1103});
    ASSERT_EQ(preview.actionId, 237);
    const Longs shown = Numbers(preview);
    ASSERT_EQ(shown.size(), 6u);  // gold [1, n], spirit [3, 1, 1, n]
    const int64_t gold = m_State->Gold(), spirit = m_State->Consumable(kSpirit);
    const auto reply = Step(209, {1103});
    ASSERT_EQ(reply.actionId, 209);
    EXPECT_EQ(Numbers(reply),
              (Longs{1, gold + shown[1], shown[1], 3, 1, kSpirit, spirit + shown[5], shown[5]}));
    EXPECT_FALSE(Listed(1103));
    EXPECT_FALSE(m_State->HeroOf(1103));
}

TEST_F(AltarBreedStateTest, AltarRefusalsChangeNothing) {
    struct Case {
        const char* name;
        Longs ids;
    };
    const Case cases[] = {
        {"none", {}},
        {"unknown hero", {9999}},
        {"locked hero", {1102}},
        {"above five stars", {1008}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int action : {237, 209}) EXPECT_EQ(Step(action, c.ids).actionId, kPush);
    }
    EXPECT_TRUE(Listed(1102));
    EXPECT_TRUE(Listed(1008));
}

TEST_F(AltarBreedStateTest, AReturnKeepsTheHeroAtLevelOneForItsFee) {
    const Longs preview = Numbers(Step(246, {1105}));
    ASSERT_GE(preview.size(), 6u);
    EXPECT_EQ((Longs(preview.begin(), preview.begin() + 6)), (Longs{1, 3000, 3, 1, kRegressionStone, 1}));
    const int64_t stones = m_State->Consumable(kRegressionStone);
    ASSERT_EQ(Step(245, {1105}).actionId, 245);
    EXPECT_EQ(m_State->Consumable(kRegressionStone), stones - 1);
    auto hero = Listed(1105);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->level(), 1);
    // Level 1 has nothing to return.
    EXPECT_EQ(Step(245, {1105}).actionId, kPush);
}

TEST_F(AltarBreedStateTest, BreedingRulesRefuseWithPushOne) {
    struct Case {
        const char* name;
        Longs pair;
    };
    const Case cases[] = {
        {"one hero", {1110}},
        {"the same hero twice", {1110, 1110}},
        {"parent and child", {1120, 1112}},
        {"child and parent", {1112, 1121}},
        {"a newborn", {1110, 1113}},
        {"at the maximum breed count", {1110, 1114}},
        {"an NFT hero", {1110, 1002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(285, c.pair).actionId, kPush);
    }
    EXPECT_EQ(Numbers(Step(284)), (Longs{0}));
}

TEST_F(AltarBreedStateTest, SiblingsBreedAPotionGrowsTheOffspringAndTheClaimAddsANewborn) {
    const int64_t gold = m_State->Gold(), gem = m_State->Gem();
    const auto bred = Step(285, {1110, 1111});
    ASSERT_EQ(bred.actionId, 285);
    // Both breed-count-0 rows' first fee, the left row's second.
    EXPECT_EQ(m_State->Gold(), gold - 2000);
    EXPECT_EQ(m_State->Gem(), gem - 5);
    EXPECT_EQ(Step(285, {1120, 1121}).actionId, kPush) << "one breeding at a time";
    const Longs status = Numbers(Step(284));
    ASSERT_EQ(status.size(), 4u);
    EXPECT_EQ((Longs(status.begin(), status.begin() + 3)), (Longs{1, 1110, 1111}));
    EXPECT_GT(status[3], 86000);
    EXPECT_EQ(Step(286).actionId, kPush) << "not grown yet";
    EXPECT_EQ(Step(287, {0}).actionId, kPush);
    const int64_t potions = m_State->Consumable(kLovePotion);
    const Longs used = Numbers(Step(287, {1}));
    ASSERT_GE(used.size(), 2u);
    EXPECT_EQ((Longs(used.begin(), used.begin() + 2)), (Longs{2, 0}));
    EXPECT_EQ(m_State->Consumable(kLovePotion), potions - 1);
    EXPECT_EQ(Numbers(Step(284)), (Longs{2}));
    const auto claim = Step(286);
    const Longs claimed = Numbers(claim);
    ASSERT_EQ(claimed.size(), 3u);
    EXPECT_EQ(claimed[0], 5);
    // The newborn's record comes ahead of the reward that names it (1004, the hero sync).
    ASSERT_EQ(claim.ahead.size(), 1u);
    EXPECT_EQ(claim.ahead[0].first, 1004);
    auto synced =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListHero>(std::span(claim.ahead[0].second));
    ASSERT_TRUE(synced && synced->aHero().size() == 1);
    EXPECT_EQ(synced->aHero()[0].id(), claimed[1]);
    auto newborn = Listed(claimed[1]);
    ASSERT_TRUE(newborn);
    EXPECT_EQ(newborn->star(), 1);
    ASSERT_EQ(newborn->family().size(), 4u);
    EXPECT_EQ((Longs(newborn->family().begin(), newborn->family().begin() + 3)), (Longs{0, 1110, 1111}));
    auto parent = Listed(1110);
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->family()[0], 1);
    EXPECT_EQ(Numbers(Step(284)), (Longs{0}));
}

TEST_F(AltarBreedStateTest, AGivenUpHerosGearGoesBackToTheBag) {
    // 1103 wears shoes 203 and artifact 302 at one star; selling them afterwards shows they are held.
    ASSERT_EQ(Step(209, {1103}).actionId, 209);
    EXPECT_EQ(Step(256, {203, 3}).actionId, 256) << "two held before, the returned one makes three";
}

}  // namespace
