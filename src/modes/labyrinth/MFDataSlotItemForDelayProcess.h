#pragma once
// An effect to play once the floor shows again (kept in StaticData across the battle scene).
#include <cstdint>
#include <memory>
#include <vector>

#include "modes/labyrinth/MFHeroInfo.h"
#include "modes/labyrinth/MFMapData.h"

class MFDataSlotItemForDelayProcess {
public:
    static constexpr int DATA_HERO_SUPPORT = 1;
    static constexpr int DATA_REVINE_RANDOM = 2;
    static constexpr int DATA_HEALING = 3;
    static constexpr int DATA_CHOOSING_RELIC = 4;

    int m_SLotDataType = DATA_HERO_SUPPORT;
    std::vector<int64_t> m_ListLongData;
    std::shared_ptr<MFHeroInfo> m_MfHeroSupport;
    std::shared_ptr<MFMapData> m_MapDataOld;
};
