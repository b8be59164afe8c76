#pragma once
// What one hero slot of a tavern quest asks of the hero sent: a minimum star count, a faction, a class
// or nothing; on a started quest it also names the hero on the slot.
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

class HeroModel;

class QuestRequirement {
public:
    static constexpr int REQUIREMENT_STAR = 1;
    static constexpr int REQUIREMENT_FACTION = 2;
    static constexpr int REQUIREMENT_CLASS = 3;
    static constexpr int REQUIREMENT_NONE = 4;

    // Any hero.
    QuestRequirement() : m_RequirementType(REQUIREMENT_NONE) {}
    explicit QuestRequirement(int star) : m_Star(star), m_RequirementType(REQUIREMENT_STAR) {}
    explicit QuestRequirement(HeroFaction faction)
        : m_Faction(faction), m_RequirementType(REQUIREMENT_FACTION) {}
    explicit QuestRequirement(HeroClass heroClass)
        : m_HeroClass(heroClass), m_RequirementType(REQUIREMENT_CLASS) {}

    // Kind 1: at least m_Star stars; 2: the faction; 3: the class; 4: any hero; another kind: none.
    bool IsHeroModelSatisfied(const HeroModel& hm) const;

    int m_Star = 1;
    HeroClass m_HeroClass = HeroClass::ASSASSIN;
    HeroFaction m_Faction = HeroFaction::ABYSS;
    int m_HeroKey = -1;
    int m_HeroId = -1;
    int m_RequirementType = REQUIREMENT_STAR;
};
