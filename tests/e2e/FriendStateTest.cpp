// The stand-in server's kept friend book: the status with hearts, requests and the stamina clock, the
// friend records with their heart states and bosses, hearts paid in consumable 21, requests answered
// into friends, deletes, friendly and help battles, smashes spending stamina and refusals that change
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using e2e::Numbers;
using Longs = std::vector<int64_t>;

constexpr int kPush = 1;
constexpr int64_t kHeartKey = 21;

class FriendStateTest : public e2e::KeptStateTest {
protected:
    std::vector<pbdson::PbUser> Users(int action) {
        const auto reply = Step(action);
        EXPECT_EQ(reply.actionId, action);
        auto list = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListUser>(std::span(reply.payload));
        return list ? list->aUser() : std::vector<pbdson::PbUser>{};
    }
    const pbdson::PbUser* Friend(int64_t id) {
        m_friends = Users(448);
        for (const auto& u : m_friends)
            if (u.id() == id) return &u;
        return nullptr;
    }
    std::vector<pbdson::PbUser> m_friends;
};

TEST_F(FriendStateTest, TheStatusCarriesHeartsLimitStaminaAndWaitingRequests) {
    const auto status = Numbers(Step(430));
    ASSERT_EQ(status.size(), 8u);
    EXPECT_EQ(status[0], 5);   // hearts of friends.json
    EXPECT_EQ(status[1], 30);  // the limit
    EXPECT_EQ(status[2], 5);   // stamina, its period just begun
    EXPECT_EQ(status[3], 10);
    EXPECT_GT(status[4], 0);
    EXPECT_LE(status[4], status[5]);
    EXPECT_EQ(status[6], 2);  // two players asked
    EXPECT_EQ(m_State->Consumable(kHeartKey), 5);
}

TEST_F(FriendStateTest, TheFriendRecordsCarryHeartStatesTeamsAndBosses) {
    const auto friends = Users(448);
    ASSERT_EQ(friends.size(), 6u);
    std::set<std::pair<int64_t, int64_t>> hearts;
    for (const auto& f : friends) {
        ASSERT_TRUE(f.info()) << f.id();
        const auto& info = f.info()->aLong();
        ASSERT_GE(info.size(), 3u);
        hearts.insert({info[0], info[1]});
        // A record with a boss holds the limit, the power and whole groups of four.
        if (info.size() > 3) {
            EXPECT_EQ((info.size() - 5) % 4, 0u) << f.id();
        }
    }
    for (int64_t state : {0, 1, 2}) {
        EXPECT_TRUE(std::any_of(hearts.begin(), hearts.end(), [&](auto p) { return p.first == state; })) << state;
        EXPECT_TRUE(std::any_of(hearts.begin(), hearts.end(), [&](auto p) { return p.second == state; })) << state;
    }
    EXPECT_TRUE(std::any_of(friends.begin(), friends.end(), [](const auto& f) { return f.power() == 0; }));
    const auto* withBoss = Friend(7101);
    ASSERT_NE(withBoss, nullptr);
    EXPECT_EQ(withBoss->info()->aLong(), (Longs{1, 1, 0, 999, 80000, 9001, 40, 600, 1000, 9002, 40, 1000, 1000}));
    EXPECT_EQ(withBoss->team().size(), 6u);
    const auto* deadBoss = Friend(7104);
    ASSERT_NE(deadBoss, nullptr);
    EXPECT_EQ(deadBoss->info()->aLong()[7] + deadBoss->info()->aLong()[11], 0);
    // The recommendations hold one player who is a friend already.
    const auto recommend = Users(433);
    EXPECT_TRUE(std::any_of(recommend.begin(), recommend.end(), [](const auto& u) { return u.id() == 7101; }));
}

