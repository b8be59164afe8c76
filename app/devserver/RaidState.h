#pragma once
// The sample player's raid zone as the stand-in game server keeps it, from
// dataDir/devserver/player/island_raid.json: the enemy islands (power, guards, gold preview, the
// seconds an island lies in ruins after it is beaten), the void boss with its HP and assists, and the
// friends who may assist. Daffodils are the player's consumable 24.
//
// Answers: 417 the zone, 418 the boss, 419 battle [id, line-up...] (a daffodil; a beaten island lies in
// ruins, the boss loses HP), 420 sweep [id, number, line-up...] (that many daffodils, the preview paid
// that many times), 421 sweep of every attackable island [line-up...], 423 a friend's assist on the
// boss [friend id]. Timers run on the clock given to Answer. What cannot be paid or taken is refused
// with the push 1 and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "BagState.h"

namespace devserver {

class RaidState {
public:
    using Reply = BagState::Reply;
    struct Purse {
        int64_t& gold;
        std::map<int, int64_t>& consumables;
    };
    struct Island {
        int64_t id = 0;
        int64_t power = 0;
        std::vector<int64_t> guards;  // monster ids
        int64_t level = 1;
        int64_t gold = 0;
        int64_t ruinUntil = 0;  // seconds on the clock; 0 while attackable
    };

    static constexpr int kDaffodil = 24;

    static bool Answers(int actionId) { return (actionId >= 417 && actionId <= 421) || actionId == 423; }
    void Load(const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t now);
    const std::vector<Island>& Islands() const { return m_islands; }
    // The daffodils a player without any starts with.
    int64_t StartDaffodils() const { return m_startDaffodils; }

private:
    std::vector<int64_t> BossVector(int64_t now) const;
    Island* Find(int64_t id);
    bool Attackable(const Island& island, int64_t now) const { return island.ruinUntil <= now; }

    std::vector<Island> m_islands;
    int64_t m_startDaffodils = 10;
    int64_t m_ruinSeconds = 3600;
    int64_t m_zoneSeconds = 7200;
    int64_t m_bossId = 900;
    int64_t m_bossPower = 50000;
    int64_t m_bossMonster = 0;
    int64_t m_bossLevel = 1;
    int64_t m_bossHp = 1000;
    int64_t m_bossMaxHp = 1000;
    int64_t m_bossDamage = 200;
    int64_t m_bossGold = 2000;
    int m_assists = 3;
    int m_maxAssists = 3;
    std::vector<int64_t> m_friends;
    int64_t m_zoneUntil = 0;
};

}  // namespace devserver
