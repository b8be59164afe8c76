#pragma once
// What a hero material input asks for: a hero key, or any hero of a faction, class and star.
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

class HeroMaterialRequirement {
public:
    static constexpr int kAny = 999;

    int m_HeroKey = -1;  // below 1: no particular hero
    HeroFaction m_HeroFaction = static_cast<HeroFaction>(kAny);
    HeroClass m_HeroClazz = static_cast<HeroClass>(kAny);
    int m_HeroStar = 0;  // below 1: any star
    int m_Number = 1;
};
