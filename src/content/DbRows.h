#pragma once
// Static-table rows the models look up (least forms; the table loaders fill them).
#include <memory>
#include <string>
#include <vector>

#include "heroes/HeroMaxLevel.h"
#include "state/PointModel.h"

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
