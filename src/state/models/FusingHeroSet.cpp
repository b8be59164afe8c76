/*
 * Logs a heading and then the material slots in recipe order; a slot built for a faction shows key
 * -1, one built for a hero key shows faction UNKNOWN.
 */
#include "state/models/FusingHeroSet.h"

#include "engine/Debug.h"

void FusingHeroSet::PrintDebug() const {
    engine::Debug::Log("-------- FUSING REQUIREMENT:");
    for (const auto& slot : m_LstFusingSlotData) {
        engine::Debug::Log("------- HerokKey: " + std::to_string(slot.m_HeroKey) +
                           " star:" + std::to_string(slot.m_HeroStar) +
                           " faction: " + HeroFactionName(slot.m_HeroFaction) +
                           " number: " + std::to_string(slot.m_NumberRequire));
    }
}
