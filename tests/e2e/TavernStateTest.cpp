// The stand-in server's tavern board on a driven clock: the status of the sample board and its scrolls,
// new quests for scrolls (one spent, ranks by scroll, none without), a start checked against the heroes
// and the requirements, quests complete once their seconds have passed (or at once for gems), the reward
// paid on completion, the paid refresh of unlocked waiting quests, cancel, the free refresh on the clock,
// and the fresh status after 223, 224 and 229, also in the kept player's response.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "BuildPaths.h"
#include "HeroState.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "StateTables.h"
#include "TavernState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::TavernState;
using Longs = std::vector<int64_t>;

constexpr int64_t kStart = 2'000'000;
constexpr int kPush = 1;

std::vector<Longs> Vectors(const std::vector<uint8_t>& payload) {
    auto list = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(std::span(payload));
    std::vector<Longs> out;
    if (list)
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

class TavernStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto player =
            devserver::StateTables::ReadJson(std::string(KESTROW_DATA_DIR) + "/devserver/player/player.json");
        m_Heroes.Load(player, KESTROW_DATA_DIR);
        m_Tavern.Load(KESTROW_DATA_DIR, m_Consumables, kStart);
    }
    TavernState::Reply Step(int action, Longs numbers, int64_t at = kStart) {
        return m_Tavern.Answer(action, numbers, {m_Gold, m_Gem, m_Consumables, m_Heroes}, at);
    }
    // The status's quest vectors (every other vector after the first) and requirement vectors.
    std::vector<Longs> Quests(int64_t at = kStart) {
        const auto vectors = Vectors(Step(222, {}, at).payload);
        std::vector<Longs> quests;
        for (size_t i = 1; i + 1 < vectors.size(); i += 2) quests.push_back(vectors[i]);
        return quests;
    }
    Longs Requirement(int index, int64_t at = kStart) {
        const auto vectors = Vectors(Step(222, {}, at).payload);
        return vectors.at(2 + 2 * static_cast<size_t>(index));
    }

    devserver::HeroState m_Heroes;
    TavernState m_Tavern;
    std::map<int, int64_t> m_Consumables;
    int64_t m_Gold = 1000, m_Gem = 100;
};

TEST_F(TavernStateTest, TheSampleBoardShowsItsQuestsScrollsRefreshTimeAndPrice) {
    const auto vectors = Vectors(Step(222, {}).payload);
    ASSERT_EQ(vectors.size(), 7u);
    EXPECT_EQ(vectors[0], (Longs{5, 2, 10800, 5}));
    EXPECT_EQ(vectors[1], (Longs{1, 3, 0, 0, 1, 1, 20, 2, 50}));
    EXPECT_EQ(vectors[2], (Longs{2, -1, -1, -1, -1, 1, 3, 4, 0}));
    EXPECT_EQ(vectors[5][3], 1);  // the sample's locked quest
    EXPECT_EQ(Vectors(Step(222, {}, kStart + 100).payload)[0][2], 10700);
}

TEST_F(TavernStateTest, AScrollBuysAQuestOfItsRanksAndTheStatusFollows) {
    struct Case {
        int64_t scroll;
        int low, high;
    };
    for (const Case& c : {Case{17, 1, 3}, Case{18, 4, 5}}) {
        const int64_t before = m_Consumables[static_cast<int>(c.scroll)];
        const size_t quests = Quests().size();
        const auto reply = Step(223, {c.scroll});
        ASSERT_EQ(reply.actionId, 223) << c.scroll;
        EXPECT_EQ(e2e::Numbers(reply), (Longs{3, 1, c.scroll, before - 1, -1}));
        EXPECT_EQ(m_Consumables[static_cast<int>(c.scroll)], before - 1);
        ASSERT_EQ(reply.after.size(), 1u);
        EXPECT_EQ(reply.after[0].first, 222);
        const auto after = Vectors(reply.after[0].second);
        EXPECT_EQ(after.size(), 1 + 2 * (quests + 1));
        const int64_t star = Quests().back()[1];
        EXPECT_GE(star, c.low);
        EXPECT_LE(star, c.high);
    }
    m_Consumables[18] = 0;
    const auto refused = Step(223, {18});
    EXPECT_EQ(refused.actionId, kPush);
    EXPECT_TRUE(refused.after.empty());
    EXPECT_EQ(Step(223, {99}).actionId, kPush);
}