TEST_F(FriendStateTest, HeartsMoveOnceAndPayTheirPrice) {
    // One heart collected alone: 2 hearts each (friends.json).
    EXPECT_EQ(Numbers(Step(441, {7101})), (Longs{7101, 3, 1, kHeartKey, 7, 2}));
    EXPECT_EQ(Step(441, {7101}).actionId, kPush);  // already collected
    EXPECT_EQ(Numbers(Step(440, {7104})), (Longs{7104}));
    EXPECT_EQ(Step(440, {7104}).actionId, kPush);
    // The rest at once: 7106's heart waits.
    EXPECT_EQ(Numbers(Step(445)), (Longs{3, 1, kHeartKey, 9, 2}));
    EXPECT_EQ(m_State->Consumable(kHeartKey), 9);
    for (const auto& f : Users(448)) {
        EXPECT_NE(f.info()->aLong()[0], 1) << f.id();
        EXPECT_NE(f.info()->aLong()[1], 1) << f.id();
    }
    // Nothing pending: an empty reward.
    EXPECT_TRUE(Numbers(Step(445)).empty());
    EXPECT_EQ(Numbers(Step(430))[0], 9);
}

TEST_F(FriendStateTest, AnsweredRequestsLeaveTheListAndAnAcceptedOneBecomesAFriend) {
    EXPECT_EQ(Numbers(Step(435, {7201, 1, 9999, 1, 7202, 0})), (Longs{7201, 1, 7202, 0}));
    EXPECT_TRUE(Users(432).empty());
    EXPECT_NE(Friend(7201), nullptr);
    EXPECT_EQ(Friend(7202), nullptr);
    EXPECT_EQ(Numbers(Step(430))[6], 0);
    EXPECT_EQ(Step(435, {7201, 1}).actionId, kPush);  // no such request any more
}

TEST_F(FriendStateTest, RequestsByIdRefuseThePlayerAndFriends) {
    struct Case {
        int64_t id;
        bool accepted;
    };
    for (const Case c : {Case{7301, true}, Case{42, false}, Case{7101, false}, Case{0, false}, Case{-3, false}}) {
        const auto reply = Step(434, {c.id});
        EXPECT_EQ(reply.actionId, c.accepted ? 434 : kPush) << c.id;
    }
    EXPECT_EQ(m_State->Friends().Applied(), (Longs{7301}));
}

TEST_F(FriendStateTest, DeletingAFriendRemovesItOnce) {
    EXPECT_EQ(Numbers(Step(436, {7102})), (Longs{7102}));
    EXPECT_EQ(Friend(7102), nullptr);
    EXPECT_EQ(Step(436, {7102}).actionId, kPush);
}

TEST_F(FriendStateTest, BattlesAndSmashesSpendStaminaAndHurtTheFriendsBoss) {
    const Longs lineUp{1011, 0, 0, 0, 0, 0, -1};
    Longs fight{7101};
    fight.insert(fight.end(), lineUp.begin(), lineUp.end());
    const auto friendly = Step(438, fight);
    ASSERT_EQ(friendly.actionId, 438);
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(friendly.payload));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->battleMode(), 24);
    EXPECT_EQ(Numbers(Step(430))[2], 5);  // a friendly battle costs no stamina

    fight[0] = 7103;  // power 0
    EXPECT_EQ(Step(438, fight).actionId, kPush);

    fight[0] = 7101;
    const auto help = Step(442, fight);
    ASSERT_EQ(help.actionId, 442);
    record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(help.payload));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->battleMode(), 23);
    EXPECT_EQ(Numbers(Step(430))[2], 4);
    EXPECT_EQ(Friend(7101)->info()->aLong()[7], 575);  // 25 damage per attack

    Longs smash{7101, 3};
    smash.insert(smash.end(), lineUp.begin(), lineUp.end());
    const auto smashed = Numbers(Step(447, smash));
    ASSERT_EQ(smashed.size(), 3u);
    EXPECT_EQ(smashed[2], 3 * 800);
    EXPECT_EQ(Numbers(Step(430))[2], 1);
    EXPECT_EQ(Friend(7101)->info()->aLong()[7], 500);

    // More attacks than stamina, a boss without HP and a friend without a boss are refused.
    smash[1] = 2;
    EXPECT_EQ(Step(447, smash).actionId, kPush);
    smash[0] = 7104;
    smash[1] = 1;
    EXPECT_EQ(Step(447, smash).actionId, kPush);
    fight[0] = 7102;
    EXPECT_EQ(Step(442, fight).actionId, kPush);
    EXPECT_EQ(Numbers(Step(430))[2], 1);
}

}  // namespace
