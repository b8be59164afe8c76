// Pet tables: the parse operations of their load steps. Stand-ins that accept the content until the
// parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbUpgradePetLevelData(const std::string&) { return true; }
bool DbManager::LoadDbUpgradePetPassiveData(const std::string&) { return true; }
bool DbManager::LoadDbUpgradePetRuinData(const std::string&) { return true; }
bool DbManager::LoadDbPetRuinScale(const std::string&) { return true; }
bool DbManager::LoadDbPet(const std::string&) { return true; }