TEST_F(TavernStateTest, AStartNeedsOwnedFreeHeroesOnePerSlotMeetingEveryRequirement) {
    // Quest 1 asks a hero of 3 stars or more and any hero; hero 1013 has 5 stars, 1011 12.
    struct Case {
        const char* name;
        Longs asked;
        bool started;
    };
    const Case cases[] = {
        {"one hero for two slots", {1, 1013}, false},
        {"a hero twice", {1, 1013, 1013}, false},
        {"an unknown hero", {1, 1013, 77}, false},
        {"an unknown quest", {9, 1013, 1011}, false},
        {"no quest", {}, false},
        {"two owned heroes", {1, 1013, 1011}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Step(227, c.asked).actionId == 227, c.started) << c.name;
    EXPECT_EQ(Quests()[0][2], 1);
    EXPECT_EQ(Requirement(0), (Longs{2, 6, 1013, 2, 1011, 1, 3, 4, 0}));
    // A busy hero goes on no other quest; the star requirement is checked.
    EXPECT_EQ(Step(227, {2, 1013}).actionId, kPush);
    EXPECT_EQ(Step(227, {2, 1010}).actionId, 227);
}

TEST_F(TavernStateTest, AQuestCompletesOnTheClockOrForGemsAndPaysItsReward) {
    ASSERT_EQ(Step(227, {1, 1013, 1011}).actionId, 227);
    EXPECT_EQ(Step(228, {1}).actionId, kPush);
    EXPECT_EQ(Quests(kStart)[0][5], 1);
    // One second later (the sample quest's time) it is complete and pays 50 gems.
    EXPECT_EQ(Quests(kStart + 1)[0][2], 2);
    const auto paid = Step(228, {1}, kStart + 1);
    EXPECT_EQ(e2e::Numbers(paid), (Longs{1, 2, 150, 50}));
    EXPECT_EQ(m_Gem, 150);
    EXPECT_EQ(Quests(kStart + 1).size(), 2u);
    // Quest 2 (30 minutes, 30 gems to finish at once).
    ASSERT_EQ(Step(227, {2, 1010}, kStart + 1).actionId, 227);
    EXPECT_EQ(Step(225, {3}, kStart + 1).actionId, kPush);
    m_Gem = 10;
    EXPECT_EQ(Step(225, {2}, kStart + 1).actionId, kPush);
    m_Gem = 100;
    EXPECT_EQ(e2e::Numbers(Step(225, {2}, kStart + 1)), (Longs{2, 2, 2, 70, -30}));
    const auto gold = Step(228, {2}, kStart + 1);
    EXPECT_EQ(e2e::Numbers(gold), (Longs{2, 1, 9000, 8000}));
}

TEST_F(TavernStateTest, ARefreshReplacesUnlockedWaitingQuestsForGemsAndACancelFreesTheHeroes) {
    ASSERT_EQ(Step(227, {1, 1013, 1011}).actionId, 227);
    // Quest 2 alone is unlocked and waiting: 5 gems.
    const auto refresh = Step(224, {});
    ASSERT_EQ(refresh.actionId, 224);
    EXPECT_EQ(e2e::Numbers(refresh), (Longs{2, 95, -5}));
    ASSERT_EQ(refresh.after.size(), 1u);
    const auto quests = Quests();
    ASSERT_EQ(quests.size(), 3u);
    EXPECT_EQ(quests[0][0], 1);
    EXPECT_NE(quests[1][0], 2);
    EXPECT_EQ(quests[2][0], 3);
    m_Gem = 4;
    EXPECT_EQ(Step(224, {}).actionId, kPush);
    // Cancel: quest 1 waits again, its heroes free, and the status follows.
    const auto cancel = Step(229, {1});
    ASSERT_EQ(cancel.actionId, 229);
    ASSERT_EQ(cancel.after.size(), 1u);
    EXPECT_EQ(Quests()[0][2], 0);
    EXPECT_EQ(Requirement(0)[1], -1);
    EXPECT_EQ(Step(229, {1}).actionId, kPush);
}

TEST_F(TavernStateTest, TheBoardRefreshesItselfOnTheClockKeepingLockedAndRunningQuests) {
    ASSERT_EQ(Step(227, {1, 1013, 1011}).actionId, 227);
    const auto quests = Quests(kStart + 10800);
    ASSERT_EQ(quests.size(), 3u);
    EXPECT_EQ(quests[0][0], 1);
    EXPECT_NE(quests[1][0], 2);
    EXPECT_EQ(quests[2][0], 3);
    EXPECT_EQ(Vectors(Step(222, {}, kStart + 10800).payload)[0][2], 10800);
}

TEST_F(TavernStateTest, TheKeptPlayerSendsTheFreshStatusAfterANewQuest) {
    std::string error;
    auto state = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
    ASSERT_NE(state, nullptr) << error;
    EXPECT_EQ(state->Consumable(17), 5);
    auto reply = state->Answer(223, e2e::Ask({17}));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->actionId, 223);
    ASSERT_EQ(reply->after.size(), 1u);
    EXPECT_EQ(reply->after[0].first, 222);
    EXPECT_EQ(state->Consumable(17), 4);
}

}  // namespace
