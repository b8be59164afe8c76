#pragma once
// Sorts, filters, counts and key look-ups over lists of item models, so every list of equipment,
// gems, artifacts, shards and consumables is ordered and searched the same way.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroClass.h"

class CollectionItemHelper {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // In place; equal items keep no particular order.
    static void SortListEquipment(List<ItemEquipment>& lstEquipment);  // quality, star, type; descending
    static void SortListGem(List<ItemGem>& lstGem);                    // quality descending
    static void SortListArtifact(List<ItemArtifact>& lstArtifact);     // type, star; descending
    // Shard type, then (both heroes known) hero star and faction, or (a shard without a hero) item key.
    static void SortListShard(List<ItemShard>& lstShard);

    // The first entry of the key: the stored object, or its clone; null when none.
    template <class T>
    static std::shared_ptr<T> GetItemByKey(const List<T>& lstModel, int itemKey, bool cloneCopy) {
        for (const auto& item : lstModel) {
            if (item && item->m_ItemKey == itemKey) return cloneCopy ? CloneOf(*item) : item;
        }
        return nullptr;
    }
    static std::shared_ptr<ItemConsumable> GetConsumableModelByKey(const List<ItemConsumable>& lstModel,
                                                                   int itemKey, bool cloneCopy);
    // Whatever the shard type.
    static std::shared_ptr<ItemShard> GetShardModelByKey(const List<ItemShard>& lstModel, int itemKey,
                                                         bool cloneCopy);
    // Whatever the star.
    static std::shared_ptr<ItemArtifact> GetArtifactModelByKey(const List<ItemArtifact>& lstArtifact,
                                                               int itemKey, bool cloneCopy);
    static std::shared_ptr<ItemEquipment> GetEquipmentModelByKey(const List<ItemEquipment>& lstModel,
                                                                 int itemKey, bool cloneCopy);
    // The last gem of the key; a new default gem when none (never null).
    static std::shared_ptr<ItemGem> GetGemModelByKey(const List<ItemGem>& lstModel, int64_t id,
                                                     bool cloneCopy);
    // The last shard of the key; a new default shard when none (never null).
    static std::shared_ptr<ItemShard> FilterItemShardHeroByKey(const List<ItemShard>& lstItemShard,
                                                               int itemKey);

    // Unused pieces of the first entry of the key (32-bit arithmetic); 0 when none.
    static int CountItemEquipment(const List<ItemEquipment>& lstModel, int itemKeyCount);
    static int CountItemGem(const List<ItemGem>& lstModel, int itemKeyCount);

    // New lists in the given order.
    static List<ItemEquipment> FilterEquipmentByType(const List<ItemEquipment>& lstModel, EquipmentType type,
                                                     bool cloneCopy);
    // Artifacts with at least one unused.
    static List<ItemArtifact> FilteZeroArtifact(const List<ItemArtifact>& lstModel, bool cloneCopy);
    static List<ItemShard> FilterItemShardByStar(const List<ItemShard>& lstItemShard, int star);
    // The 4- and 5-star hero heads (20000-20006, 30000-30006).
    static List<ItemShard> FilterListItemShardHero4and5Star(const List<ItemShard>& lstItemShard);
    static List<ItemGem> FilterByGemClass(const List<ItemGem>& lstGem, HeroClass gemClass);
    static List<ItemGem> FilterByGemQuality(const List<ItemGem>& lstGem, EquipmentQuality gemQuality);
    static List<ItemGem> FilterByGemType(const List<ItemGem>& lstGem, int gemType);
};
