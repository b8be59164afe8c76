/*
 * Orders, searches, counts and filters lists of shared item pointers, and keeps no state of its
 * own. The sorts work in place and read through the pointers, so a list must hold no null entry
 * before it is sorted; the look-ups, counts and filters skip nulls. The public members lean on a
 * few shared templates: SortDescending with a key table, Filter with a predicate, and GetItemByKey
 * or LastOfKey for keys. When several entries share a key, GetItemByKey takes the first and
 * LastOfKey the last, so the helper chosen decides which one the caller sees.
 */
#include "state/items/CollectionItemHelper.h"

#include <algorithm>
#include <array>

#include "content/DbManager.h"
#include "state/models/HeroModel.h"

namespace {

// A return type written before the CollectionItemHelper:: qualifier is looked up outside the
// class, so the filter definitions below need this alias to name List.
template <class T>
using List = CollectionItemHelper::List<T>;

// Sort keys in priority order; the larger value comes first on the first key that differs.
template <class T>
using SortKey = int (*)(const T&);

// Items that tie on all keys stay in the order they had before, because the sort is stable.
template <class T, size_t N>
void SortDescending(List<T>& list, const std::array<SortKey<T>, N>& keys) {
    std::stable_sort(list.begin(), list.end(), [&keys](const auto& a, const auto& b) {
        for (auto key : keys) {
            const int va = key(*a);
            const int vb = key(*b);
            if (va != vb) return va > vb;
        }
        // A full tie must answer false in both directions, as the sort requires of its comparison.
        return false;
    });
}

// Quality outranks star and star outranks type: quality 3 with star 1 goes before quality 2 with
// star 5. The lambdas must capture nothing, or they would not convert to the plain function
// pointers of SortKey.
constexpr std::array<SortKey<ItemEquipment>, 3> kEquipmentOrder = {
    [](const ItemEquipment& e) { return static_cast<int>(e.m_Quality); },
    [](const ItemEquipment& e) { return e.m_Star; },
    [](const ItemEquipment& e) { return static_cast<int>(e.m_Type); },
};
constexpr std::array<SortKey<ItemGem>, 1> kGemOrder = {
    [](const ItemGem& g) { return static_cast<int>(g.m_Quality); },
};
// Type is compared before star, so a star 1 artifact of a higher type goes before a star 5 one of
// a lower type.
constexpr std::array<SortKey<ItemArtifact>, 2> kArtifactOrder = {
    [](const ItemArtifact& a) { return static_cast<int>(a.m_Type); },
    [](const ItemArtifact& a) { return a.m_Star; },
};

// Weighted scores: 10000 for the greater shard type; then, for two hero shards of known heroes, 100
// for the greater hero star and 1 for the greater faction; or, when either shard has no hero, 1000 for
// the greater item key.
bool ShardComesFirst(const ItemShard& a, const ItemShard& b) {
    int scoreA = 0;
    int scoreB = 0;
    // Gives the weight to one side, or to neither on a tie. For equal shard types and known heroes
    // with star 5, faction 1 against star 4, faction 3, the scores are 100 to 1 and the star 5
    // shard goes first.
    auto award = [&](auto va, auto vb, int weight) {
        if (va > vb)
            scoreA += weight;
        else if (vb > va)
            scoreB += weight;
    };
    award(a.m_ShardType, b.m_ShardType, 10000);
    if (a.m_HeroKey >= 1 && b.m_HeroKey >= 1) {
        const auto& db = DbManager::GetInstance();
        auto heroA = db.GetHeroModel(a.m_HeroKey);
        auto heroB = db.GetHeroModel(b.m_HeroKey);
        // If either hero model is not found, star and faction are both skipped and the shard type
        // alone decides; the item key is not used as a fallback.
        if (heroA && heroB) {
            award(heroA->m_Star, heroB->m_Star, 100);
            award(static_cast<int>(heroA->m_Faction), static_cast<int>(heroB->m_Faction), 1);
        }
    } else {
        award(a.m_ItemKey, b.m_ItemKey, 1000);
    }
    // Equal scores give false, so neither shard asks to go before the other.
    return scoreA > scoreB;
}

// Keeps the source order and drops null entries. Without cloneCopy the result shares its objects
// with the source list, so a change made through one shows in the other.
template <class T, class Pred>
List<T> Filter(const List<T>& list, bool cloneCopy, Pred keep) {
    List<T> result;
    for (const auto& item : list) {
        if (item && keep(*item)) result.push_back(cloneCopy ? CloneOf(*item) : item);
    }
    return result;
}

// Runs through the whole list instead of stopping at a match, so a later duplicate replaces an
// earlier one. Null means the key is absent.
template <class T>
std::shared_ptr<T> LastOfKey(const List<T>& list, int64_t key) {
    std::shared_ptr<T> found;
    for (const auto& item : list) {
        if (item && item->m_ItemKey == key) found = item;
    }
    return found;
}

// Both ends count, so each range covers seven keys, from its base to base + 6.
bool IsHeroHead4or5Star(int key) {
    return (key >= ItemShard::KEY_HERO_HEAD_4_STAR && key <= ItemShard::KEY_HERO_HEAD_4_STAR + 6) ||
           (key >= ItemShard::KEY_HERO_HEAD_5_STAR && key <= ItemShard::KEY_HERO_HEAD_5_STAR + 6);
}

}  // namespace

void CollectionItemHelper::SortListEquipment(List<ItemEquipment>& lstEquipment) {
    SortDescending(lstEquipment, kEquipmentOrder);
}

void CollectionItemHelper::SortListGem(List<ItemGem>& lstGem) { SortDescending(lstGem, kGemOrder); }

void CollectionItemHelper::SortListArtifact(List<ItemArtifact>& lstArtifact) {
    SortDescending(lstArtifact, kArtifactOrder);
}

