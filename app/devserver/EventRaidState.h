#pragma once
// The sample player's event raid as the stand-in game server keeps it, from
// dataDir/devserver/player/event_raid.json: per raid type (0 rain, 1 sand, 2 mistiness) the turns left
// and at most, the purchases left and the price of a turn, and the ladder of challenges (power,
// campaign level required, gold reward, enemy monster ids).
//
// Answers: 316 status [type], 317 battle [type, index, line-up...] (a turn, the reward paid), 318 buy
// [type, number] for gems, 349 sweep [type, index, turns, line-up...] (the turns, the reward times the
// turns). What cannot be paid or taken is refused with the push 1 and changes nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "BagState.h"

namespace devserver {

class EventRaidState {
public:
    using Reply = BagState::Reply;
    struct Purse {
        int64_t& gold;
        int64_t& gem;
    };
    struct Challenge {
        int64_t power = 1000;
        int64_t levelRequire = 10;
        int64_t gold = 1000;
        std::vector<int64_t> monsters;
    };
    struct Village {
        int turns = 5;
        int maxTurns = 5;
        int buyLeft = 3;
        int64_t price = 20;
        std::vector<Challenge> challenges;
    };

    static bool Answers(int actionId) {
        return actionId == 316 || actionId == 317 || actionId == 318 || actionId == 349;
    }
    void Load(const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse);
    const Village& Of(int raidType) const { return m_villages[static_cast<size_t>(Slot(raidType))]; }

private:
    static int Slot(int raidType) { return raidType >= 0 && raidType <= 2 ? raidType : 0; }
    Reply Status(int raidType) const;

    std::array<Village, 3> m_villages;
};

}  // namespace devserver
