#pragma once
// The home island's state, one per session (GameContext::m_CelestialIsland). First form: the counter
// the reward cost checks read and the raid zone's islands; the island screens add the rest.
#include <vector>

#include "campaign/IslandModel.h"
#include "frame/timers/TimeStruct.h"

class CelestialModel {
public:
    int m_TowerLevel = 0;
    int m_NumberDaffodil = 0;
    // Seconds to the next regenerated daffodil.
    TimeStruct m_TimeCountdown;
    // The enemy islands of the raid zone (417).
    std::vector<IslandModel> m_ListIslandModel;
};