void CollectionItemHelper::SortListShard(List<ItemShard>& lstShard) {
    // Stable merge sort: the mixed hero/non-hero rule is not a strict order, and a merge sort stays
    // within bounds whatever the comparison says.
    std::stable_sort(lstShard.begin(), lstShard.end(),
                     [](const auto& a, const auto& b) { return ShardComesFirst(*a, *b); });
}

// Callers must check for null here, unlike with the gem look-up below. With cloneCopy false, edits
// to the returned object also change the list's entry.
std::shared_ptr<ItemConsumable> CollectionItemHelper::GetConsumableModelByKey(
    const List<ItemConsumable>& lstModel, int itemKey, bool cloneCopy) {
    return GetItemByKey(lstModel, itemKey, cloneCopy);
}

std::shared_ptr<ItemShard> CollectionItemHelper::GetShardModelByKey(const List<ItemShard>& lstModel,
                                                                    int itemKey, bool cloneCopy) {
    return GetItemByKey(lstModel, itemKey, cloneCopy);
}

std::shared_ptr<ItemArtifact> CollectionItemHelper::GetArtifactModelByKey(
    const List<ItemArtifact>& lstArtifact, int itemKey, bool cloneCopy) {
    return GetItemByKey(lstArtifact, itemKey, cloneCopy);
}

std::shared_ptr<ItemEquipment> CollectionItemHelper::GetEquipmentModelByKey(
    const List<ItemEquipment>& lstModel, int itemKey, bool cloneCopy) {
    return GetItemByKey(lstModel, itemKey, cloneCopy);
}

// Matches on GemId() rather than m_ItemKey, and takes a 64-bit id.
std::shared_ptr<ItemGem> CollectionItemHelper::GetGemModelByKey(const List<ItemGem>& lstModel, int64_t id,
                                                                bool cloneCopy) {
    std::shared_ptr<ItemGem> gem;
    for (const auto& item : lstModel)
        if (item && item->GemId() == id) gem = item;
    // The default gem is not added to lstModel, so changes to it never reach the list, and the
    // caller cannot tell absence by testing for null.
    if (!gem) return std::make_shared<ItemGem>();
    return cloneCopy ? CloneOf(*gem) : gem;
}

// There is no clone option: a shard that is found is the stored object, while the default one
// belongs to the caller alone.
std::shared_ptr<ItemShard> CollectionItemHelper::FilterItemShardHeroByKey(const List<ItemShard>& lstItemShard,
                                                                          int itemKey) {
    auto shard = LastOfKey(lstItemShard, itemKey);
    return shard ? shard : std::make_shared<ItemShard>();
}

// With 5 owned and 2 worn the result is 3. An entry still at the default m_Number of -1 with none
// worn gives -1, so a negative result is possible.
int CollectionItemHelper::CountItemEquipment(const List<ItemEquipment>& lstModel, int itemKeyCount) {
    auto item = GetItemByKey(lstModel, itemKeyCount, false);
    if (!item) return 0;
    // 32-bit arithmetic on the low half of the count, wrapping as the server's numbers do.
    const uint32_t number = static_cast<uint32_t>(item->m_Number);
    return static_cast<int32_t>(number - static_cast<uint32_t>(item->m_NumberUsed));
}

// Looks up by m_ItemKey and takes the first match, while GetGemModelByKey goes by GemId() and
// takes the last.
int CollectionItemHelper::CountItemGem(const List<ItemGem>& lstModel, int itemKeyCount) {
    auto gem = GetItemByKey(lstModel, itemKeyCount, false);
    return gem ? gem->m_Number - gem->m_NumberUsed : 0;
}

List<ItemEquipment> CollectionItemHelper::FilterEquipmentByType(const List<ItemEquipment>& lstModel,
                                                                EquipmentType type, bool cloneCopy) {
    return Filter(lstModel, cloneCopy, [type](const ItemEquipment& e) { return e.m_Type == type; });
}

// An artifact with 3 owned and 2 used stays; one with 2 owned and 2 used is dropped, as is one
// still at the default count of -1.
List<ItemArtifact> CollectionItemHelper::FilteZeroArtifact(const List<ItemArtifact>& lstModel,
                                                           bool cloneCopy) {
    return Filter(lstModel, cloneCopy, [](const ItemArtifact& a) { return a.m_Number - a.m_NumberUsed > 0; });
}

// This filter and those below pass false for cloneCopy, so they return the list's own objects in a
// new vector.
List<ItemShard> CollectionItemHelper::FilterItemShardByStar(const List<ItemShard>& lstItemShard, int star) {
    return Filter(lstItemShard, false, [star](const ItemShard& s) { return s.m_Star == star; });
}

List<ItemShard> CollectionItemHelper::FilterListItemShardHero4and5Star(const List<ItemShard>& lstItemShard) {
    return Filter(lstItemShard, false, [](const ItemShard& s) { return IsHeroHead4or5Star(s.m_ItemKey); });
}

List<ItemGem> CollectionItemHelper::FilterByGemClass(const List<ItemGem>& lstGem, HeroClass gemClass) {
    return Filter(lstGem, false, [gemClass](const ItemGem& g) { return g.m_Class == gemClass; });
}

List<ItemGem> CollectionItemHelper::FilterByGemQuality(const List<ItemGem>& lstGem,
                                                       EquipmentQuality gemQuality) {
    return Filter(lstGem, false, [gemQuality](const ItemGem& g) { return g.m_Quality == gemQuality; });
}

List<ItemGem> CollectionItemHelper::FilterByGemType(const List<ItemGem>& lstGem, int gemType) {
    return Filter(lstGem, false, [gemType](const ItemGem& g) { return g.m_SetType == gemType; });
}
