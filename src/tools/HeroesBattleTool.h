/*
 * Plain data for the tool's saved setup: two teams, a list of hero ids, and an id and name for the
 * first team.
 */
#pragma once
// The battle tool's two teams, saved per user in the settings store.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"
#include "formation/HeroesTeam.h"

class HeroesBattleTool {
public:
    std::vector<int64_t> m_HeroesID;
    HeroesTeam team_1;
    HeroesTeam team_2;
    int32_t team1Id = -1;
    std::string team1Name;

    // Pairs each member with its stored key; a new member needs its own entry here to be part of
    // the record.
    static auto JsonFields() {
        using engine::json::Field;
        return std::tuple(
            Field("m_HeroesID", &HeroesBattleTool::m_HeroesID), Field("team_1", &HeroesBattleTool::team_1),
            Field("team_2", &HeroesBattleTool::team_2), Field("team1Id", &HeroesBattleTool::team1Id),
            Field("team1Name", &HeroesBattleTool::team1Name));
    }
};
