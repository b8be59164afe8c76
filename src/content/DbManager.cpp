/*
 * Serves look-ups over game tables held in memory by one manager, and creates and drops that
 * manager. The tables must be filled first: over empty ones a search finds nothing, though hero
 * key 0 still gives a default hero. Look-ups scan a table in order, and the scans written out here
 * step over null rows. Hero shards and fusion recipes are not stored rows; they are built on each
 * call from the hero that GetHeroModel finds. Where keys repeat, the max-level look-ups take the
 * last match and the other scans here take the first.
 */
#include "content/DbManager.h"

#include <algorithm>

#include "content/DbRowSearch.h"
#include "engine/Shutdown.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "shop/ItemIAPModel.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStarLink.h"
#include "state/models/MonsterModel.h"

namespace {

// Holds the one owning pointer that GetInstance fills and ClearInstance empties. Being a
// function-local static, it is constructed on first use.
std::unique_ptr<DbManager>& Instance() {
    static std::unique_ptr<DbManager> instance;
    return instance;
}

using dbrows::FirstOfKey;

// A clone of the first template of the key, with no count of its own yet.
template <class T>
std::shared_ptr<T> CopyOfKey(const std::vector<std::shared_ptr<T>>& list, int key) {
    auto found = FirstOfKey(list, key);
    if (!found) return nullptr;
    auto copy = CloneOf(*found);
    copy->m_Number = -1;
    return copy;
}

}  // namespace

DbManager& DbManager::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        // The static initializer runs once per process, so the hook is registered a single time
        // even when ClearInstance is followed by a new manager.
        static const bool registered = [] {
            engine::RegisterShutdownHook([] { ClearInstance(); });
            return true;
        }();
        (void)registered;
        instance = std::make_unique<DbManager>();
    }
    return *instance;
}

// References from an earlier GetInstance dangle after this, while rows already handed out as
// shared_ptr stay alive with their holders. Without a manager it does nothing.
void DbManager::ClearInstance() { Instance().reset(); }

DbManager::DbManager() = default;
// The flag is shared, so whoever still holds a copy of the pointer can read false after the
// manager's own members are gone.
DbManager::~DbManager() { *m_Alive = false; }

std::shared_ptr<HeroModel> DbManager::GetHeroModel(int heroKey) const {
    // Tested before the scan, so each call with key 0 gets a separate object that is not in the
    // table.
    if (heroKey == 0) return std::make_shared<HeroModel>();
    for (const auto& hero : m_ListHeroModel) {
        if (hero && hero->m_HeroKey == heroKey) return hero;
    }
    return nullptr;
}

std::shared_ptr<HeroModel> DbManager::GetHeroModelCopy(int64_t heroKey) const {
    if (heroKey == 0) return std::make_shared<HeroModel>();
    // The range check must come before the narrowing cast: 4294967297 would otherwise wrap to 1
    // and return hero 1.
    if (heroKey < INT32_MIN || heroKey > INT32_MAX) return nullptr;
    auto hero = GetHeroModel(static_cast<int>(heroKey));
    return hero ? hero->Clone() : nullptr;
}

std::shared_ptr<ItemConsumable> DbManager::GetItemConsumable(int itemKey) const {
    return FirstOfKey(m_ListItemConsumable, itemKey);
}

std::shared_ptr<ItemConsumable> DbManager::GetItemConsumableCopy(int itemKey) const {
    return CopyOfKey(m_ListItemConsumable, itemKey);
}

std::shared_ptr<ItemEquipment> DbManager::GetItemEquipmentCopy(int itemKey) const {
    return CopyOfKey(m_ListItemEquipment, itemKey);
}

std::shared_ptr<ItemArtifact> DbManager::GetItemArtifactCopy(int itemKey) const {
    return CopyOfKey(m_ListItemArtifact, itemKey);
}

std::shared_ptr<ItemShard> DbManager::GetItemShardCopy(int itemKey, int shardType) const {
    // This branch never returns null. For a key without a hero, the shard carries only its key,
    // type and hero key, and the other fields keep their defaults.
    if (shardType == ItemShard::TYPE_SHARD_HERO && itemKey <= 9999) {
        auto shard = std::make_shared<ItemShard>();
        shard->SetShardKeyAndType(itemKey, ItemShard::TYPE_SHARD_HERO);
        shard->m_HeroKey = itemKey;
        if (auto hero = GetHeroModel(itemKey)) {
            shard->m_Star = hero->m_Star;
            shard->m_Faction = hero->m_Faction;
            shard->m_RequireToMerge = GetNumShardToSummonHero(hero->m_Star);
            shard->m_ItemName = I2LanguagesHelper::GetTranslation("LBL_SHARD") + " " + hero->m_HeroName;
            shard->m_ShortDesc = shard->m_ItemName;
        }
        return shard;
    }
    // Hero-type keys above 9999 also end up here. The shard type is not compared with the row's,
    // and unlike CopyOfKey this leaves m_Number as cloned.
    auto found = FirstOfKey(m_ListItemShard, itemKey);
    return found ? CloneOf(*found) : nullptr;
}

int DbManager::GetKeyHero5StarFromHero4Star(int keyHero4Star) const {
    for (const auto& link : m_ListHeroStarLink) {
        if (link && link->m_HeroKey4 == keyHero4Star) return link->m_HeroKey5;
    }
    return -1;
}

