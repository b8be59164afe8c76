#pragma once
// The line-up of a battle: its teams, team 0 first (a new one has none).
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"
#include "formation/HeroesTeam.h"

class HeroesFormation {
public:
    std::vector<HeroesTeam> m_Team;

    static auto JsonFields() { return std::tuple(engine::json::Field("m_Team", &HeroesFormation::m_Team)); }
};
