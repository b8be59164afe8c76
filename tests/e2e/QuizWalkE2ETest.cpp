// The daily quiz in the real client program walked with --walk from the hub: the quiz button (275),
// then each of the day's five questions answered (276), its reward reveal closed, the 2 s pause and
// the next question, until the last reveal closes the quiz.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kQuiz = "PopupCrosswordPuzzles(Clone)/Content/";
const std::string kRevealClose = "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose";

class QuizWalkE2ETest : public e2e::WalkFixture {
protected:
    QuizWalkE2ETest() : WalkFixture("quizwalk") {}
};

TEST_F(QuizWalkE2ETest, EveryQuestionOfTheDayAnsweredWithItsRevealAndPauseUntilTheQuizCloses) {
    // The sample's right answers are A, C, B, D, A: three right, two wrong.
    const int answers[] = {0, 1, 1, 0, 0};
    std::vector<std::string> walk = {"ButtonCrossPuzzes"};
    for (int i = 0; i < 5; ++i) {
        // The answer buttons take taps only once the question is asked, so each tap waits for it.
        walk.push_back(kQuiz + "Answers/Answer" + std::to_string(answers[i] + 1));
        walk.push_back("text " + kQuiz + "TextIndexQuestion");
        walk.push_back(kRevealClose);
        if (i < 4) walk.push_back("text " + kQuiz + "TextCountDownNextQues");
    }
    const e2e::WalkRun run = Walk(WalkFile(walk));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "walk: text " + kQuiz + "TextIndexQuestion = "),
        (std::vector<std::string>{"Question 1:", "Question 2:", "Question 3:", "Question 4:", "Question 5:"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kQuiz + "TextCountDownNextQues = "),
              (std::vector<std::string>(4, "Next question in 2s")))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupCrosswordPuzzles"), 1) << run.out;
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupShowBonusEffect"), 5) << run.out;
    // One 275, then one 276 per question, in order.
    EXPECT_EQ(e2e::Only(Requests(), {275, 276}), (std::vector<int>{275, 276, 276, 276, 276, 276})) << run.out;
}

}  // namespace
