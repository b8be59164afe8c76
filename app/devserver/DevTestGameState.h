#pragma once
// The developer test game server of the battle test scenes, played by the stand-in under "/dev" while it
// runs. Every battle it fights is a generated record (short, both sides as large as the first side sent)
// whose battle id names it, so the same id replays the same record.
//
// Answers: 88 (seven vectors: the time, two teams of 25 numbers a hero, two pets, two relic sets) and 87
// (two teams of six places, each empty or 29 numbers) with a new battle; 93, 94 and 97 [battle id] and
// 91 ["battle id"] with that battle again. A team without heroes, a hero of the wrong length or an id it
// did not fight is refused with the push 1.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "BagState.h"

namespace devserver {

class DevTestGameState {
public:
    using Reply = BagState::Reply;
    static constexpr int64_t kFirstBattleId = 870001;
    static constexpr int kStatsPerHeroV1 = 25;
    static constexpr int kStatsPerHeroV2 = 29;

    static bool Answers(int actionId);
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked,
                                const std::vector<uint8_t>& request);

    // The team size of each battle fought, by battle id.
    const std::map<int64_t, int>& Battles() const { return m_battles; }

private:
    Reply Fight(int actionId, int teamSize);
    Reply Replay(int actionId, int64_t battleId) const;
    std::optional<Reply> FirstTest(const std::vector<uint8_t>& request);
    std::optional<Reply> SecondTest(const std::vector<uint8_t>& request);

    std::map<int64_t, int> m_battles;
    int64_t m_nextBattle = kFirstBattleId;
};

}  // namespace devserver
