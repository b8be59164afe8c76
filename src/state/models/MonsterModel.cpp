/*
 * Gives a monster the faction of the static hero behind m_HeroLink.
 */
#include "state/models/MonsterModel.h"

#include "content/DbManager.h"
#include "state/models/HeroModel.h"

void MonsterModel::SetFaction() {
    if (auto hero = DbManager::GetInstance().GetHeroModelCopy(m_HeroLink)) m_Faction = hero->m_Faction;
}
