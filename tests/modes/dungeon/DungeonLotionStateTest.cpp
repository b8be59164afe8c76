// The seen potion counts: made from six numbers or none, read by id, and the two comparisons that find
// a potion won since the last look (only the first difference counts, and it must be exactly +1).
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineFixture.h"
#include "modes/dungeon/DungeonLotionState.h"

namespace {

using Counts = std::vector<int>;

class DungeonLotionStateTest : public engine::testing::EngineFixture {};

TEST_F(DungeonLotionStateTest, SixNumbersAreKeptAnyOtherLengthGivesZerosWithALog) {
    EXPECT_EQ(DungeonLotionState(Counts{1, 2, 3, 4, 5, 6}).m_ArrLotionNumber, (Counts{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DungeonLotionState(Counts{1, 2, 3}).m_ArrLotionNumber, Counts(6, 0));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- ERROR: DUNGEON Lotion data"));
    const DungeonLotionState state(Counts{7, 0, 0, 0, 0, 9});
    EXPECT_EQ(state.GetNumberPotion(DungeonLotionState::LOTION_HP_1), 7);
    EXPECT_EQ(state.GetNumberPotion(DungeonLotionState::LOTION_BUFF_3), 9);
    EXPECT_EQ(state.GetNumberPotion(0), 0);
    EXPECT_EQ(state.GetNumberPotion(7), 0);
}

TEST_F(DungeonLotionStateTest, ChangesAreJudgedByTheirFirstDifference) {
    const DungeonLotionState saved(Counts{2, 0, 0, 1, 0, 0});
    struct Case {
        Counts now;
        bool valid;
        int won;
    };
    const Case cases[] = {
        {{2, 0, 0, 1, 0, 0}, true, -1},   // nothing changed
        {{3, 0, 0, 1, 0, 0}, true, 0},    // HP 1 grew by one
        {{1, 0, 0, 1, 0, 0}, false, -1},  // fell
        {{3, 0, 0, 5, 0, 0}, true, 0},    // only the first difference is compared
        {{4, 0, 0, 1, 0, 0}, false, -1},  // grew by two
        {{2, 0, 0, 3, 0, 1}, false, 5},   // the first difference is +2, a later one +1
        {{2, 0, 0}, false, -1},           // another length
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saved.IsLotionChangeValid(c.now), c.valid) << ::testing::PrintToString(c.now);
        EXPECT_EQ(saved.CheckLotionIdChange(c.now), c.won) << ::testing::PrintToString(c.now);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Invalid lotion number size"));
}

}  // namespace
