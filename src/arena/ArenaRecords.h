#pragma once
// Arena reward rows and rank badges of the static data.
#include <memory>
#include <string>

class BonusModel;

// One reward line of an arena: the rank range shown, the largest rank it covers, and the reward.
class RewardArenaModel {
public:
    std::string rank;
    int limitRank = 0;
    std::shared_ptr<BonusModel> bonus;
};

// An arena rank badge with its point range.
class RankData {
public:
    int m_Id = -1;
    std::string m_Name;
    int m_IsLevel = -1;
    int m_MinPoint = -1;
    int m_MaxPoint = -1;
};
