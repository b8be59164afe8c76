#pragma once
// One challenge of an event-raid village: its enemy team and power, the campaign level that opens it
// and its reward.
#include <cstdint>
#include <memory>
#include <vector>

class BonusModel;

class RaidChallengeInfo {
public:
    RaidChallengeInfo() = default;
    RaidChallengeInfo(int raidType, int raidIndex, int levelRequire, int power,
                      std::shared_ptr<const BonusModel> bonusModel, std::vector<int64_t> lstMonsterId)
        : m_BonusModel(std::move(bonusModel)),
          m_Power(power),
          m_LevelRequire(levelRequire),
          m_RaidType(raidType),
          m_RaidIndex(raidIndex),
          m_ListMonsterId(std::move(lstMonsterId)) {}

    // Open when the cleared campaign level is above the requirement; the rows, the sweep target, its
    // button and the village covers all use this one comparison.
    static bool IsOpen(int levelRequire, int clearedLevel) { return clearedLevel > levelRequire; }

    std::shared_ptr<const BonusModel> m_BonusModel;
    int m_Power = 1000;
    int m_LevelRequire = 10;
    int m_RaidType = 0;
    int m_RaidIndex = 0;
    std::vector<int64_t> m_ListMonsterId;
};
