// The stand-in server's summoning over the kept sample player: the status (210), free and paid draws
// (211) pushing the drawn heroes (1004) ahead, the free draw's countdown, the energy draw (233), the orb
// draw (212) by faction word, the blessing (215, 213, 214) keeping the old key until a cancel, and the
// refusals (push 1) that change nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using e2e::Numbers;
using Longs = std::vector<int64_t>;

// Packs a count and a faction word into one message, since the orb draw (212) takes a string
// beside its number and Step sends numbers only.
std::vector<uint8_t> AskWord(const std::string& word, int64_t n) {
    pbdson::CommonVector v;
    v.aLong() = {n};
    v.aString() = {word};
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// The [5, id, key] hero records of a received list.
std::vector<std::pair<int64_t, int64_t>> Heroes(const Longs& rw) {
    // The list mixes records of different lengths, so the walk must skip each by its own size to
    // stay aligned: five entries for tag 3, three for the others. {5, 1020, 7, 1, 2, 50} gives the
    // single pair (1020, 7). A tail shorter than three entries is ignored.
    std::vector<std::pair<int64_t, int64_t>> out;
    for (size_t i = 0; i + 2 < rw.size(); ++i)
        if (rw[i] == 5) {
            out.emplace_back(rw[i + 1], rw[i + 2]);
            i += 2;
        } else if (rw[i] == 3) {
            i += 4;
        } else {
            i += 2;
        }
    return out;
}

// Each test loads its own player in SetUp, so what one test spends or draws never shows in
// another.
class SummonStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
    }
    PlayerState::Reply Step(int action, Longs numbers) { return Raw(action, Ask(std::move(numbers))); }
    PlayerState::Reply Raw(int action, const std::vector<uint8_t>& request) {
        auto reply = m_State->Answer(action, request);
        // A missing answer is recorded as a failure, and an empty Reply goes back so the caller's
        // own checks still run. ASSERT cannot be used here because the method returns a value.
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(PlayerState::Reply{});
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(SummonStateTest, TheStatusCarriesFreeDrawsPricesAndEnergy) {
    const auto reply = Step(210, {});
    EXPECT_EQ(reply.actionId, 210);
    // Entries 0 and 1 are the free draws' countdowns, 0 meaning ready; entry 7 is the energy, 95
    // here, and entry 8 the 100 that fills the bar.
    EXPECT_EQ(Numbers(reply), (Longs{0, 0, 300, 2700, 0, 0, 0, 95, 100}));
}

TEST_F(SummonStateTest, AFreeDrawPushesItsHeroAndComesBackOnlyAfterItsCountdown) {
    const auto draw = Step(211, {1});
    ASSERT_EQ(draw.actionId, 211);
    const auto heroes = Heroes(Numbers(draw));
    ASSERT_EQ(heroes.size(), 1u);
    ASSERT_EQ(draw.ahead.size(), 1u);
    EXPECT_EQ(draw.ahead[0].first, 1004);
    EXPECT_TRUE(m_State->HeroOf(heroes[0].first).has_value());
    const Longs status = Numbers(Step(210, {}));
    // A lower bound, as part of the countdown may already have run. Only the basic draw's entry
    // moves; the other free draw stays ready.
    EXPECT_GT(status[0], 86000);
    EXPECT_EQ(status[1], 0);
    EXPECT_EQ(status[7], 96);
    EXPECT_EQ(Step(211, {1}).actionId, 1);
}

TEST_F(SummonStateTest, PaidDrawsSpendScrollsOrGemsAndFailWithoutThem) {
    struct Case {
        int64_t type;
        int item;
        int64_t spent;
        size_t heroes;
    };
    const Case cases[] = {{2, 14, 1, 1}, {3, 14, 10, 10}, {5, 15, 1, 1}, {6, 15, 10, 10}, {7, 0, 300, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Item 0 stands for gems. The balance is read anew for each case because the cases share
        // one player: types 2 and 3 together take 11 of item 14.
        const int64_t before = c.item ? m_State->Consumable(c.item) : m_State->Gem();
        const auto draw = Step(211, {c.type});
        ASSERT_EQ(draw.actionId, 211);
        EXPECT_EQ(Heroes(Numbers(draw)).size(), c.heroes);
        EXPECT_EQ((c.item ? m_State->Consumable(c.item) : m_State->Gem()), before - c.spent);
    }
    for (int64_t type : {9, 10, 11, 0}) EXPECT_EQ(Step(211, {type}).actionId, 1) << type;
    while (m_State->Consumable(15) >= 10) Step(211, {6});
    // Fewer than ten are left now, so the ten-draw is refused and must not take the remainder.
    const int64_t left = m_State->Consumable(15);
    EXPECT_EQ(Step(211, {6}).actionId, 1);
    EXPECT_EQ(m_State->Consumable(15), left);
}

TEST_F(SummonStateTest, TheEnergyDrawNeedsAFullBar) {
    EXPECT_EQ(Step(233, {}).actionId, 1);
    // Ten heroes add ten energy: 95 becomes 105, the full-bar draw takes 100, and the 5 over is
    // kept.
    Step(211, {3});
    const auto draw = Step(233, {});
    ASSERT_EQ(draw.actionId, 233);
    const Longs n = Numbers(draw);
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n[0], 5);
    // The first number is the energy left, so the hero records start one entry later.
    EXPECT_EQ(Heroes(Longs(n.begin() + 1, n.end())).size(), 1u);
    EXPECT_EQ(Numbers(Step(210, {}))[7], 5);
}

TEST_F(SummonStateTest, TheOrbDrawTakesHeroesOfTheWordsFaction) {
    const int64_t orbs = m_State->Consumable(16);
    const auto draw = Raw(212, AskWord("forest", 10));
    ASSERT_EQ(draw.actionId, 212);
    const auto heroes = Heroes(Numbers(draw));
    ASSERT_EQ(heroes.size(), 10u);
    for (const auto& [id, key] : heroes) EXPECT_EQ(key, 7);
    EXPECT_EQ(m_State->Consumable(16), orbs - 10);
    // "dark" names light as well as dark.
    for (const auto& [id, key] : Heroes(Numbers(Raw(212, AskWord("dark", 10)))))
        EXPECT_TRUE(key == 1 || key == 2);
    EXPECT_EQ(Raw(212, AskWord("light", 1)).actionId, 1);
    EXPECT_EQ(Raw(212, AskWord("forest", 3)).actionId, 1);
    // Two accepted draws of ten cost 20 orbs; the refused word and the refused count of 3 cost
    // none.
    EXPECT_EQ(m_State->Consumable(16), orbs - 20);
}

TEST_F(SummonStateTest, TheBlessingKeepsTheOldKeyUntilACancel) {
    EXPECT_EQ(Numbers(Step(215, {})), (Longs{100, 200}));
    const int64_t gems = m_State->Gem();
    const auto replaced = Step(213, {1006});
    ASSERT_EQ(replaced.actionId, 213);
    const Longs n = Numbers(replaced);
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n[0], 8);
    // The replacement takes effect at once under the same hero id, so the cancel has to put key 5
    // back.
    EXPECT_EQ(m_State->HeroOf(1006)->heroKey, 8);
    EXPECT_EQ(m_State->Gem(), gems - 200);
    const auto cancelled = Step(214, {});
    ASSERT_EQ(cancelled.actionId, 214);
    EXPECT_EQ(Numbers(cancelled), (Longs{1006, 5}));
    EXPECT_EQ(m_State->HeroOf(1006)->heroKey, 5);
    // The first cancel used up the pending replacement, so a second has nothing to undo.
    EXPECT_EQ(Step(214, {}).actionId, 1);
    // Not five stars, light, or unknown: refused.
    for (int64_t id : {1005, 1004, 99999}) EXPECT_EQ(Step(213, {id}).actionId, 1) << id;
}

TEST_F(SummonStateTest, ConversionsRefuseHeroesTheyCannotTake) {
    EXPECT_EQ(Step(241, {1007}).actionId, 1);
    EXPECT_EQ(Step(241, {1009, 1006}).actionId, 1);
    EXPECT_EQ(Step(242, {1009}).actionId, 1);
    // Hero 1009 was named in two refused requests and is still owned, so a refusal consumes
    // nothing.
    EXPECT_TRUE(m_State->HeroOf(1009).has_value());
}

}  // namespace
