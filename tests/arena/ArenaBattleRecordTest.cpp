// The record reader: both layouts, short vectors, the attacker test and the numbers kept whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arena/ArenaBattleRecord.h"
#include "net/NetTestSupport.h"

namespace {

using Longs = std::vector<int64_t>;

pbdson::CommonVector Vector(Longs numbers, std::string name = "Rival") {
    pbdson::CommonVector v = nettest::Longs(std::move(numbers));
    v.aString() = {std::move(name)};
    return v;
}

TEST(ArenaBattleRecordTest, BothLayoutsAndShortVectors) {
    struct Case {
        Longs numbers;
        bool allStars;
        int point, pelk, oldRank, newRank, frame;
        bool win, attacker;
    };
    // id, battle, avatar type, avatar, level, point/old rank, Pelk/new rank, time, win, attacker, frame
    const Case cases[] = {
        {{7, 9001, 1, 33, 60, -12, 4, 300, 1, 42, 5}, false, -12, 4, 1, 1, 5, true, true},
        {{7, 9001, 1, 33, 60, 25, 0, 300, 0, 8, 6}, false, 25, 0, 1, 1, 6, false, false},
        {{7, 9001, 1, 33, 60, 8, 5, 300, 1, 42, 2}, true, 0, -1, 8, 5, 2, true, true},
        // Without entries 8 and 9: lost, defender; the last number is still the frame.
        {{7, 9001, 1, 33, 60, 3, 1, 300}, false, 3, 1, 1, 1, 300, false, false},
        {{}, false, 0, 0, 1, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        const ArenaBattleRecord r =
            ArenaBattleRecord::FromVector(Vector(c.numbers), c.allStars, ArenaType::TRIAL_OF_NEWBIE, 42);
        const std::string at = std::to_string(c.numbers.size()) + (c.allStars ? " all-stars" : "");
        EXPECT_EQ(r.m_Point, c.point) << at;
        EXPECT_EQ(r.m_PelkBonus, c.pelk) << at;
        EXPECT_EQ(r.m_OldRank, c.oldRank) << at;
        EXPECT_EQ(r.m_NewRank, c.newRank) << at;
        EXPECT_EQ(r.m_AvatarFrameId, c.frame) << at;
        EXPECT_EQ(r.m_Win, c.win) << at;
        EXPECT_EQ(r.m_IsAttacker, c.attacker) << at;
        EXPECT_EQ(r.m_ArenaType, ArenaType::TRIAL_OF_NEWBIE) << at;
    }
    const ArenaBattleRecord r = ArenaBattleRecord::FromVector(
        Vector({7, 5000000000LL, 2, 33, 60, 1, 1, 300, 1, 42, 5}, "<b>Rival</b>"), false,
        ArenaType::CRYSTAL_CROWN, 42);
    EXPECT_EQ(r.m_OpponentId, 7);
    EXPECT_EQ(r.m_BattleId, 5000000000LL);  // kept whole for the replay
    EXPECT_EQ(r.m_TypeAvatar, 2);
    EXPECT_EQ(r.m_Avatar, 33);
    EXPECT_EQ(r.m_OpponentLevel, 60);
    EXPECT_EQ(r.m_BattleTimePassed, 300);
    EXPECT_EQ(r.m_OpponentName, "<b>Rival</b>");
    // A user id of 0 is no attacker match for a vector without entry 9.
    EXPECT_FALSE(
        ArenaBattleRecord::FromVector(Vector({7, 1}), false, ArenaType::CRYSTAL_CROWN, 0).m_IsAttacker);
}

}  // namespace
