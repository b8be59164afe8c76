/*
 * Sets a shard's identity, describes it for logs and clones it; the hero key follows from the item
 * key.
 */
#include "state/items/ItemShard.h"

void ItemShard::SetShardKeyAndType(int itemKey, int type) {
    m_ItemKey = itemKey;
    m_ShardType = type;
    // Key 9999 becomes the hero key, while 10000 gives -1; other types leave m_HeroKey untouched.
    if (type == TYPE_SHARD_HERO) m_HeroKey = itemKey < HERO_SHARD_RANDOM_ID_START ? itemKey : -1;
}

std::string ItemShard::ToString() const {
    if (m_ShardType == TYPE_SHARD_HERO) {
        return "Item hero shard: " + std::to_string(m_ItemKey) + "- heroKey: " + std::to_string(m_HeroKey) +
               " - number:" + std::to_string(m_Number);
    }
    return "Item artifact shard: " + std::to_string(m_ItemKey) + " - number:" + std::to_string(m_Number);
}

std::shared_ptr<ItemModel> ItemShard::Clone() const { return std::make_shared<ItemShard>(*this); }
