/*
 * Holds the player's heroes, pets and items in lists of shared pointers and edits their counts in
 * place. Adding looks for an existing entry first and otherwise appends a copy of the static
 * template, or the given object for gems; removing by amount lowers the count and leaves the entry
 * in its list. Some consumable amounts live in GameContext instead, and CountItemConsumable reads
 * them there. Worn counts are derived from the heroes by UpdateNumberItemUsed, so heroes and items
 * must both be loaded before it runs. UpdateFromBonusModel applies a reward through the same
 * setters and adders.
 */
#include "state/items/PlayerInventory.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "formation/PetModel.h"
#include "frame/gates/NotificationManager.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

using engine::Debug;

namespace {

// The slot is built on first use, so it does not depend on the initialization order of other
// files' globals. GetInstance fills it and ResetInstance empties it.
std::unique_ptr<PlayerInventory>& InstanceSlot() {
    static std::unique_ptr<PlayerInventory> instance;
    return instance;
}

// Consumable keys whose amount is a session counter, not an inventory entry.
struct CounterKey {
    int itemKey;
    // A pointer to member: the table fixes which field to read, and the value comes from the live
    // context at each count.
    int64_t GameContext::*counter;
};
// CountItemConsumable looks here before the list, so writing a list entry for one of these keys
// does not change the amount it reports.
constexpr CounterKey kCountedInSession[] = {
    {ItemConsumable::ITEM_KEY_GEM, &GameContext::m_Gem},
    {ItemConsumable::ITEM_KEY_GOLD, &GameContext::m_Gold},
    {ItemConsumable::ITEM_KEY_PELK_TOKEN, &GameContext::m_PelkToken},
    {ItemConsumable::ITEM_KEY_RUVO_INGAME, &GameContext::m_RuvoIngame},
    {ItemConsumable::ITEM_KEY_PELK_INGAME, &GameContext::m_PelkIngame},
};

// The reward's decoding has set these counters already; the inventory keeps no entry of its own.
constexpr int kSessionOnlyRewardKeys[] = {ItemConsumable::ITEM_KEY_GEM, ItemConsumable::ITEM_KEY_GOLD,
                                          ItemConsumable::ITEM_KEY_EXP, ItemConsumable::ITEM_KEY_PELK_TOKEN};

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Returns the stored object itself, so a change made through the result changes the inventory.
// Null entries are skipped, which lets predicates take a plain reference; no match gives null.
template <class T, class Pred>
std::shared_ptr<T> FirstWhere(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
    for (const auto& entry : list) {
        if (entry && pred(*entry)) return entry;
    }
    return nullptr;
}

// Same rules as FirstWhere, but of several matches the one added last wins.
template <class T, class Pred>
std::shared_ptr<T> LastWhere(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it && pred(**it)) return *it;
    }
    return nullptr;
}

// Removes every match, not just the first, and keeps the order of the rest. Null entries stay.
template <class T, class Pred>
void RemoveAllWhere(std::vector<std::shared_ptr<T>>& list, Pred pred) {
    std::erase_if(list, [&](const std::shared_ptr<T>& entry) { return entry && pred(*entry); });
}

// Fits any item type that has m_Number and m_NumberUsed; used around the change in the return
// methods.
template <class T>
void LogReturn(const char* when, const T& item) {
    Debug::Log(std::string("---------- Num item ") + when + " return:" + std::to_string(item.m_Number) +
               " - used: " + std::to_string(item.m_NumberUsed));
}

// Treats the ids as the complete locked set for one flag. After a call with {5, 8}, a call with
// {8} unlocks hero 5 and leaves 8 locked.
void UpdateLockFlag(std::vector<std::shared_ptr<HeroModel>>& heroes, bool HeroModel::*flag,
                    const std::vector<int64_t>& lockedIds) {
    // Clearing comes first; otherwise heroes that dropped out of the set would stay locked.
    for (const auto& hero : heroes) {
        if (hero) (*hero).*flag = false;
    }
    for (const auto& hero : heroes) {
        if (hero && Contains(lockedIds, hero->m_HeroId)) (*hero).*flag = true;
    }
}

}  // namespace

