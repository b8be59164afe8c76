#pragma once
// The static tables and their look-ups. The tables here are the ones the models read; their loaders
// (and the other tables) come with the content loading. Look-ups whose names end in Copy return
// clones the caller may change; the others return the stored template, which callers must not change.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "content/DbRows.h"

class FAQModel;
class FusingHeroSet;
class HelpModel;
class HeroModel;
class HeroStarLink;
class ItemArtifact;
class ItemAvatar;
class ItemAvatarFrame;
class ItemConsumable;
class ItemEquipment;
class ItemShard;
class LuaPlaceholderInfo;
class MonsterModel;

class DbManager {
public:
    // The single store, made empty on first use.
    static DbManager& GetInstance();
    // Drops the store; the next GetInstance makes an empty one (engine shutdown runs it).
    static void ResetInstance();

    DbManager();
    ~DbManager();
    DbManager(const DbManager&) = delete;
    DbManager& operator=(const DbManager&) = delete;

    // Tables, in file order.
    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModel;
    std::vector<std::shared_ptr<ItemConsumable>> m_ListItemConsumable;
    std::vector<std::shared_ptr<ItemEquipment>> m_ListItemEquipment;
    std::vector<std::shared_ptr<ItemArtifact>> m_ListItemArtifact;
    std::vector<std::shared_ptr<ItemShard>> m_ListItemShard;
    std::vector<std::shared_ptr<HeroStarLink>> m_ListHeroStarLink;
    std::vector<std::shared_ptr<HeroMaxLevel>> m_ListHeroMaxLevel;
    std::vector<std::shared_ptr<DbEquipmentSet>> m_ListEquipmentSet;
    std::vector<std::shared_ptr<ItemAvatar>> m_ListItemSpecialAvatar;
    // Null = the table does not exist.
    std::shared_ptr<std::vector<std::shared_ptr<ItemAvatarFrame>>> m_ListAvatarFrame;
    std::vector<DbGene> lstGenEar;
    std::vector<DbGene> lstGenHat;
    std::vector<DbGene> lstGenMouth;
    std::vector<DbGene> lstGenTail;
    std::vector<DbGene> lstGenEye;
    std::vector<DbGene> lstGenWeapon;
    // The settings window's FAQ and help topics, in table order.
    std::vector<std::shared_ptr<FAQModel>> listFAQ;
    std::vector<std::shared_ptr<HelpModel>> listHelpUser;

    // The template itself; null for an unknown key; key 0 gives a new default hero.
    std::shared_ptr<HeroModel> GetHeroModel(int heroKey) const;
    // A clone of the template; null for an unknown key; key 0 gives a new default hero.
    std::shared_ptr<HeroModel> GetHeroModelCopy(int heroKey) const;

    // The template itself, or null.
    std::shared_ptr<ItemConsumable> GetItemConsumable(int itemKey) const;
    // A clone of the first template of the key with m_Number -1; null when none.
    std::shared_ptr<ItemConsumable> GetItemConsumableCopy(int itemKey) const;
    std::shared_ptr<ItemEquipment> GetItemEquipmentCopy(int itemKey) const;
    std::shared_ptr<ItemArtifact> GetItemArtifactCopy(int itemKey) const;
    // Hero shards (type 2, key up to 9999) are built from the static hero; other shards are a clone of
    // the first template of the key (with its own shard type), null when none.
    std::shared_ptr<ItemShard> GetItemShardCopy(int itemKey, int shardType) const;

    // The 5-star key the star-link table pairs with a 4-star key; -1 when none.
    int GetKeyHero5StarFromHero4Star(int keyHero4Star) const;
    // The fusion recipe of a 5- or 6-star hero; null for other stars, a missing link or an unknown key.
    std::shared_ptr<FusingHeroSet> GetFusingHeroSet(int heroKeyFusing) const;

    // Copies of the max-level rows, in table order.
    std::vector<std::shared_ptr<HeroMaxLevel>> GetListHeroMaxLevel() const;
    // The last row of that star (tier); null when none.
    std::shared_ptr<HeroMaxLevel> GetMaxLevelByStar(int star) const;
    std::shared_ptr<HeroMaxLevel> GetMaxLevelByTier(int tier) const;

    // The first set whose keys hold the equipment key; null when none.
    std::shared_ptr<DbEquipmentSet> GetEquipmentSet(int equipmentKey) const;

    // A copy of the frame of that key, else of the table's first frame; null without a table (or an
    // empty one).
    std::shared_ptr<ItemAvatarFrame> GetAvatarFrameCopy(int avataFrameId) const;

    // ---- Monsters (used by the other client records: boss line-ups)
    std::vector<std::shared_ptr<MonsterModel>> m_ListMonsterModel;
    // A clone of the monster of that id; null when unknown.
    std::shared_ptr<MonsterModel> GetMonsterModelCopy(int monsterId) const;

    // ---- Lua placeholders (DbManagerLua.cpp): the rows of "db_lua_placeholder".
    std::vector<std::shared_ptr<LuaPlaceholderInfo>> m_ListLuaPlaceholder;
    // The row with that id, or null.
    std::shared_ptr<LuaPlaceholderInfo> GetLuaPlaceholder(int placeId) const;
    // The rows of the table's JSON text (an array of objects); anything else gives none.
    static std::vector<std::shared_ptr<LuaPlaceholderInfo>> ParseLuaPlaceholders(const std::string& json);
};
