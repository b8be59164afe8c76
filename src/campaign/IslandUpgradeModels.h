/*
 * Groups plain table rows without logic: a standalone token tier, and upgrade rows that inherit
 * their gold and stone cost from one base and add what their building kind needs.
 */
#pragma once
// Campaign token tiers ("db_earn_pelk") and the home island's upgrade rows ("db_celestial_upgrade"):
// row n of a building kind describes its level n + 1.
#include <cstdint>
#include <string>

// The numbers start at -1, so a field that was not filled differs from a real 0.
class EarnPelkCampaign {
public:
    int m_IdMap = -1;
    int m_LevelCampaignRequire = -1;
    std::string m_TextLevelNext;
    int m_MinValue = -1;
    int m_MaxValue = -1;
};

// Has no virtual members, so code holding only this base sees the cost and nothing of the building
// kind.
class IslandUpgradeModel {
public:
    int64_t m_ReqGold = 0;
    int m_ReqStone = 0;
};

class TowerUpgradeModel : public IslandUpgradeModel {
public:
    int m_LimitIsland = 0;
    int m_LimitCapacityDaffodil = 0;
    int m_LimitPit = 0;
};

class AgiAndMiliUpgradeModel : public IslandUpgradeModel {
public:
    int m_ReqLvlTowerForAgi = 0;
    int m_ReqLvlTowerForMili = 0;
};

class TechCelestialUpgradeModel : public IslandUpgradeModel {
public:
    int m_ReqLvlTechBuilding = 0;
    int m_OutputIncrease = 0;
    int m_AtkOrHpIncrease = 0;
};

class DaffodilUpgradeModel : public IslandUpgradeModel {
public:
    int m_Output = 0;
    int m_ReqLvlTower = 0;
};

class MineUpgradeModel : public IslandUpgradeModel {
public:
    int m_OutputGold = 0;
    int m_GoldCapacity = 0;
    int m_OutputGem = 0;
    int m_GemCapacity = 0;
    int m_OutputDust = 0;
    int m_DustCapacity = 0;
};