PlayerInventory& PlayerInventory::GetInstance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        // The static initializer runs once per process, so an inventory rebuilt after
        // ResetInstance does not register the hook a second time.
        static const bool registered = [] {
            engine::RegisterShutdownHook(&PlayerInventory::ResetInstance);
            return true;
        }();
        (void)registered;
        slot = std::make_unique<PlayerInventory>();
    }
    return *slot;
}

// Ends the life of the current object: references taken from GetInstance before this must not be
// used after it. The next GetInstance call builds a fresh one.
void PlayerInventory::ResetInstance() { InstanceSlot().reset(); }

void PlayerInventory::ClearInventory() {
    m_LstHeroModel.clear();
    m_LstItemEquipment.clear();
    m_LstItemConsumable.clear();
    m_LstItemShard.clear();
    m_LstItemArtifact.clear();
    // The pet list is emptied through its pointer, so whoever shares the list given to
    // SetPetModels sees it emptied too.
    m_LstPetModel->clear();
    m_LstItemGem.clear();
}

void PlayerInventory::ClearListHero() { m_LstHeroModel.clear(); }

// The copies guard against a caller passing the inventory's own list.
void PlayerInventory::SetHeroModels(const List<HeroModel>& lstHm) { m_LstHeroModel = List<HeroModel>(lstHm); }

void PlayerInventory::SetItemEquipmentModels(const List<ItemEquipment>& lstItem) {
    m_LstItemEquipment = List<ItemEquipment>(lstItem);
}

void PlayerInventory::SetItemConsumableModels(const List<ItemConsumable>& lstItem) {
    m_LstItemConsumable = List<ItemConsumable>(lstItem);
}

void PlayerInventory::SetItemShardModels(const List<ItemShard>& lstItem) {
    m_LstItemShard = List<ItemShard>(lstItem);
}

void PlayerInventory::SetItemArtifactModels(const List<ItemArtifact>& lstItem) {
    m_LstItemArtifact = List<ItemArtifact>(lstItem);
}

void PlayerInventory::SetItemGemModels(const List<ItemGem>& lstItem) {
    m_LstItemGem = List<ItemGem>(lstItem);
}

// Shares the caller's list rather than copying it, unlike the other setters. Null is replaced by
// an empty list because the pet lookups and ClearInventory dereference the pointer without a
// check.
void PlayerInventory::SetPetModels(std::shared_ptr<List<PetModel>> lstPet) {
    m_LstPetModel = lstPet ? std::move(lstPet) : std::make_shared<List<PetModel>>();
}

// ---- Heroes

PlayerInventory::List<HeroModel>& PlayerInventory::GetListHeroModel(bool sort) {
    // Sorting is applied to the stored list, not to a copy made for this caller.
    if (sort) CollectionHeroHelper::SortListHeroes(m_LstHeroModel);
    return m_LstHeroModel;
}

std::shared_ptr<HeroModel> PlayerInventory::GetHeroModelById(int64_t heroId) const {
    return FirstWhere(m_LstHeroModel, [&](const HeroModel& h) { return h.m_HeroId == heroId; });
}

// Ids are not checked for duplicates. If one is added twice, GetHeroModelById finds the earlier
// entry while RemoveHeroModel drops the later.
void PlayerInventory::AddHeroModel(std::shared_ptr<HeroModel> hm) { m_LstHeroModel.push_back(std::move(hm)); }

std::vector<int64_t> PlayerInventory::GetListIdOfAllHeroes() const {
    std::vector<int64_t> ids;
    for (const auto& hero : m_LstHeroModel) {
        if (hero) ids.push_back(hero->m_HeroId);
    }
    return ids;
}

