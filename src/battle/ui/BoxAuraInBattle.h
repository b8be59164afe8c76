#pragma once
// A team's line-up aura on the battle screen: the six slot factions (UNKNOWN 999 for an empty slot)
// and the count the aura information popup reads.
#include <vector>

#include "engine/Behaviour.h"

class BoxAuraInBattle : public engine::Behaviour {
public:
    void SetData(std::vector<int> factions, int count);

    const std::vector<int>& factions() const { return m_Factions; }
    int count() const { return m_Count; }
    // SetData has been called since the box was made.
    bool HasData() const { return m_HasData; }

private:
    std::vector<int> m_Factions;
    int m_Count = 0;
    bool m_HasData = false;
};
