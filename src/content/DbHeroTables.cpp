// Hero tables: the parse operations of their load steps. Stand-ins that accept the content until the
// parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbHeroesBin(const engine::Bytes&) { return true; }
bool DbManager::LoadDbUpgradeHeroData(const std::string&) { return true; }
bool DbManager::LoadDbHeroStarLink(const std::string&) { return true; }
bool DbManager::LoadDbHeroStone(const std::string&) { return true; }
bool DbManager::LoadDbCharacterName(const std::string&) { return true; }
bool DbManager::LoadDbHeroMaxLevelData(const std::string&) { return true; }
bool DbManager::LoadDbBreedCost(const std::string&) { return true; }
