#pragma once
// The sample player's daily quests as the stand-in game server keeps them, from
// dataDir/devserver/player/daily_quests.json: the seconds left of the day when the server starts, and
// each quest's id, description, state (0 under way, 1 done and its reward waiting, 2 collected),
// progress, goal and reward in reward-preview form.
//
// Answers: 307 (the seconds to the daily reset, then one vector per quest: [id, state, progress, goal,
// reward...] with the description) and 308 [quest id] (its reward paid, as received records; the quest
// collected). A quest that is not done, already collected or unknown is refused with the push 1 and
// nothing changes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BagState.h"

namespace devserver {

class DailyQuestState {
public:
    using Reply = BagState::Reply;
    // Gives the goods (reward-preview form) to the player; the received records.
    using Grant = std::function<std::vector<int64_t>(const std::vector<int64_t>& goods)>;
    struct Quest {
        int64_t id = 0;
        std::string description;
        int64_t state = 0, progress = 0, goal = 0;
        std::vector<int64_t> reward;
    };

    static constexpr int kStatus = 307;
    static constexpr int kCollect = 308;
    static constexpr int64_t kWaiting = 1;
    static constexpr int64_t kCollected = 2;
    static bool Answers(int actionId) { return actionId == kStatus || actionId == kCollect; }

    void Load(const std::filesystem::path& dataDir, int64_t now);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, int64_t now, const Grant& grant);

    const std::vector<Quest>& Quests() const { return m_quests; }

private:
    Reply Status(int64_t now) const;
    Reply Collect(const std::vector<int64_t>& asked, const Grant& grant);

    std::vector<Quest> m_quests;
    int64_t m_resetAt = 0;
};

}  // namespace devserver