// The result follows inventory order, not the order of the ids asked for. Ids that are not owned
// are simply missing, so it can be shorter than the request.
PlayerInventory::List<HeroModel> PlayerInventory::GetListHeroModelById(
    const std::vector<int64_t>& lstHeroId) const {
    List<HeroModel> result;
    for (const auto& hero : m_LstHeroModel) {
        if (hero && Contains(lstHeroId, hero->m_HeroId)) result.push_back(hero);
    }
    return result;
}

PlayerInventory::List<HeroModel> PlayerInventory::GetListHeroHomeSort() const {
    List<HeroModel> result;
    for (const auto& hero : m_LstHeroModel) {
        // Nulls are dropped here because both comparators below dereference their arguments.
        // Sorting this separate list leaves the inventory's own order alone.
        if (hero) result.push_back(hero);
    }
    // Two stable passes: the later key wins, the earlier orders within it.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->GetPower() > b->GetPower(); });
    // With an NFT of power 50, a plain hero of 90 and an NFT of 70, the first pass gives 90, 70,
    // 50 and this one 70, 50, 90.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->m_IsHeroNFT && !b->m_IsHeroNFT; });
    return result;
}

// The three lock flags are independent: each of these methods rewrites its own flag on all heroes
// and leaves the other two alone.
void PlayerInventory::UpdateLockStatusCrystalCrown(const std::vector<int64_t>& lstHeroIdCrystal) {
    UpdateLockFlag(m_LstHeroModel, &HeroModel::m_LockedCrystalCrown, lstHeroIdCrystal);
}

void PlayerInventory::UpdateLockStatusTrialOfChampion(const std::vector<int64_t>& lstHeroIdLocked) {
    UpdateLockFlag(m_LstHeroModel, &HeroModel::m_LockedTrialChampion, lstHeroIdLocked);
}

void PlayerInventory::UpdateLockStatusAllStarsLeague(const std::vector<int64_t>& lstHeroIdLocked) {
    UpdateLockFlag(m_LstHeroModel, &HeroModel::m_LockedAllStarsLeague, lstHeroIdLocked);
}

// Refreshes a hero that is already owned; an unknown id is logged and is not added.
void PlayerInventory::UpdateHeroData(const pbdson::PbHero& pbHero) {
    auto hero = CollectionHeroHelper::GetHeroModelById(m_LstHeroModel, pbHero.id(), false);
    if (!hero) {
        Debug::LogError("------ Found no hero to update - hero id " + std::to_string(pbHero.id()));
        return;
    }
    hero->ImportFromPbHero(pbHero);
}

void PlayerInventory::UpdateHeroLevel(int64_t heroId, int level, int tier) {
    auto hero = GetHeroModelById(heroId);
    if (!hero) return;
    hero->m_Level = level;
    hero->SetTier(tier);
}

// Searches from the back and removes at most one entry; an unknown id changes nothing.
void PlayerInventory::RemoveHeroModel(int64_t heroId) {
    for (auto it = m_LstHeroModel.rbegin(); it != m_LstHeroModel.rend(); ++it) {
        if (*it && (*it)->m_HeroId == heroId) {
            // A reverse iterator's base() points one element past the one it refers to, so it is
            // advanced once to erase the right hero. Returning at once matters, since the erase
            // invalidates the iterator.
            m_LstHeroModel.erase(std::next(it).base());
            return;
        }
    }
}

// Unlike RemoveHeroModel, this drops every entry whose id is listed.
void PlayerInventory::RemoveHeroModels(const std::vector<int64_t>& lstHeroId) {
    RemoveAllWhere(m_LstHeroModel, [&](const HeroModel& h) { return Contains(lstHeroId, h.m_HeroId); });
}

void PlayerInventory::DebugESKill() const {
    auto joined = [](const std::vector<int>& list) {
        std::string text;
        // The comma goes before every element but the first, so {3, 7} gives "3,7" and an empty
        // list gives an empty text.
        for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
        return text;
    };
    Debug::Log("-------------------------------");
    Debug::Log("----- DEBUG HERO GOT E SKILL INVENTORY:");
    for (const auto& hero : m_LstHeroModel) {
        if (!hero) continue;
        // The skill list is dereferenced unchecked, so each hero must carry one, even if empty.
        const auto& skills = *hero->m_ListIndexESkillActive;
        if (hero->m_Star > 10) {
            Debug::Log("------- Hero >10 star e skill count: " + std::to_string(skills.size()) + " " +
                       joined(skills));
        }
        // Independent of the star check above: a hero of any star with active skills is logged
        // here, so one above 10 stars can appear twice.
        if (!skills.empty()) Debug::LogError(joined(skills));
    }
}

