/*
 * Takes the faction from the linked hero; without one, m_Faction stays unchanged.
 */
#include "state/MonsterModel.h"

#include "content/DbManager.h"
#include "state/HeroModel.h"

void MonsterModel::SetFaction() {
    if (auto hero = DbManager::GetInstance().GetHeroModelCopy(m_HeroLink)) m_Faction = hero->m_Faction;
}
