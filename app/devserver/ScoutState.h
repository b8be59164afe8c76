#pragma once
// The sample player's friend boss as the stand-in game server keeps it: none until the player scouts
// (444 once the wait is over), then a boss of dataDir/devserver/player/scout.json ("bosses" in turn:
// power, monster groups [id, level, HP, full HP], the reward preview for killing it), attacked with the
// friend-boss stamina (FriendStamina) until its HP is gone, then claimed (444 again), which starts the
// wait ("cooldownSeconds") before the next scouting. Each attack takes "damagePercent" of every
// monster's full HP and pays "attackGold" gold.
//
// Answers: 439 the scout status ([[seconds to wait]] without a boss; [[stamina, level limit, power,
// groups...], [reward preview]] with one), 443 a battle [line-up] (a record of the battle record
// generator in "attackMode" with the gold), 444 a scouting or a claim (the reward list, empty for a
// scouting, followed in the same response by a fresh 439), 446 a sweep [count, line-up] (the reward
// list). A request the state does not allow is refused with the push 1 and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "FriendStamina.h"

namespace devserver {

class ScoutState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        std::vector<std::pair<int, std::vector<uint8_t>>> after{};
    };
    struct Wallet {
        int64_t& gold;
        std::map<int, int64_t>& consumables;
    };

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir, int64_t nowSeconds);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, FriendStamina& stamina, Wallet wallet,
                 int64_t nowSeconds);

    bool HasBoss() const { return m_boss >= 0; }
    int64_t BossHp() const;

private:
    struct Boss {
        int64_t power = 0;
        std::vector<std::vector<int64_t>> monsters;  // id, level, HP, full HP
        std::vector<int64_t> reward;                 // reward preview
    };
    Reply Status(FriendStamina& stamina, int64_t now);
    Reply Scout(FriendStamina& stamina, Wallet wallet, int64_t now);
    // Spends count stamina and damages the boss count times; the gold records paid, or a refusal text.
    bool Attack(int count, FriendStamina& stamina, Wallet wallet, int64_t now, std::vector<int64_t>& paid,
                const char** why);
    std::vector<int64_t> Grant(const std::vector<int64_t>& preview, Wallet wallet) const;

    std::vector<Boss> m_bosses;
    int m_boss = -1;      // the boss shown; -1 none
    Boss m_current;       // its HP as it stands
    size_t m_nextBoss = 0;
    int64_t m_readyAt = 0;  // server seconds from when scouting is possible
    int64_t m_cooldown = 20, m_levelLimit = 999, m_damagePercent = 35, m_attackGold = 0;
    int m_attackMode = 23;
};

}  // namespace devserver
