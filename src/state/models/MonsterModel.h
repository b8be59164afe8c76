#pragma once
// One monster of the static tables: the hero it appears as, its level, stars, HP and power.
#include <cstdint>
#include <memory>

#include "state/models/HeroFaction.h"

class HeroModel;

class MonsterModel {
public:
    int m_MonsterId = -1;
    int m_HeroLink = -1;  // key of the static hero the monster appears as
    int m_Level = 0;
    int m_LevelShow = 0;  // the level shown to the player
    int m_Star = 1;
    int64_t m_Hp = 0;
    int64_t m_MaxHp = 0;
    double m_percentHp = 0;
    HeroFaction m_Faction = HeroFaction::UNKNOWN;
    int64_t m_Power = 0;

    // Member-wise copy.
    std::shared_ptr<MonsterModel> Clone() const { return std::make_shared<MonsterModel>(*this); }
    // Takes the linked hero's faction when the static tables know it; keeps the current one otherwise.
    void SetFaction();
    void Init() { SetFaction(); }
    // Monsters have no hero form: always null.
    std::shared_ptr<HeroModel> ToHeroModel() const { return nullptr; }
};
