// Item tables: the parse operations of their load steps. Stand-ins that accept the content until the
// parsers land.
#include "content/DbManager.h"

bool DbManager::LoadDbItemEquipment(const std::string&) { return true; }
bool DbManager::LoadDbItemConsumable(const std::string&) { return true; }
bool DbManager::LoadDbItemShard(const std::string&) { return true; }
bool DbManager::LoadDbItemArtifact(const std::string&) { return true; }
bool DbManager::LoadDbArtifactUpdateData(const std::string&) { return true; }
bool DbManager::LoadDbEquipmentSet(const std::string&) { return true; }
bool DbManager::LoadDbItemAvatarSpecial(const std::string&) { return true; }
bool DbManager::LoadDbItemAvatar(const std::string&) { return true; }
bool DbManager::LoadDbAvatarFrame(const std::string&) { return true; }
bool DbManager::LoadDbSetGem(const std::string&) { return true; }
