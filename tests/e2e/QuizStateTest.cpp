// The stand-in server's kept daily quiz: the day's five questions with the current index and both
// rewards, each answer judged with the right answer's index and its reward paid, the index moving on,
// and the refusals that change nothing.
#include <gtest/gtest.h>

#include "KeptStateAsk.h"
#include "PlayerState.h"

namespace {

using e2e::List;
using e2e::Numbers;

constexpr int kPush = 1;
constexpr int kGoldItem = 2;  // the consumable key the right answer's reward adds to

class QuizStateTest : public e2e::KeptStateTest {
protected:
    int64_t Index() { return List(Step(275)).aVector().at(0).aLong().at(0); }
};

TEST_F(QuizStateTest, TheDaysQuestionsComeInGroupsOfFiveWithTheIndexAndBothRewards) {
    const auto list = List(Step(275));
    ASSERT_EQ(list.aVector().size(), 3u);
    const auto& questions = list.aVector()[0];
    EXPECT_EQ(questions.aString().size(), 25u);
    EXPECT_EQ(questions.aString()[0], "Which hero guards the gate?");
    EXPECT_EQ(questions.aString()[5], "How many stars can a hero reach?");
    EXPECT_EQ(questions.aLong(), (std::vector<int64_t>{0}));
    EXPECT_EQ(list.aVector()[1].aLong(), (std::vector<int64_t>{1, 1000, 3, 1, 2, 5}));
    EXPECT_EQ(list.aVector()[2].aLong(), (std::vector<int64_t>{1, 100}));
}

TEST_F(QuizStateTest, EachAnswerIsJudgedPaidAndMovesTheIndexOn) {
    // The sample's right answers are 0, 2, 1, 3, 0.
    struct Case {
        int64_t answer;
        int64_t result, right;
        int64_t gold, item;  // what the player gains
    } cases[] = {
        {0, 1, 0, 1000, 5}, {1, 0, 2, 100, 0}, {-1, 0, 1, 100, 0}, {3, 1, 3, 1000, 5}, {2, 0, 0, 100, 0},
    };
    int64_t question = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(question);
        const int64_t gold = m_State->Gold(), item = m_State->Consumable(kGoldItem);
        const auto reply = Step(276, {question, c.answer});
        ASSERT_EQ(reply.actionId, 276);
        const auto numbers = Numbers(reply);
        ASSERT_GE(numbers.size(), 2u);
        EXPECT_EQ(numbers[0], c.result);
        EXPECT_EQ(numbers[1], c.right);
        EXPECT_EQ(m_State->Gold(), gold + c.gold);
        EXPECT_EQ(m_State->Consumable(kGoldItem), item + c.item);
        // The received records follow: gold [1, total, gained] first.
        ASSERT_GE(numbers.size(), 5u);
        EXPECT_EQ((std::vector<int64_t>{numbers[2], numbers[3], numbers[4]}),
                  (std::vector<int64_t>{1, m_State->Gold(), c.gold}));
        ++question;
        EXPECT_EQ(Index(), question);
    }
    // Every question used: a further answer is refused.
    EXPECT_EQ(Step(276, {5, 0}).actionId, kPush);
    EXPECT_EQ(Index(), 5);
}

TEST_F(QuizStateTest, AnswersToAnotherQuestionOrOutOfRangeAreRefusedAndChangeNothing) {
    const int64_t gold = m_State->Gold();
    for (std::vector<int64_t> asked : {std::vector<int64_t>{1, 0}, {-1, 0}, {0, 4}, {0, -2}, {0}, {}}) {
        SCOPED_TRACE(asked.size());
        EXPECT_EQ(Step(276, asked).actionId, kPush);
    }
    EXPECT_EQ(m_State->Gold(), gold);
    EXPECT_EQ(Index(), 0);
}

}  // namespace
