#pragma once
// Static-table rows the models look up (least forms; the table loaders fill them).
#include <memory>
#include <string>
#include <vector>

#include "state/PointModel.h"

// The level cap of a star or a tier, and what reaching it costs.
class HeroMaxLevel {
public:
    int m_ID = 0;
    int m_MaxLevel = 0;
    int m_Star = 0;
    int m_Tier = 0;
    int m_TypeCost = 0;
    int m_Cost = 0;
};

// An equipment set: its name, its effect lines and the equipment keys that belong to it.
class DbEquipmentSet {
public:
    std::string m_SetName;
    std::vector<PointModel> m_LstPointEffect;
    std::vector<int> m_LstEquipmentKey;
};

// One picture-part gene.
class DbGene {
public:
    int genID = -1;
};
