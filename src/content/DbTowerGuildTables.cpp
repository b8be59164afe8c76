// Tower and guild tables: the parse operations of their load steps. Stand-ins that accept the content until
// the parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbTowerLevel(const std::string&) { return true; }
bool DbManager::LoadDbTower2Level(const std::string&) { return true; }
bool DbManager::LoadGuildBossStage2(const std::string&) { return true; }
bool DbManager::LoadDbGuildSkill(const std::string&) { return true; }
bool DbManager::LoadDbGuildSkillIcon(const std::string&) { return true; }
