#pragma once
// Arena reward rows and rank badges of the static data.
#include <memory>
#include <string>
#include <utility>

class BonusModel;

// One reward line of an arena: the rank range shown, the largest rank it covers, and the reward.
class RewardArenaModel {
public:
    std::string rank;
    int limitRank = 0;
    std::shared_ptr<BonusModel> bonus;
};

// An arena rank badge with its point range: the points p with m_MinPoint < p <= m_MaxPoint.
class RankData {
public:
    RankData() = default;
    RankData(int id, std::string name, int isLevel, int minPoint, int maxPoint)
        : m_Id(id), m_Name(std::move(name)), m_IsLevel(isLevel), m_MinPoint(minPoint), m_MaxPoint(maxPoint) {}

    std::shared_ptr<RankData> Clone() const { return std::make_shared<RankData>(*this); }
    bool Contains(int point) const { return m_MinPoint < point && point <= m_MaxPoint; }

    int m_Id = -1;
    std::string m_Name;
    int m_IsLevel = -1;
    int m_MinPoint = -1;
    int m_MaxPoint = -1;
};
