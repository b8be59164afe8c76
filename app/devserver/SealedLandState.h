#pragma once
// The sample player's sealed land as the stand-in game server keeps it, from
// dataDir/devserver/player/sealed_land.json: the level to fight next per faction (server faction ids
// 1-6), the levels per faction, smash and attack turns, smash turns still purchasable and both prices.
// Reward tables are made from the levels: power 1000 + 100 x level, a win of 1000 x level gold, a sweep
// of 200 x level gold, the light faction's elite table twice as much.
//
// Answers: 650 status, 651 sweep [faction, level, turns] of a cleared level, 652 challenge [faction,
// line-up...] (an attack turn, the level won and paid), 653 buy [0 smash / 1 attack, number] for gems,
// 654 the reward tables. What cannot be paid or taken is refused with the push 1 and changes nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "BagState.h"

namespace devserver {

class SealedLandState {
public:
    using Reply = BagState::Reply;
    struct Purse {
        int64_t& gold;
        int64_t& gem;
    };

    static bool Answers(int actionId) { return actionId >= 650 && actionId <= 654; }
    void Load(const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse);

    int LevelOf(int serverFaction) const { return m_levels[static_cast<size_t>(Slot(serverFaction))]; }
    int SmashTurns() const { return m_smash; }

private:
    static int Slot(int serverFaction) {
        return serverFaction >= 1 && serverFaction <= 6 ? serverFaction - 1 : 0;
    }
    std::vector<int64_t> Status() const;

    std::array<int, 6> m_levels{1, 1, 1, 1, 1, 1};
    int m_limit = 30;
    int m_smash = 3;
    int m_smashBuyLeft = 5;
    int m_attack = 3;
    int64_t m_priceSmash = 20;
    int64_t m_priceAttack = 30;
};

}  // namespace devserver
