#pragma once
// One team of a line-up: six hero slots (0 = empty) and a pet (0 = none).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

class HeroesTeam {
public:
    std::vector<int64_t> m_LineUpHeroID = std::vector<int64_t>(6, 0);
    int32_t m_PetId = 0;

    // Saved form: the member names are the keys.
    static auto JsonFields() {
        return std::tuple(engine::json::Field("m_LineUpHeroID", &HeroesTeam::m_LineUpHeroID),
                          engine::json::Field("m_PetId", &HeroesTeam::m_PetId));
    }
};