// ---- Pets

std::shared_ptr<PetModel> PlayerInventory::GetPetModel(int petId) const {
    return FirstWhere(*m_LstPetModel, [&](const PetModel& p) { return p.m_PetId == petId; });
}

void PlayerInventory::UpdatePetTier(int petId, int petTier) {
    if (auto pet = GetPetModel(petId)) pet->m_Tier = petTier;
}

void PlayerInventory::UpdatePetLevel(int petId, int petLevel) {
    if (auto pet = GetPetModel(petId)) pet->m_Level = petLevel;
}

// A pet that is not owned reports tier 1, so this result cannot tell whether the player has the
// pet.
int PlayerInventory::GetPetTier(int petId) const {
    auto pet = GetPetModel(petId);
    return pet ? pet->m_Tier : 1;
}

// ---- Consumables

int64_t PlayerInventory::CountItemConsumable(int itemKey) const {
    for (const auto& entry : kCountedInSession) {
        // A counter key returns here even when the list also holds an entry for it.
        if (entry.itemKey == itemKey) return GameContext::GetIntance().*entry.counter;
    }
    auto item = GetItemConsumable(itemKey);
    return item ? item->m_Number : 0;
}

std::shared_ptr<ItemConsumable> PlayerInventory::GetItemConsumable(int itemKey) const {
    return CollectionItemHelper::GetConsumableModelByKey(m_LstItemConsumable, itemKey, false);
}

// Writes the total rather than adding to it: 5 owned and 8 passed gives 8. A key the static tables
// do not know is ignored without a log, where SetNumberItemConsumable logs an error.
void PlayerInventory::SetItemConsumable(int itemKey, int64_t numberCurrent) {
    if (auto item = GetItemConsumable(itemKey)) {
        item->m_Number = numberCurrent;
    } else if (auto copy = DbManager::GetInstance().GetItemConsumableCopy(itemKey)) {
        copy->m_Number = numberCurrent;
        m_LstItemConsumable.push_back(copy);
    }
}

void PlayerInventory::SetNumberItemConsumable(int itemKey, int64_t number) {
    if (auto item = GetItemConsumable(itemKey)) {
        item->m_Number = number;
    } else if (auto copy = DbManager::GetInstance().GetItemConsumableCopy(itemKey)) {
        // The copy's count is overwritten, so nothing of the template's own number reaches the
        // inventory.
        copy->m_Number = number;
        m_LstItemConsumable.push_back(copy);
    } else {
        Debug::LogError("--- Set invalid item consumable to inventory : " + std::to_string(itemKey));
    }
}

// The amount is relative here: 5 owned and 3 added gives 8, and a key not yet owned starts at the
// added amount.
void PlayerInventory::AddItemConsumable(int itemKey, int64_t numberAdd) {
    if (auto item = GetItemConsumable(itemKey)) {
        item->m_Number += numberAdd;
    } else if (auto copy = DbManager::GetInstance().GetItemConsumableCopy(itemKey)) {
        copy->m_Number = numberAdd;
        m_LstItemConsumable.push_back(copy);
    }
}

// The entry stays in the list when its count reaches 0, so holding an entry does not mean owning
// any. A key without an entry is ignored.
void PlayerInventory::RemoveItemConsumable(int itemKey, int numberRemove) {
    if (auto item = GetItemConsumable(itemKey)) item->m_Number -= numberRemove;
}

// ---- Equipment

std::shared_ptr<ItemEquipment> PlayerInventory::GetItemEquipment(int equipmentKey) const {
    return CollectionItemHelper::GetEquipmentModelByKey(m_LstItemEquipment, equipmentKey, false);
}

