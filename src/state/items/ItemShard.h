#pragma once
// Shards of a hero, an artifact or a gem, merged into the whole when enough are owned.
#include <cstdint>
#include <memory>
#include <string>

#include "state/items/ItemModel.h"
#include "state/models/HeroFaction.h"

class BonusModel;

class ItemShard : public ItemModel {
public:
    static constexpr int TYPE_SHARD_HERO = 2;
    static constexpr int TYPE_SHARD_ARTIFACT = 3;
    static constexpr int TYPE_SHARD_GEM = 4;
    static constexpr int KEY_HERO_HEAD_3_STAR = 10000;
    static constexpr int KEY_HERO_HEAD_4_STAR = 20000;
    static constexpr int KEY_HERO_HEAD_5_STAR = 30000;
    // Hero-shard keys from here up are random shards of a star, not of one hero.
    static constexpr int HERO_SHARD_RANDOM_ID_START = 10000;

    int64_t m_Number = -1;
    int m_Star = 3;  // star of what the shards make
    int m_RequireToMerge = 10;
    std::string m_ShortDesc;
    std::shared_ptr<BonusModel> m_BonusPreview;  // what merging gives; null = none
    int m_ShardType = TYPE_SHARD_HERO;
    // The shard's own selection marker beside the base one; shard selection screens use this one.
    int m_ExtraTag = -1;
    HeroFaction m_Faction = HeroFaction::UNKNOWN;
    int m_HeroKey = -1;  // hero shard: the hero, -1 for a random one

    bool HasPreview() const { return m_BonusPreview != nullptr; }
    bool IsSame(int itemKey, int shardType) const { return m_ItemKey == itemKey && m_ShardType == shardType; }
    bool IsSame(const ItemShard& shard2) const { return IsSame(shard2.m_ItemKey, shard2.m_ShardType); }
    // Sets key and type; a hero shard also gets its hero key (-1 for random-shard keys).
    void SetShardKeyAndType(int itemKey, int type);

    std::string ToString() const override;
    std::shared_ptr<ItemModel> Clone() const override;
    int64_t GetNumber() const override { return m_Number; }
    std::string GetFullDesc() const override { return m_ItemDesc; }
};
