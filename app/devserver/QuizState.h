#pragma once
// The sample player's daily quiz as the stand-in game server keeps it, from
// dataDir/devserver/player/quiz.json: the day's questions (a text, four answers and the right answer's
// index, 0-3), the index of the question to ask, and the rewards for a right and a wrong answer in
// reward-preview form.
//
// Answers: 275 (the day's questions, five texts each, with the current index; the right answer's
// reward; the wrong answer's reward) and 276 [question index, answer index 0-3 or -1 for a time-out]
// (the verdict: [1 right / 0 wrong, the right answer's index, the received reward records...]; the
// index moves on). An answer to another question than the current one, after the last question or
// outside -1..3 is refused with the push 1 and changes nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BagState.h"

namespace devserver {

class QuizState {
public:
    using Reply = BagState::Reply;
    // Gives the goods (reward-preview form) to the player; the received records.
    using Grant = std::function<std::vector<int64_t>(const std::vector<int64_t>& goods)>;
    struct Question {
        std::string text;
        std::string answers[4];
        int right = 0;
    };

    static constexpr int kInfo = 275;
    static constexpr int kSendAnswer = 276;
    static bool Answers(int actionId) { return actionId == kInfo || actionId == kSendAnswer; }

    void Load(const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const Grant& grant);

    int Current() const { return m_current; }
    const std::vector<Question>& Questions() const { return m_questions; }

private:
    Reply Info() const;
    Reply SendAnswer(const std::vector<int64_t>& asked, const Grant& grant);

    std::vector<Question> m_questions;
    int m_current = 0;
    std::vector<int64_t> m_rewardRight;
    std::vector<int64_t> m_rewardWrong;
};

}  // namespace devserver