// Counts only the pieces not worn, so a result of 0 can also mean that every owned piece is in
// use.
int64_t PlayerInventory::CountItemEquipment(int itemEquipmentKey) const {
    auto item = GetItemEquipment(itemEquipmentKey);
    return item ? item->GetNumberUnused() : 0;
}

// Adds up the free pieces over all entries of the type, whatever their keys.
int64_t PlayerInventory::CountUnusedItemEquipmentByType(EquipmentType equipmentType) const {
    int64_t total = 0;
    for (const auto& item : m_LstItemEquipment) {
        if (item && item->m_Type == equipmentType) total += item->GetNumberUnused();
    }
    return total;
}

void PlayerInventory::AddItemEquipment(int equipmentKey, int numberAdd) {
    if (auto item = GetItemEquipment(equipmentKey)) {
        item->m_Number += numberAdd;
    } else if (auto copy = DbManager::GetInstance().GetItemEquipmentCopy(equipmentKey)) {
        copy->m_Number = numberAdd;
        // New pieces start unworn; the worn count is raised by UpdateNumberItemUsed once heroes
        // carry the key.
        copy->m_NumberUsed = 0;
        m_LstItemEquipment.push_back(copy);
    } else {
        Debug::LogError("--- Add invalid item equipment to inventory : " + std::to_string(equipmentKey));
    }
}

void PlayerInventory::RemoveItemEquipment(int equipmentKey, int numberRemove) {
    if (auto item = GetItemEquipment(equipmentKey)) item->m_Number -= numberRemove;
}

// Gives worn pieces back to the free stock. The owned total does not move: 5 owned with 2 used and
// 1 returned leaves 5 owned, 1 used.
void PlayerInventory::ReturnItemEquipment(int equipmentKey, int numberReturn) {
    if (auto item = GetItemEquipment(equipmentKey)) {
        LogReturn("before", *item);
        item->m_NumberUsed -= numberReturn;
        LogReturn("after", *item);
    } else if (auto copy = DbManager::GetInstance().GetItemEquipmentCopy(equipmentKey)) {
        // With no entry to lower, the returned pieces become a new, wholly free entry.
        copy->m_Number = numberReturn;
        copy->m_NumberUsed = 0;
        m_LstItemEquipment.push_back(copy);
    }
}

// ---- Shards

PlayerInventory::List<ItemShard>& PlayerInventory::GetListItemShard(bool sort) {
    // As with the heroes, the sort is applied to the stored list, which is also what gets
    // returned.
    if (sort) CollectionItemHelper::SortListShard(m_LstItemShard);
    return m_LstItemShard;
}

std::shared_ptr<ItemShard> PlayerInventory::GetShard(int shardKey, int shardType) const {
    // Key and type together identify a shard, since the same key may occur under two types. The
    // search runs from the back.
    return LastWhere(m_LstItemShard, [&](const ItemShard& s) { return s.IsSame(shardKey, shardType); });
}

// Only the key is passed on, so use GetShard where the type matters.
std::shared_ptr<ItemShard> PlayerInventory::GetItemShard(int itemShardKey) const {
    return CollectionItemHelper::GetShardModelByKey(m_LstItemShard, itemShardKey, false);
}

bool PlayerInventory::HasShardToMerge() const {
    // Only artifact and gem shards merge from the bag; hero shards are skipped, so the answer does
    // not depend on where they stand in the list.
    for (const auto& shard : m_LstItemShard) {
        if (!shard) continue;
        bool mergesInBag = shard->m_ShardType == ItemShard::TYPE_SHARD_ARTIFACT ||
                           shard->m_ShardType == ItemShard::TYPE_SHARD_GEM;
        // Reaching the requirement is enough: with 10 required, 10 shards can merge and 9 cannot.
        if (mergesInBag && shard->m_Number >= shard->m_RequireToMerge) return true;
    }
    return false;
}

