// The stand-in server's kept daily quests: the day's list as the mastering popup reads it, a waiting
// reward paid once and the quest collected, and the collections it refuses without a change.
#include <gtest/gtest.h>

#include "KeptStateAsk.h"
#include "PlayerState.h"

namespace {

using e2e::List;
using e2e::Numbers;

constexpr int kPush = 1;

class DailyQuestStateTest : public e2e::KeptStateTest {
protected:
    // The state of the quest of that id in a fresh 307 answer (-1 when it is not listed).
    int64_t StateOf(int64_t id) {
        const auto list = List(Step(307));
        for (size_t i = 1; i < list.aVector().size(); ++i)
            if (list.aVector()[i].aLong().at(0) == id) return list.aVector()[i].aLong().at(1);
        return -1;
    }
};

TEST_F(DailyQuestStateTest, TheDaysQuestsComeWithTheResetAndFourNumbersTheirRewardAndDescription) {
    const auto list = List(Step(307));
    ASSERT_EQ(list.aVector().size(), 4u);
    const auto& reset = list.aVector()[0].aLong();
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_GT(reset[0], 0);
    EXPECT_LE(reset[0], 43200);
    EXPECT_EQ(list.aVector()[1].aLong(), (std::vector<int64_t>{1, 1, 5, 5, 1, 500}));
    EXPECT_EQ(list.aVector()[1].aString(), (std::vector<std::string>{"Win 5 campaign battles"}));
    for (size_t i = 1; i < list.aVector().size(); ++i) {
        EXPECT_GE(list.aVector()[i].aLong().size(), 4u) << i;
        EXPECT_EQ(list.aVector()[i].aString().size(), 1u) << i;
    }
}

TEST_F(DailyQuestStateTest, AWaitingRewardIsPaidOnceAndTheQuestIsCollected) {
    const int64_t gold = m_State->Gold();
    const auto reply = Step(308, {1});
    ASSERT_EQ(reply.actionId, 308);
    EXPECT_EQ(m_State->Gold(), gold + 500);
    // The received gold record: [1, total, gained].
    EXPECT_EQ(Numbers(reply), (std::vector<int64_t>{1, gold + 500, 500}));
    EXPECT_EQ(StateOf(1), 2);
    // A second collection is refused.
    EXPECT_EQ(Step(308, {1}).actionId, kPush);
    EXPECT_EQ(m_State->Gold(), gold + 500);
}

TEST_F(DailyQuestStateTest, AQuestNotDoneCollectedOrUnknownIsRefusedAndChangesNothing) {
    const int64_t gold = m_State->Gold();
    for (const std::vector<int64_t>& asked : {std::vector<int64_t>{2}, {3}, {99}, {}}) {
        SCOPED_TRACE(asked.empty() ? -1 : asked[0]);
        EXPECT_EQ(Step(308, asked).actionId, kPush);
    }
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(StateOf(1), 1);
    EXPECT_EQ(StateOf(2), 0);
    EXPECT_EQ(StateOf(3), 2);
}

}  // namespace
