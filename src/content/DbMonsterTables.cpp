// Monster and campaign tables: the parse operations of their load steps. Stand-ins that accept the content
// until the parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbMonsterBin(const engine::Bytes&) { return true; }
bool DbManager::LoadDbCampaignLevelInfoBin(const engine::Bytes&) { return true; }