void PlayerInventory::AddItemShard(int shardKey, int shardType, int numberAdd) {
    auto shard =
        FirstWhere(m_LstItemShard, [&](const ItemShard& s) { return s.IsSame(shardKey, shardType); });
    if (shard) {
        shard->m_Number += numberAdd;
    } else if ((shard = DbManager::GetInstance().GetItemShardCopy(shardKey, shardType))) {
        // From here shard refers to the new copy, so the logging at the end works for both the
        // raised and the added entry.
        shard->m_Number = numberAdd;
        m_LstItemShard.push_back(shard);
    } else {
        Debug::LogError("--- Add invalid shard to inventory : " + std::to_string(shardKey) + "/" +
                        std::to_string(shardType));
        // Leaves before the success logs, which read shard and would dereference null.
        return;
    }
    Debug::Log("--------- Add item shard success: " + std::to_string(shardType) +
               " key: " + std::to_string(shardKey) + " number add: " + std::to_string(numberAdd));
    Debug::Log("------- Number afater add: " + std::to_string(shard->m_Number));
}

void PlayerInventory::RemoveItemShard(int shardKey, int shardType, int numberRemove) {
    auto shard =
        FirstWhere(m_LstItemShard, [&](const ItemShard& s) { return s.IsSame(shardKey, shardType); });
    if (shard) shard->m_Number -= numberRemove;
}

// Drops whole entries by key, whatever their type or count, unlike the overload that subtracts an
// amount.
void PlayerInventory::RemoveItemShard(const std::vector<int64_t>& lstItemId) {
    RemoveAllWhere(m_LstItemShard,
                   [&](const ItemShard& s) { return Contains(lstItemId, int64_t{s.m_ItemKey}); });
}

// Nothing is subtracted: an entry goes only if its count equals the number exactly. Asked for 5,
// an entry of 5 is dropped and one of 7 stays.
void PlayerInventory::RemoveNumItemShard(int itemKey, int number) {
    RemoveAllWhere(m_LstItemShard,
                   [&](const ItemShard& s) { return s.m_ItemKey == itemKey && s.m_Number == number; });
}

// ---- Artifacts

void PlayerInventory::AddItemArtifact(int artifactKey, int star, int numberAdd) {
    auto item =
        FirstWhere(m_LstItemArtifact, [&](const ItemArtifact& a) { return a.IsSameType(artifactKey, star); });
    if (item) {
        item->m_Number += numberAdd;
    } else if (auto copy = DbManager::GetInstance().GetItemArtifactCopy(artifactKey)) {
        // The template is fetched by key alone, so the star has to be set on the copy; otherwise
        // the next lookup with this star could miss the entry.
        copy->m_Star = star;
        copy->m_Number = numberAdd;
        m_LstItemArtifact.push_back(copy);
    } else {
        Debug::LogError("--- Add invalid artifact to inventory : " + std::to_string(artifactKey) + "/" +
                        std::to_string(star));
    }
}

void PlayerInventory::RemoveItemArtifact(int artifactkey, int star, int numberRemove) {
    auto item =
        FirstWhere(m_LstItemArtifact, [&](const ItemArtifact& a) { return a.IsSameType(artifactkey, star); });
    if (item) item->m_Number -= numberRemove;
}

// Works like ReturnItemEquipment, with the star as part of the identity: only the used count drops
// when the entry exists.
void PlayerInventory::ReturnArtifact(int artKey, int artStar, int numberReturn) {
    auto item =
        FirstWhere(m_LstItemArtifact, [&](const ItemArtifact& a) { return a.IsSameType(artKey, artStar); });
    if (item) {
        LogReturn("before", *item);
        item->m_NumberUsed -= numberReturn;
        LogReturn("after", *item);
    } else if (auto copy = DbManager::GetInstance().GetItemArtifactCopy(artKey)) {
        copy->m_Star = artStar;
        copy->m_Number = numberReturn;
        copy->m_NumberUsed = 0;
        m_LstItemArtifact.push_back(copy);
    }
}

// ---- Gems

