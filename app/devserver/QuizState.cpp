/*
 * Runs a quiz that moves forward one question at a time. Load fills the questions, the rewards and
 * the starting index, and has to run before requests are answered. Info reports that state without
 * changing it, while SendAnswer judges one answer, pays through the caller's Grant and advances
 * m_current. That index is the only progress kept, so it decides which answer is accepted next.
 */
#include "QuizState.h"

#include "StateTables.h"
#include "net/proto/Envelope.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;

constexpr int kAnswers = 4;
constexpr int kTimeOut = -1;

std::vector<int64_t> Numbers(const json& file, const char* key) {
    std::vector<int64_t> out;
    for (const auto& n : file.value(key, json::array()))
        if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

}  // namespace

void QuizState::Load(const std::filesystem::path& dataDir) {
    const json file = StateTables::ReadJson(dataDir / "devserver/player/quiz.json");
    if (!file.is_object()) return;
    for (const auto& q : file.value("questions", json::array())) {
        // value() throws on anything but an object, so other rows are skipped first.
        if (!q.is_object()) continue;
        Question question;
        question.text = q.value("question", std::string());
        const json answers = q.value("answers", json::array());
        // Answers beyond the fourth are ignored, and missing ones stay empty strings. The slots
        // keep their positions, which the index of the right answer depends on.
        for (int i = 0; i < kAnswers && i < static_cast<int>(answers.size()); ++i)
            if (answers[static_cast<size_t>(i)].is_string())
                question.answers[i] = answers[static_cast<size_t>(i)].get<std::string>();
        question.right = q.value("right", 0);
        m_questions.push_back(std::move(question));
    }
    m_current = file.value("current", 0);
    m_rewardRight = Numbers(file, "rewardRight");
    m_rewardWrong = Numbers(file, "rewardWrong");
}

QuizState::Reply QuizState::Answer(int actionId, const std::vector<int64_t>& asked, const Grant& grant) {
    // Every id but kInfo is handled as an answer, so callers should filter with Answers() first.
    return actionId == kInfo ? Info() : SendAnswer(asked, grant);
}

QuizState::Reply QuizState::Info() const {
    pbdson::CommonVector questions;
    for (const Question& q : m_questions) {
        questions.aString().push_back(q.text);
        // All four slots are sent, even empty ones, so question n starts at text 5 * n.
        for (const std::string& a : q.answers) questions.aString().push_back(a);
    }
    questions.aLong() = {m_current};
    pbdson::CommonVector right, wrong;
    right.aLong() = m_rewardRight;
    wrong.aLong() = m_rewardWrong;
    pbdson::ListCommonVector list;
    list.aVector() = {std::move(questions), std::move(right), std::move(wrong)};
    return Reply{kInfo, Bytes(list)};
}

QuizState::Reply QuizState::SendAnswer(const std::vector<int64_t>& asked, const Grant& grant) {
    if (asked.size() < 2) return StateTables::RefusalReply<Reply>("Invalid answer");
    if (m_current >= static_cast<int>(m_questions.size()))
        return StateTables::RefusalReply<Reply>("You have answered every question of today");
    if (asked[0] != m_current) return StateTables::RefusalReply<Reply>("This is not the current question");
    const int64_t answer = asked[1];
    // A time-out passes this range check and is then judged wrong against a right index of 0-3.
    if (answer < kTimeOut || answer >= kAnswers) return StateTables::RefusalReply<Reply>("Invalid answer");
    const Question& q = m_questions[static_cast<size_t>(m_current)];
    const bool right = answer == q.right;
    std::vector<int64_t> numbers{right ? 1 : 0, q.right};
    // Without a Grant nothing is paid and the verdict is just two numbers. If the right index is
    // 2, answer 2 starts the reply with [1, 2] and a time-out with [0, 2].
    const std::vector<int64_t> received =
        grant ? grant(right ? m_rewardRight : m_rewardWrong) : std::vector<int64_t>{};
    numbers.insert(numbers.end(), received.begin(), received.end());
    ++m_current;
    return StateTables::NumbersReply<Reply>(kSendAnswer, std::move(numbers));
}

}  // namespace devserver
