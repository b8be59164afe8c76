#pragma once
// One tower's progress as its status reply (216 or 585) gives it, and the readers of the tower replies:
// the status and the turn purchase (257 or 583). Every read is by position; a missing number reads 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Types.h"
#include "modes/tower/TowerHistoryLog.h"

namespace pbdson {
class ListCommonVector;
}

class TowerPlayerData {
public:
    static constexpr int TOWER_1 = 1;
    static constexpr int TOWER_2 = 2;

    int m_TypeTower = TOWER_1;
    int m_CurrentLevelId = -1;
    int m_NumberAtkLeft = 0;
    int m_MaxNumberAtk = 8;
    bool m_HasDailyReward = false;
    bool m_CollectedDailyReward = false;
    std::vector<TowerHistoryLog> m_LstTowerLog;
    int m_CountDownBuyTurn = 0;

    // The status of the tower type: vector 0 [floor, turns left, capacity, seconds to the next turn,
    // (tower 2) daily flag: 1 = not yet collected], vectors 2.. the history entries.
    static std::shared_ptr<TowerPlayerData> FromStatus(int typeTower, const pbdson::ListCommonVector& reply);
    // The same from the reply's bytes; null when they do not decode.
    static std::shared_ptr<TowerPlayerData> ReadStatus(int typeTower, const engine::Bytes* data);

    struct BuyTurn {
        int64_t gem = 0;
        int turnsLeft = 0;
        int countDown = 0;
    };
    // [gem total, turns left, seconds to the next turn]; nullopt (logged) for a reply that does not
    // decode or holds fewer than three numbers, so a short reply never zeroes the gems.
    static std::optional<BuyTurn> ReadBuyTurn(const engine::Bytes* data);
    void Apply(const BuyTurn& turn);
};
