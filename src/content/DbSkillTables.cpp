// Skill and gene tables: the parse operations of their load steps. Stand-ins that accept the content until
// the parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbBodyPartSkill(const std::string&) { return true; }
bool DbManager::LoadDbHeroSkill(const std::string&) { return true; }
bool DbManager::LoadDbHeroESkill(const std::string&) { return true; }
bool DbManager::LoadDbGen(const std::string&) { return true; }
bool DbManager::LoadDbCatShirt(const std::string&) { return true; }
