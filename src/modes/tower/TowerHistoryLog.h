#pragma once
// One clear of a tower floor by some player: who it was and the battle to replay.
#include <cstdint>
#include <string>

class TowerHistoryLog {
public:
    TowerHistoryLog() = default;
    TowerHistoryLog(int typeTower, std::string playerName, int avatarType, int avatarId, int level,
                    int64_t battleId)
        : m_BattleId(battleId),
          m_AvatarType(avatarType),
          m_AvatarId(avatarId),
          m_PlayerLevel(level),
          m_PlayerName(std::move(playerName)),
          m_TypeTower(typeTower) {}

    void SetAvatarFrameId(int id) { m_AvatarFrameId = id; }

    int64_t m_BattleId = 0;
    int m_AvatarType = 0;
    int m_AvatarId = 0;
    int m_PlayerLevel = 0;
    std::string m_PlayerName;
    int m_AvatarFrameId = 0;
    int m_TypeTower = 1;
};
