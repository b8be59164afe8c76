// Arena, relic, token and island tables: the parse operations of their load steps. Stand-ins that accept the
// content until the parsers land.
#include "content/DbManager.h"

bool DbManager::LoadArenaRewardConfig(const std::string&) { return true; }
bool DbManager::LoadAllStarsPointPerHour(const std::string&) { return true; }
bool DbManager::LoadAllStarsSeasonRewards(const std::string&) { return true; }
bool DbManager::LoadAllStarsKnockOutRewards(const std::string&) { return true; }
bool DbManager::LoadCelestialUpgradeConfig(const std::string&) { return true; }
bool DbManager::LoadDbMfRelic(const std::string&) { return true; }
bool DbManager::LoadDbEarnPelkCampaign(const std::string&) { return true; }
bool DbManager::LoadDbRankData(const std::string&) { return true; }