std::shared_ptr<ItemGem> PlayerInventory::GetItemGem(int64_t gemId) const {
    return CollectionItemHelper::GetGemModelByKey(m_LstItemGem, gemId, false);
}

// The int id is compared with m_ItemKey, whereas GetItemGem takes the 64-bit id. The result counts
// unworn gems of the first match.
int64_t PlayerInventory::CountItemGem(int itemGemId) const {
    auto gem = FirstWhere(m_LstItemGem, [&](const ItemGem& g) { return g.m_ItemKey == itemGemId; });
    return gem ? gem->GetNumberUnused() : 0;
}

int64_t PlayerInventory::CountUnusedItemGemByType(int setGemType) const {
    int64_t total = 0;
    for (const auto& gem : m_LstItemGem) {
        if (gem && gem->m_SetType == setGemType) total += gem->GetNumberUnused();
    }
    return total;
}

// Filters the list it is given, not the inventory's own, and the result shares its gem objects.
PlayerInventory::List<ItemGem> PlayerInventory::GetListItemGemUnused(const List<ItemGem>& lstItem) const {
    List<ItemGem> result;
    for (const auto& gem : lstItem) {
        // A single gem that is worn has 1 - 1 = 0 unused and is left out.
        if (gem && gem->GetNumberUnused() >= 1) result.push_back(gem);
    }
    return result;
}

// An owned gem only has its count raised and the passed object is not kept. A new gem is stored as
// the object itself, not a copy, so the caller's gem has its counts overwritten.
void PlayerInventory::AddItemGem(std::shared_ptr<ItemGem> gem, int numberAdd) {
    if (!gem) return;
    auto owned = FirstWhere(m_LstItemGem, [&](const ItemGem& g) { return g.GemId() == gem->GemId(); });
    if (owned) {
        owned->m_Number += numberAdd;
        return;
    }
    gem->m_Number = numberAdd;
    gem->m_NumberUsed = 0;
    m_LstItemGem.push_back(std::move(gem));
}

void PlayerInventory::AddItemGem(std::shared_ptr<ItemGem> gem) {
    if (!gem) return;
    auto owned = FirstWhere(m_LstItemGem, [&](const ItemGem& g) { return g.GemId() == gem->GemId(); });
    // A gem already owned is left as it is, so receiving the same gem again does not raise its
    // count.
    if (owned) return;
    // m_Number is not touched here, so the gem must arrive with its count set.
    gem->m_NumberUsed = 0;
    m_LstItemGem.push_back(std::move(gem));
}

void PlayerInventory::RemoveItemGem(int gemId, int numberRemove) {
    auto gem = FirstWhere(m_LstItemGem, [&](const ItemGem& g) { return g.m_ItemKey == gemId; });
    if (gem) gem->m_Number -= numberRemove;
}

// Takes a gem off a hero: an owned gem has its used count lowered and its total kept, while an
// unknown one is stored with the returned amount, all free.
void PlayerInventory::ReturnItemGem(std::shared_ptr<ItemGem> gem, int numberReturn) {
    if (!gem) return;
    auto owned = FirstWhere(m_LstItemGem, [&](const ItemGem& g) { return g.GemId() == gem->GemId(); });
    if (owned) {
        owned->m_NumberUsed -= numberReturn;
        return;
    }
    gem->m_Number = numberReturn;
    gem->m_NumberUsed = 0;
    m_LstItemGem.push_back(std::move(gem));
}

// ---- Used counts and rewards

