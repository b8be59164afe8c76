#pragma once
// One rank band of an arena's reward table as the server sends it.
#include <memory>
#include <utility>

#include "state/bonus/BonusModel.h"

class ArenaRewardData {
public:
    ArenaRewardData() = default;
    ArenaRewardData(int id, int min, int max, std::shared_ptr<BonusModel> bonus)
        : m_ID(id), m_Min(min), m_Max(max), m_Bonus(std::move(bonus)) {}

    int m_ID = -1;  // row number from 1
    int m_Min = -1;  // best rank of the band
    int m_Max = -1;  // worst rank of the band
    std::shared_ptr<BonusModel> m_Bonus = std::make_shared<BonusModel>();
};