std::shared_ptr<FusingHeroSet> DbManager::GetFusingHeroSet(int heroKeyFusing) const {
    auto hero = GetHeroModel(heroKeyFusing);
    // Key 0 needs its own test because GetHeroModel answers it with a default hero, not null.
    if (!hero || heroKeyFusing == 0) return nullptr;
    const HeroStarLink* link = nullptr;
    for (const auto& row : m_ListHeroStarLink) {
        if (!row) continue;
        // The hero's own star picks the column to search. With a star other than 5 or 6 no row can
        // match, so link stays null and there is no recipe.
        if ((hero->m_Star == 5 && row->m_HeroKey5 == heroKeyFusing) ||
            (hero->m_Star == 6 && row->m_HeroKey6 == heroKeyFusing)) {
            link = row.get();
            break;
        }
    }
    if (!link) return nullptr;
    // A key below 1 in the next lower star's column means there is no source hero for the first
    // slot, so no recipe is built.
    if ((hero->m_Star == 5 ? link->m_HeroKey4 : link->m_HeroKey5) < 1) return nullptr;
    auto set = std::make_shared<FusingHeroSet>(heroKeyFusing);
    if (hero->m_Star == 5) {
        // emplace_back forwards argument types unchanged, so the cast makes this first argument an
        // int64_t, unlike the plain int in the calls below. Keep it, as constructor choice can
        // depend on it.
        set->m_LstFusingSlotData.emplace_back(static_cast<int64_t>(link->m_HeroKey4), 4, 2);
        set->m_LstFusingSlotData.emplace_back(4, hero->m_Faction, 6);
        set->m_LstFusingSlotData.emplace_back(3, hero->m_Faction, 4);
    } else {
        set->m_LstFusingSlotData.emplace_back(static_cast<int64_t>(link->m_HeroKey5), 5, 2);
        set->m_LstFusingSlotData.emplace_back(5, hero->m_Faction, 4);
    }
    return set;
}

std::vector<std::shared_ptr<HeroMaxLevel>> DbManager::GetListHeroMaxLevel() const {
    std::vector<std::shared_ptr<HeroMaxLevel>> rows;
    rows.reserve(m_ListHeroMaxLevelData.size());
    for (const auto& row : m_ListHeroMaxLevelData) {
        // Each row is copied into a new object, so changing the result leaves the table alone.
        // Null rows are dropped, so the result can be shorter than the table.
        if (row) rows.push_back(std::make_shared<HeroMaxLevel>(*row));
    }
    return rows;
}

std::shared_ptr<HeroMaxLevel> DbManager::GetMaxLevelByStar(int star) const {
    std::shared_ptr<HeroMaxLevel> found;
    for (const auto& row : m_ListHeroMaxLevelData) {
        // There is no early exit, so a later row replaces an earlier one: with two rows for star
        // 5, the second is returned.
        if (row && row->m_Star == star) found = row;
    }
    return found;
}

std::shared_ptr<HeroMaxLevel> DbManager::GetMaxLevelByTier(int tier) const {
    std::shared_ptr<HeroMaxLevel> found;
    for (const auto& row : m_ListHeroMaxLevelData) {
        if (row && row->m_Tier == tier) found = row;
    }
    return found;
}

std::shared_ptr<EquipmentSetData> DbManager::GetEquipmentSet(int equipmentKey) const {
    for (const auto& set : m_ListEquipmentSet) {
        if (!set) continue;
        const auto& keys = set->m_LstEquipmentKey;
        if (std::find(keys.begin(), keys.end(), equipmentKey) != keys.end()) return set;
    }
    return nullptr;
}

std::shared_ptr<ItemAvatarFrame> DbManager::GetAvatarFrameCopy(int avataFrameId) const {
    if (!m_ListAvatarFrame || m_ListAvatarFrame->empty()) return nullptr;
    for (const auto& frame : *m_ListAvatarFrame) {
        if (frame && frame->m_ItemKey == avataFrameId) return frame->ShallowCopy();
    }
    // An unknown id falls back to the first frame, so a non-null result does not prove that the id
    // exists.
    const auto& first = m_ListAvatarFrame->front();
    return first ? first->ShallowCopy() : nullptr;
}

// ---- Monsters

std::shared_ptr<MonsterModel> DbManager::GetMonsterModelCopy(int monsterId) const {
    for (const auto& monster : m_ListMonsterModel) {
        if (monster && monster->m_MonsterId == monsterId) return monster->Clone();
    }
    return nullptr;
}

// ---- Store products

std::string DbManager::MapProductIdToPurchase(const std::string& inputProductId) const {
    if (inputProductId.empty()) return "";
    bool monthCard = false;
    // The marks are case-sensitive and may sit anywhere in the id, not just in its last part.
    for (const char* mark : {"thethang", "mc", "mon", "month"})
        monthCard = monthCard || inputProductId.find(mark) != std::string::npos;
    size_t dot = inputProductId.rfind('.');
    // Without a dot the whole id is kept. For example "a.b.month1" gives "month1", and since it
    // contains "mon" the result is the month prefix, a dot and "month1". An id ending in a dot
    // leaves this part empty.
    std::string last = dot == std::string::npos ? inputProductId : inputProductId.substr(dot + 1);
    return (monthCard ? m_PrefixMonthProductId : m_PrefixPackProductId) + "." + last;
}

bool DbManager::IsProductIapValid(const std::string& productId) const {
    // Compares the whole id exactly, prefix included, so an empty list makes every id invalid.
    return std::find(m_ListActiveIapProducts.begin(), m_ListActiveIapProducts.end(), productId) !=
           m_ListActiveIapProducts.end();
}

std::shared_ptr<ItemIAPModel> DbManager::GetInfoIAPByProductId(const std::string& productId) const {
    for (const auto& product : m_ListItemIAP)
        if (product && product->productID == productId) return product;
    return nullptr;
}
