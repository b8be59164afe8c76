#pragma once
// One enemy island of the home island's raid zone (reply 417), or the void boss (reply 418).
#include <cstdint>
#include <vector>

#include "frame/timers/TimeStruct.h"

class CreepIslandModel {
public:
    int m_CreepId = 0;
    int m_Level = 0;
    int m_CurrHp = 0;
    int m_MaxHp = 0;
};

class IslandModel {
public:
    int m_IslandId = 0;
    int m_IslandPower = 0;
    // 1: can be attacked; anything else: in ruins.
    int m_EnableAtk = 0;
    TimeStruct m_TimeCountdown;
    std::vector<int64_t> bonus;
    std::vector<CreepIslandModel> listCreep;
    // Boss only.
    int m_Assist = 0;
    int m_MaxAssist = 0;
};
