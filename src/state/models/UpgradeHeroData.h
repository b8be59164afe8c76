#pragma once
// What raising a hero to one level costs (a static-table row).

class UpgradeHeroData {
public:
    int m_Level = 1;
    int m_GoldCost = 100;
    int m_SpiritCost = 100;
    int m_TierGoldCost = 100;
    int m_TierUpgradeStoneCost = 100;
};
