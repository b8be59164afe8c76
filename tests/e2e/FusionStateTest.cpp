// The stand-in server's fusions over the kept sample player: the SS status (810), a normal fusion (230)
// and an SS fusion (811) that consume the heroes, push the made hero (1004) ahead of the reply and list
// it in the next 207, the card fusion (150) by its recipes, and the refusals (push 1) that change nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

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

template <class T>
std::optional<T> Decode(const std::vector<uint8_t>& bytes) {
    auto msg = pbdson::PbMethodSerializer::DeserializeBytes<T>(std::span(bytes));
    return msg ? std::optional<T>(*msg) : std::nullopt;
}

// The sample player's materials of the five-star forest hero 8: two of its four-star form 7, six four-star
// and four three-star forest heroes (2003 wears an armour; 2013, locked, is left out).
const Longs kNormalRecipe = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012};

class FusionStateTest : public ::testing::Test {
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
    // The ids of these heroes the next 207 lists.
    Longs Listed(const Longs& ids) {
        Longs out;
        if (auto list = Decode<pbdson::PbListHero>(Step(207, ids).payload))
            for (const auto& hero : list->aHero()) out.push_back(hero.id());
        return out;
    }
    std::vector<Longs> Status() {
        std::vector<Longs> out;
        const auto reply = Step(810, {});
        EXPECT_EQ(reply.actionId, 810);
        if (auto list = Decode<pbdson::ListCommonVector>(reply.payload))
            for (const auto& v : list->aVector()) out.push_back(v.aLong());
        return out;
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(FusionStateTest, TheStatusListsTwoTargetsOneUsedUp) {
    EXPECT_EQ(Status(), (std::vector<Longs>{{3600}, {2, 0, 2, 5, 1}, {6, 1, 1, 3, 1}}));
}

TEST_F(FusionStateTest, ANormalFusionConsumesTheRecipeAndPushesTheMadeHeroFirst) {
    const auto reply = Step(230, kNormalRecipe);
    ASSERT_EQ(reply.actionId, 230);
    const Longs reward = Numbers(reply);
    ASSERT_EQ(reward.size(), 3u);
    EXPECT_EQ(reward[0], 5);  // a hero record
    EXPECT_EQ(reward[2], 8);
    const int64_t made = reward[1];
    ASSERT_EQ(reply.ahead.size(), 1u);
    EXPECT_EQ(reply.ahead[0].first, 1004);
    auto pushed = Decode<pbdson::PbListHero>(reply.ahead[0].second);
    ASSERT_TRUE(pushed);
    ASSERT_EQ(pushed->aHero().size(), 1u);
    EXPECT_EQ(pushed->aHero()[0].id(), made);
    EXPECT_EQ(pushed->aHero()[0].heroId(), 8);
    EXPECT_EQ(pushed->aHero()[0].star(), 5);
    EXPECT_EQ(Listed(kNormalRecipe), Longs{});
    EXPECT_EQ(Listed({made, 2013}), (Longs{made, 2013}));
    // The consumed wearer is gone with what it wore.
    EXPECT_FALSE(m_State->HeroOf(2003).has_value());
}

TEST_F(FusionStateTest, RequestsThatMissTheRecipeAreRefusedAndChangeNothing) {
    auto with = [](size_t at, int64_t id) {
        Longs ids = kNormalRecipe;
        ids[at] = id;
        return ids;
    };
    struct Case {
        const char* name;
        int action;
        Longs asked;
    };
    const Case cases[] = {
        {"a locked hero", 230, with(11, 2013)},
        {"one hero twice", 230, with(11, 2011)},
        {"a hero of another star in the last slot", 230, with(11, 2008)},
        {"the four-star form missing", 230, with(0, 2004)},
        {"one hero short", 230, Longs(kNormalRecipe.begin(), kNormalRecipe.end() - 1)},
        {"a hero not owned", 230, with(5, 999999)},
        {"an SS target used up", 811, {6, 1007}},
        {"an SS food of the wrong key", 811, {2, 1007}},
        {"not an SS target", 811, {8, 1006}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Step(c.action, c.asked);
        EXPECT_EQ(reply.actionId, 1);
        EXPECT_TRUE(reply.ahead.empty());
    }
    EXPECT_EQ(Listed(kNormalRecipe), kNormalRecipe);
    EXPECT_EQ(Status(), (std::vector<Longs>{{3600}, {2, 0, 2, 5, 1}, {6, 1, 1, 3, 1}}));
}

TEST_F(FusionStateTest, AnSSFusionCountsOnceItIsMade) {
    const auto reply = Step(811, {2, 1006});
    ASSERT_EQ(reply.actionId, 811);
    const Longs reward = Numbers(reply);
    ASSERT_EQ(reward.size(), 3u);
    EXPECT_EQ(reward[2], 2);
    ASSERT_EQ(reply.ahead.size(), 1u);
    EXPECT_EQ(Listed({1006}), Longs{});
    EXPECT_EQ(Status()[1], (Longs{2, 1, 2, 5, 1}));
}

TEST_F(FusionStateTest, CardFusionFollowsItsRecipes) {
    struct Case {
        const char* name;
        Longs asked;
        int action;
        Longs reward;  // [3, type, key, total, change] per card, when made
    };
    // The player holds 900 of 10000, 60 of 20000, 50 of 30000 and 90 of 20004: one batch of each.
    const Case cases[] = {
        {"two batches of 20004 need 120 of 20000", {20004, 2}, 1, {}},
        {"no batch", {20001, 0}, 1, {}},
        {"above 100 batches", {20001, 101}, 1, {}},
        {"not a faction card", {20007, 1}, 1, {}},
        {"a four-star faction card",
         {20004, 1},
         150,
         {3, 2, 20000, 0, -60, 3, 2, 10000, 0, -900, 3, 2, 20004, 120, 30}},
        {"a five-star one from the cards made",
         {30004, 1},
         150,
         {3, 2, 30000, 0, -50, 3, 2, 20004, 30, -90, 3, 2, 30004, 50, 50}},
        {"nothing left for another", {30004, 1}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Step(150, c.asked);
        EXPECT_EQ(reply.actionId, c.action);
        if (c.action == 150) {
            EXPECT_EQ(Numbers(reply), c.reward);
        }
    }
}

}  // namespace
