#pragma once
// The recipe for fusing one hero: its material slots in order.
#include <cstdint>
#include <vector>

#include "state/models/FusingHeroSlotData.h"

class FusingHeroSet {
public:
    explicit FusingHeroSet(int heroKeyFusing) : m_HeroKeyFusing(heroKeyFusing) {}

    int64_t m_HeroKeyFusing = -1;
    std::vector<FusingHeroSlotData> m_LstFusingSlotData;

    // Writes the recipe to the debug log, one line per slot.
    void PrintDebug() const;
};
