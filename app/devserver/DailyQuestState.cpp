/*
 * Keeps the daily quests in memory, loaded once from the player's file, and answers two requests
 * about them. Status lists the quests with the time left, and Collect moves one from waiting to
 * collected and hands its reward to the caller's grant function. The state itself never touches
 * the player's goods.
 */
#include "DailyQuestState.h"

#include <algorithm>

#include "StateTables.h"
#include "net/proto/Envelope.h"

namespace devserver {

namespace {

using json = nlohmann::json;

}  // namespace

void DailyQuestState::Load(const std::filesystem::path& dataDir, int64_t now) {
    const std::filesystem::path path = dataDir / "devserver/player/daily_quests.json";
    const json file = StateTables::ReadJson(path);
    if (!file.is_object()) return;
    // The file gives a remaining time, which is turned into a moment on the caller's clock. Load
    // and Answer must therefore be given the same clock, in seconds.
    m_resetAt = now + StateTables::Field<int64_t>(file, "secondsToReset", 0, path, "");
    const json quests = file.value("quests", json::array());
    for (size_t i = 0; i < quests.size(); ++i) {
        const json& row = quests[i];
        const std::string where = "quests/" + std::to_string(i);
        Quest quest;
        quest.id = StateTables::Field<int64_t>(row, "id", 0, path, where);
        quest.description = StateTables::Field<std::string>(row, "description", "", path, where);
        quest.state = StateTables::Field<int64_t>(row, "state", 0, path, where);
        quest.progress = StateTables::Field<int64_t>(row, "progress", 0, path, where);
        quest.goal = StateTables::Field<int64_t>(row, "goal", 0, path, where);
        for (const auto& n : row.value("reward", json::array()))
            if (n.is_number_integer()) quest.reward.push_back(n.get<int64_t>());
        m_quests.push_back(std::move(quest));
    }
}

DailyQuestState::Reply DailyQuestState::Answer(int actionId, const std::vector<int64_t>& asked, int64_t now,
                                               const Grant& grant) {
    return actionId == kStatus ? Status(now) : Collect(asked, grant);
}

DailyQuestState::Reply DailyQuestState::Status(int64_t now) const {
    pbdson::ListCommonVector list;
    pbdson::CommonVector reset;
    // Held at 0 once the moment has passed: with 3600 seconds at start, asking after 600 gives
    // 3000 and after 4000 gives 0.
    reset.aLong() = {std::max<int64_t>(0, m_resetAt - now)};
    list.aVector().push_back(std::move(reset));
    for (const Quest& q : m_quests) {
        pbdson::CommonVector v;
        v.aLong() = {q.id, q.state, q.progress, q.goal};
        // The reward follows the four fixed numbers and may have any length, so it has to come
        // last.
        v.aLong().insert(v.aLong().end(), q.reward.begin(), q.reward.end());
        v.aString() = {q.description};
        list.aVector().push_back(std::move(v));
    }
    return Reply{kStatus, StateTables::Bytes(list)};
}

DailyQuestState::Reply DailyQuestState::Collect(const std::vector<int64_t>& asked, const Grant& grant) {
    if (asked.empty()) return StateTables::RefusalReply<Reply>("Quest not found");
    auto it =
        std::find_if(m_quests.begin(), m_quests.end(), [&](const Quest& q) { return q.id == asked[0]; });
    if (it == m_quests.end()) return StateTables::RefusalReply<Reply>("Quest not found");
    if (it->state == kCollected) return StateTables::RefusalReply<Reply>("This reward was already collected");
    // Collected quests were turned away just above, so this catches those still under way.
    if (it->state != kWaiting) return StateTables::RefusalReply<Reply>("This quest is not done yet");
    // Marked before the grant runs, so a repeated request is refused and pays nothing. Without a
    // grant function the quest is still collected and the reply holds no records.
    it->state = kCollected;
    return StateTables::NumbersReply<Reply>(kCollect, grant ? grant(it->reward) : std::vector<int64_t>{});
}

}  // namespace devserver
