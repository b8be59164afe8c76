#pragma once
// The player's belongings: heroes, pets, equipment, consumables, shards, artifacts and gems. Entries
// are the live model objects (callers get the stored object, not a copy). Currency counters live in
// GameContext; the consumable counts read them from there. One entry per key (or key pair) holds for
// entries added here; counts have no lower bound and an entry is never dropped for reaching zero.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/items/ItemModel.h"

namespace pbdson {
class PbHero;
}

class BonusModel;
class HeroModel;
class ItemArtifact;
class ItemConsumable;
class ItemEquipment;
class ItemGem;
class ItemShard;
class PetModel;

class PlayerInventory {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    static constexpr int ITEM_KEY_BASIC_SUMMON_SCROLL = 14;
    static constexpr int ITEM_KEY_HEROIC_SUMMON_SCROLL = 15;
    static constexpr int ITEM_KEY_PROPHET_ORB = 16;

    // The single instance, made with seven empty lists on first use.
    static PlayerInventory& GetInstance();
    // Drops the instance (engine shutdown runs it).
    static void ResetInstance();

    List<HeroModel> m_LstHeroModel;
    // The pet setter replaces this list object; the other lists stay the same objects for the run.
    std::shared_ptr<List<PetModel>> m_LstPetModel = std::make_shared<List<PetModel>>();
    List<ItemEquipment> m_LstItemEquipment;
    List<ItemConsumable> m_LstItemConsumable;
    List<ItemShard> m_LstItemShard;
    List<ItemArtifact> m_LstItemArtifact;
    List<ItemGem> m_LstItemGem;

    void ClearInventory();
    void ClearListHero();
    // The bulk setters store the given entries as they are.
    void SetHeroModels(const List<HeroModel>& lstHm);
    void SetItemEquipmentModels(const List<ItemEquipment>& lstItem);
    void SetItemConsumableModels(const List<ItemConsumable>& lstItem);
    void SetItemShardModels(const List<ItemShard>& lstItem);
    void SetItemArtifactModels(const List<ItemArtifact>& lstItem);
    void SetItemGemModels(const List<ItemGem>& lstItem);
    void SetPetModels(std::shared_ptr<List<PetModel>> lstPet);

    // Heroes.
    List<HeroModel>& GetListHeroModel(bool sort);
    std::shared_ptr<HeroModel> GetHeroModelById(int64_t heroId) const;
    void AddHeroModel(std::shared_ptr<HeroModel> hm);
    std::vector<int64_t> GetListIdOfAllHeroes() const;
    List<HeroModel> GetListHeroModelById(const std::vector<int64_t>& lstHeroId) const;
    // NFT heroes first, the stronger first within each group; ties keep inventory order.
    List<HeroModel> GetListHeroHomeSort() const;
    void UpdateLockStatusCrystalCrown(const std::vector<int64_t>& lstHeroIdCrystal);
    void UpdateLockStatusTrialOfChampion(const std::vector<int64_t>& lstHeroIdLocked);
    void UpdateLockStatusAllStarsLeague(const std::vector<int64_t>& lstHeroIdLocked);
    void UpdateHeroData(const pbdson::PbHero& pbHero);
    void UpdateHeroLevel(int64_t heroId, int level, int tier);
    // The last entry of the id.
    void RemoveHeroModel(int64_t heroId);
    void RemoveHeroModels(const std::vector<int64_t>& lstHeroId);
    int CountTotalHero() const { return static_cast<int>(m_LstHeroModel.size()); }
    void DebugESKill() const;

    // Pets.
    std::shared_ptr<PetModel> GetPetModel(int petId) const;
    void UpdatePetTier(int petId, int petTier);
    void UpdatePetLevel(int petId, int petLevel);
    // 1 when the pet is not owned.
    int GetPetTier(int petId) const;

    // Consumables. Gem, gold, the Pelk token and the two in-game tokens are read from GameContext.
    int64_t CountItemConsumable(int itemKey) const;
    int64_t GetNumberItemConsumable(int itemConsumekey) const { return CountItemConsumable(itemConsumekey); }
    std::shared_ptr<ItemConsumable> GetItemConsumable(int itemKey) const;
    void SetItemConsumable(int itemKey, int64_t numberCurrent);
    void SetNumberItemConsumable(int itemKey, int64_t number);
    void AddItemConsumable(int itemKey, int64_t numberAdd);
    void RemoveItemConsumable(int itemKey, int numberRemove);

    // Equipment.
    std::shared_ptr<ItemEquipment> GetItemEquipment(int equipmentKey) const;
    int64_t CountItemEquipment(int itemEquipmentKey) const;
    int64_t CountUnusedItemEquipmentByType(EquipmentType equipmentType) const;
    void AddItemEquipment(int equipmentKey, int numberAdd);
    void RemoveItemEquipment(int equipmentKey, int numberRemove);
    void ReturnItemEquipment(int equipmentKey, int numberReturn);

    // Shards.
    List<ItemShard>& GetListItemShard(bool sort);
    // The last shard of the key and type.
    std::shared_ptr<ItemShard> GetShard(int shardKey, int shardType) const;
    // The first shard of the key, whatever its type.
    std::shared_ptr<ItemShard> GetItemShard(int itemShardKey) const;
    // True when an artifact or gem shard has enough to merge; hero shards are skipped.
    bool HasShardToMerge() const;
    void AddItemShard(int shardKey, int shardType, int numberAdd);
    void RemoveItemShard(int shardKey, int shardType, int numberRemove);
    void RemoveItemShard(const std::vector<int64_t>& lstItemId);
    void RemoveNumItemShard(int itemKey, int number);

    // Artifacts.
    void AddItemArtifact(int artifactKey, int star, int numberAdd);
    void RemoveItemArtifact(int artifactkey, int star, int numberRemove);
    void ReturnArtifact(int artKey, int artStar, int numberReturn);

    // Gems: one entry per gem, keyed by the gem's own id.
    // The last gem of the id; a new default gem (key -1, number -1) when none: never null.
    std::shared_ptr<ItemGem> GetItemGem(int64_t gemId) const;
    int64_t CountItemGem(int itemGemId) const;
    int64_t CountUnusedItemGemByType(int setGemType) const;
    List<ItemGem> GetListItemGemUnused(const List<ItemGem>& lstItem) const;
    void AddItemGem(std::shared_ptr<ItemGem> gem, int numberAdd);
    // Appends a gem not yet listed; an owned one is left as it is.
    void AddItemGem(std::shared_ptr<ItemGem> gem);
    void RemoveItemGem(int gemId, int numberRemove);
    void ReturnItemGem(std::shared_ptr<ItemGem> gem, int numberReturn);

    // Recounts from scratch what the heroes wear.
    void UpdateNumberItemUsed();
    // Applies a granted reward whose counters the decoding has already set.
    void UpdateFromBonusModel(const BonusModel& bm);
};
