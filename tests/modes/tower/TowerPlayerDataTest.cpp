// The tower replies as read by position: both towers' statuses with short first vectors (missing
// numbers 0), the second tower's daily flag, the history entries, and the turn purchase that refuses a
// short or broken reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/tower/TowerPlayerData.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"

namespace {

using Longs = std::vector<int64_t>;

// Takes the vectors by value so that each one can be moved into the message. A vector's place in
// the outer list becomes its index in aVector, which is what the position-based reader depends on.
pbdson::ListCommonVector Reply(std::vector<Longs> vectors) {
    pbdson::ListCommonVector list;
    for (auto& v : vectors) list.aVector().push_back(nettest::Longs(std::move(v)));
    return list;
}

TEST(TowerPlayerDataTest, StatusReadsByPositionWithMissingNumbersZero) {
    struct Case {
        int type;
        std::vector<Longs> vectors;
        int floor, turns, capacity, countdown;
        bool hasDaily, collected;
    };
    // The fifth number of vector 0 matters for tower 2 only, and collected is its inverse: 1 gives
    // collected false, 0 gives true. The last row stops after three numbers, so both the countdown
    // and the flag read 0, and the reward counts as collected.
    const Case cases[] = {
        {1, {{7, 3, 8, 600}}, 7, 3, 8, 600, false, false},
        {1, {{7, 3}}, 7, 3, 0, 0, false, false},  // a short first vector
        {1, {}, 0, 0, 0, 0, false, false},
        {1, {{7, 3, 8, 600, 1}}, 7, 3, 8, 600, false, false},  // tower 1 has no daily reward
        {2, {{4, 2, 8, 30, 1}}, 4, 2, 8, 30, true, false},     // 1: not yet collected
        {2, {{4, 2, 8, 30, 0}}, 4, 2, 8, 30, true, true},
        {2, {{4, 2, 8}}, 4, 2, 8, 0, true, true},  // a missing flag reads 0
    };
    for (const Case& c : cases) {
        auto data = TowerPlayerData::FromStatus(c.type, Reply(c.vectors));
        ASSERT_NE(data, nullptr);
        // Labels a failure with the tower type and the length of the first vector, such as "2/3"
        // for the last row. The empty check keeps the row without vectors from indexing into
        // nothing.
        const std::string at =
            std::to_string(c.type) + "/" + std::to_string(c.vectors.empty() ? 0 : c.vectors[0].size());
        EXPECT_EQ(data->m_TypeTower, c.type) << at;
        EXPECT_EQ(data->m_CurrentLevelId, c.floor) << at;
        EXPECT_EQ(data->m_NumberAtkLeft, c.turns) << at;
        EXPECT_EQ(data->m_MaxNumberAtk, c.capacity) << at;
        EXPECT_EQ(data->m_CountDownBuyTurn, c.countdown) << at;
        EXPECT_EQ(data->m_HasDailyReward, c.hasDaily) << at;
        EXPECT_EQ(data->m_CollectedDailyReward, c.collected) << at;
        EXPECT_TRUE(data->m_LstTowerLog.empty()) << at;
    }
}

TEST(TowerPlayerDataTest, HistoryEntriesFollowVectorOneInTheOrderSent) {
    // Vector 1 holds 99s that must not turn up as an entry: five vectors are sent in all and three
    // log entries come out, so the history starts at index 2.
    pbdson::ListCommonVector list = Reply({{3, 1, 8, 10}, {99, 99}});
    pbdson::CommonVector full = nettest::Longs({9001, 1, 12, 55, 4});
    full.aString() = {"Rowan"};
    list.aVector().push_back(full);
    list.aVector().push_back(nettest::Longs({9002}));  // no name, one number: its frame is that number
    list.aVector().emplace_back();
    auto data = TowerPlayerData::FromStatus(2, list);
    ASSERT_EQ(data->m_LstTowerLog.size(), 3u);
    const TowerHistoryLog& a = data->m_LstTowerLog[0];
    EXPECT_EQ(a.m_PlayerName, "Rowan");
    EXPECT_EQ(a.m_BattleId, 9001);
    EXPECT_EQ(a.m_AvatarType, 1);
    EXPECT_EQ(a.m_AvatarId, 12);
    EXPECT_EQ(a.m_PlayerLevel, 55);
    EXPECT_EQ(a.m_AvatarFrameId, 4);
    EXPECT_EQ(a.m_TypeTower, 2);
    const TowerHistoryLog& b = data->m_LstTowerLog[1];
    EXPECT_EQ(b.m_PlayerName, "");
    EXPECT_EQ(b.m_BattleId, 9002);
    EXPECT_EQ(b.m_PlayerLevel, 0);
    // The frame is taken from the end of the vector, not from a fixed index. In {9001, 1, 12, 55,
    // 4} that is 4, while in {9002} the same number serves as battle id and frame.
    EXPECT_EQ(b.m_AvatarFrameId, 9002);
    // An empty vector still yields an entry with zeros, so log indexes stay in step with the
    // vectors sent.
    EXPECT_EQ(data->m_LstTowerLog[2].m_BattleId, 0);
}

TEST(TowerPlayerDataTest, BuyTurnNeedsThreeNumbersAndBytesThatDecode) {
    // The three numbers used are gem, turns left and countdown, in that order; a fourth one does
    // not make the reply invalid.
    const engine::Bytes good = NetworkController::Selialize(nettest::Longs({480, 5, 90, 7}));
    auto turn = TowerPlayerData::ReadBuyTurn(&good);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->gem, 480);
    EXPECT_EQ(turn->turnsLeft, 5);
    EXPECT_EQ(turn->countDown, 90);
    TowerPlayerData data;
    // Apply carries the 5 and the 90 into the same two fields that FromStatus fills from positions
    // 1 and 3.
    data.Apply(*turn);
    EXPECT_EQ(data.m_NumberAtkLeft, 5);
    EXPECT_EQ(data.m_CountDownBuyTurn, 90);

    // One number too few refuses the whole purchase, whereas a short status is filled up with
    // zeros.
    const engine::Bytes shortReply = NetworkController::Selialize(nettest::Longs({480, 5}));
    const engine::Bytes broken{0xff, 0xff, 0xff};
    EXPECT_FALSE(TowerPlayerData::ReadBuyTurn(&shortReply));
    EXPECT_FALSE(TowerPlayerData::ReadBuyTurn(&broken));
    EXPECT_FALSE(TowerPlayerData::ReadBuyTurn(nullptr));
    // ReadStatus reports bytes that do not decode with a null pointer, so its callers have to
    // check before they use the data.
    EXPECT_EQ(TowerPlayerData::ReadStatus(1, &broken), nullptr);
}

}  // namespace
