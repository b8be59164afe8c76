#pragma once
// Rows of the static tables that belong to the tables themselves (the other row types are the models of
// their own subsystems).
#include <memory>
#include <string>
#include <vector>

#include "heroes/HeroMaxLevel.h"
#include "heroes/PartCat.h"
#include "state/models/PointModel.h"

// An equipment set: its name, the equipment keys that belong to it and its effect lines.
class EquipmentSetData {
public:
    std::string m_SetName;
    std::vector<int> m_LstEquipmentKey;
    std::vector<PointModel> m_LstPointEffect;
};

// One line of the story dialogue shown before a campaign battle.
class Message {
public:
    std::string urlImageRight;
    std::string urlImageLeft;
    std::string heroName;
    std::string message;
    int floatPosition = 0;
};

// What raising a pet to one level, or to the next tier, costs.
class UpgradePetLevelData {
public:
    int m_Level = 1;
    int m_Gold = 1;
    int m_PetSoul = 1;
    int m_TierGold = 1;
    int m_TierPetSoul = 1;
};

// What one level of each of the four passive skills costs.
class UpgradePetPassiveData {
public:
    int m_Level = 1;
    int m_GoldSkill1 = 1;
    int m_PetChaosSkill1 = 1;
    int m_GoldSkill2 = 1;
    int m_PetChaosSkill2 = 1;
    int m_GoldSkill3 = 1;
    int m_PetChaosSkill3 = 1;
    int m_GoldSkill4 = 1;
    int m_PetChaosSkill4 = 1;

    // Logs the four gold costs joined by " , " as an error line.
    void PrintLog() const;
};

// What one ruin level costs.
class UpgradePetRuinData {
public:
    int m_Level = 1;
    int m_Gold = 1;
    int m_ChaosStone = 1;
};

// A pet's ruin scale factors.
class PetRuinScale {
public:
    int m_PetId = 0;
    int m_AttackScale = 1;
    int m_HpScale = 2;
    int m_SpeedScale = 3;
};
