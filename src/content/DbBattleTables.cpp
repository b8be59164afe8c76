// Battle tables: the parse operations of their load steps. Stand-ins that accept the content until the
// parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbBuff(const std::string&) { return true; }
bool DbManager::LoadDbDeBuff(const std::string&) { return true; }
bool DbManager::LoadDbAura(const std::string&) { return true; }
bool DbManager::LoadDbBattleHeroes(const std::string&) { return true; }
bool DbManager::LoadDbGenHandSkill(const std::string&) { return true; }
bool DbManager::LoadDbBattlePets(const std::string&) { return true; }
bool DbManager::LoadDbHeroBattleEffects(const std::string&, const std::string&) { return true; }
bool DbManager::LoadDbSkillMessage(const std::string&) { return true; }
bool DbManager::LoadDbBackgroundBattleMode(const std::string&) { return true; }
