#pragma once
// The line-up of a battle: its teams, team 0 first (a new one has none).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"
#include "formation/HeroesTeam.h"

class HeroesFormation {
public:
    std::vector<HeroesTeam> m_Team;

    // The server form every battle request carries: per team in order, its six slot ids (0 = empty, in
    // place) and then its pet id, seven numbers a team; no team gives an empty list.
    std::vector<int64_t> ToListServerHeroId() const;

    static auto JsonFields() { return std::tuple(engine::json::Field("m_Team", &HeroesFormation::m_Team)); }
};