void PlayerInventory::UpdateNumberItemUsed() {
    // How many heroes wear each piece; the first item of a key takes the whole count.
    std::unordered_map<int, int> equipmentKeys;
    // Gem slots hold 64-bit ids, so these keys are wider than the equipment ones.
    std::unordered_map<int64_t, int> gemIds;
    // An ordered map, because the standard library has no hash for std::pair.
    std::map<std::pair<int, int>, int> artifacts;
    for (const auto& hero : m_LstHeroModel) {
        if (!hero) continue;
        for (int key : {hero->m_WeaponKey, hero->m_ArmorKey, hero->m_ShoesKey, hero->m_AccessoryKey}) {
            // Keys below 1 mean an empty slot. Three heroes with weapon key 12 leave
            // equipmentKeys[12] at 3.
            if (key >= 1) ++equipmentKeys[key];
        }
        for (int64_t id :
             {hero->m_GemSlot1Key, hero->m_GemSlot2Key, hero->m_GemSlot3Key, hero->m_GemSlot4Key}) {
            if (id >= 1) ++gemIds[id];
        }
        if (hero->m_ArtifactKey >= 1) ++artifacts[{hero->m_ArtifactKey, hero->m_ArtifactStar}];
    }
    // The counts are taken by reference because each one is erased as it is handed out.
    auto mark = [](const auto& items, auto& counts, auto keyOf) {
        for (const auto& item : items) {
            if (!item) continue;
            // Reset before the lookup, so a piece that no hero wears any more falls back to 0.
            item->m_NumberUsed = 0;
            auto it = counts.find(keyOf(*item));
            if (it == counts.end()) continue;
            item->m_NumberUsed += it->second;
            // Without the erase, a second entry with the same key would be given the same wearers
            // again.
            counts.erase(it);
        }
    };
    mark(m_LstItemEquipment, equipmentKeys, [](const ItemEquipment& e) { return e.m_ItemKey; });
    // Matching uses GemId(), the value the hero slots are compared by; the 32-bit item key could
    // merge different gems.
    mark(m_LstItemGem, gemIds, [](const ItemGem& g) { return g.GemId(); });
    mark(m_LstItemArtifact, artifacts, [](const ItemArtifact& a) {
        // Both key and star must match, so a worn 3-star artifact does not mark the 4-star entry
        // of the same key.
        return std::pair{a.m_ItemKey, a.m_Star};
    });
}

void PlayerInventory::UpdateFromBonusModel(const BonusModel& bm) {
    GameContext& context = GameContext::GetIntance();
    context.m_NeedUpdateNotify = true;

    // Reward heroes arrive at level 1, tier 0; their full data comes from the server.
    std::vector<int64_t> heroIds;
    for (const auto& bonusHero : bm.m_LstBonusHero) {
        // Reward heroes must already be in the inventory, as this method does not create them; a
        // missing one is logged and skipped, and the rest of the reward still applies.
        auto hero = GetHeroModelById(bonusHero.m_HeroId);
        if (!hero) {
            Debug::LogError("---- Invalid bonus hero: " + std::to_string(bonusHero.m_HeroId));
            continue;
        }
        hero->m_Level = 1;
        hero->SetTier(0);
        heroIds.push_back(bonusHero.m_HeroId);
    }
    // The ids are collected so that one request covers all the heroes, and none is sent when the
    // reward has no known hero.
    if (!heroIds.empty()) {
        if (context.dataSender) {
            context.dataSender->HeroRequestInfo(heroIds);
        } else {
            Debug::LogError("---- No request sender for the reward heroes");
        }
    }

    for (const auto& consumable : bm.m_LstBonusConsumable) {
        if (Contains(kSessionOnlyRewardKeys, consumable.m_ItemKey)) continue;
        // Consumables carry the resulting total, so applying the same reward again gives the same
        // count.
        SetItemConsumable(consumable.m_ItemKey, consumable.m_NumberCurrent);
    }
    for (const auto& equipment : bm.m_LstBonusEquipment) {
        // Equipment, shards and artifacts carry the amount gained, not a total, so a reward must
        // be applied exactly once or they are counted twice.
        AddItemEquipment(equipment.m_ItemKey, equipment.m_NumberAdd);
    }
    for (const auto& shard : bm.m_LstBonusShard) {
        AddItemShard(shard.m_ItemKey, shard.m_TypeShard, shard.m_NumberAdd);
    }
    for (const auto& artifact : bm.m_LstBonusArtifact) {
        AddItemArtifact(artifact.m_ArtifactKey, artifact.m_ArtifacStar, artifact.m_NumberAdd);
    }
}
