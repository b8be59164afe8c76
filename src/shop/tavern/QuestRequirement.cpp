/*
 * Decides whether a hero may fill a slot by comparing the one field that the requirement kind
 * selects; an unknown kind refuses the hero.
 */
#include "shop/tavern/QuestRequirement.h"

#include "state/models/HeroModel.h"

bool QuestRequirement::IsHeroModelSatisfied(const HeroModel& hm) const {
    switch (m_RequirementType) {
        case REQUIREMENT_STAR:
            return hm.m_Star >= m_Star;
        case REQUIREMENT_FACTION:
            return hm.m_Faction == m_Faction;
        case REQUIREMENT_CLASS:
            return hm.m_Class == m_HeroClass;
        case REQUIREMENT_NONE:
            return true;
        default:
            return false;
    }
}
