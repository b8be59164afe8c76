#pragma once
// The day's quiz as the hub reads it from reply 275: its questions and the index of the one to ask.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One question with its four answers and the two reward lists (reward-preview layout) it may give.
class CellCrossWordPulzzesData {
public:
    CellCrossWordPulzzesData() = default;
    CellCrossWordPulzzesData(std::string question, std::string answer1, std::string answer2,
                             std::string answer3, std::string answer4, int indexQuestion,
                             std::vector<int64_t> lstBonusFail, std::vector<int64_t> lstBonusTrue)
        : indexQuestion(indexQuestion),
          question(std::move(question)),
          answer1(std::move(answer1)),
          answer2(std::move(answer2)),
          answer3(std::move(answer3)),
          answer4(std::move(answer4)),
          lstBonusFail(std::move(lstBonusFail)),
          lstBonusTrue(std::move(lstBonusTrue)) {}

    int indexQuestion = 0;  // 0-based position among the day's questions
    std::string question;
    std::string answer1;
    std::string answer2;
    std::string answer3;
    std::string answer4;
    std::vector<int64_t> lstBonusFail;
    std::vector<int64_t> lstBonusTrue;
};

class CrossWordPulzzesData {
public:
    int currentQues = 0;
    std::vector<CellCrossWordPulzzesData> lstQuestionData;
};
