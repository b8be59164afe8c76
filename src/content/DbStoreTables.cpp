// Store and VIP tables: the parse operations of their load steps. Stand-ins that accept the content until the
// parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbVipBenefit(const std::string&) { return true; }
bool DbManager::LoadConfigIAPItem(const std::string&) { return true; }
bool DbManager::LoadActiveProducts(const std::string&) { return true; }
