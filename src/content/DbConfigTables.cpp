// Configuration and text tables: the parse operations of their load steps. Stand-ins that accept the content
// until the parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbNotification(const std::string&) { return true; }
bool DbManager::LoadDbPlayerExp(const std::string&) { return true; }
bool DbManager::LoadHelpUser(const std::string&) { return true; }
bool DbManager::LoadFAQ(const std::string&) { return true; }
bool DbManager::LoadSuggest(const std::string&) { return true; }
bool DbManager::LoadCfgSpecialEvent(const std::string&) { return true; }
bool DbManager::LoadDbHomeQuest(const std::string&, const std::string&) { return true; }
bool DbManager::LoadDbLuaPlaceholder(const std::string& json) {
    m_ListLuaPlaceHolderInfo = ParseLuaPlaceholders(json);
    return true;
}
bool DbManager::LoadDbConfigFunction(const std::string&) { return true; }
