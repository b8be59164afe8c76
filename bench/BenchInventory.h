/*
 * Appends one item of each kind per loop pass to the lists of the shared PlayerInventory. The
 * fields come from the index alone, so the same n gives the same items on every run. Nothing is
 * cleared first, so a second call on a filled inventory adds the same keys again.
 */
#pragma once
// A large inventory for the benchmarks: n items of each kind (equipment, consumables, shards,
// artifacts and gems), keyed 0..n-1 with spread counts, qualities, stars, sets and classes.
#include <memory>

#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace benchinventory {

inline void FillItems(int n) {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<ItemEquipment>();
        e->m_ItemKey = i;
        e->m_Number = 1 + i % 3;
        e->m_Quality = static_cast<EquipmentQuality>(1 + i % 6);
        e->m_Star = 1 + i % 5;
        inventory.m_LstItemEquipment.push_back(e);
        auto c = std::make_shared<ItemConsumable>();
        c->m_ItemKey = i;
        // Every seventh consumable, from key 0 on, has a count of 0, as has every fortieth shard
        // below.
        c->m_Number = i % 7;
        inventory.m_LstItemConsumable.push_back(c);
        auto s = std::make_shared<ItemShard>();
        s->m_ItemKey = i;
        s->m_Number = i % 40;
        s->m_ShardType = 2 + i % 3;
        inventory.m_LstItemShard.push_back(s);
        auto a = std::make_shared<ItemArtifact>();
        a->m_ItemKey = i;
        a->m_Number = 1;
        a->m_Type = static_cast<ArtifactType>(1 + i % 7);
        inventory.m_LstItemArtifact.push_back(a);
        auto g = std::make_shared<ItemGem>();
        g->m_ItemKey = i;
        g->m_GemId = i;
        g->m_Number = 1;
        g->m_NftId = i % 10 == 0 ? i : -1;
        g->m_SetType = 1 + i % 15;
        // Class and quality share a modulus, so their numbers are always equal: gem 7 gets set 8,
        // class 3 and quality 3.
        g->m_Class = static_cast<HeroClass>(1 + i % 5);
        g->m_Quality = static_cast<EquipmentQuality>(1 + i % 5);
        inventory.m_LstItemGem.push_back(g);
    }
}

}  // namespace benchinventory
