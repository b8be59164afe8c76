/*
 * Orders, searches and filters hero lists through a few shared helpers. Both multi-key sorts run
 * one comparator over a table of keys, and the plain hero filters pass a predicate to one Filter
 * function. Results share the hero objects of the input unless a clone is asked for, so a change
 * made through them shows in the source list too. Look-ups and filters skip null entries, but the
 * sorts dereference every entry and need a list without nulls. The fusion status runs a faction
 * filter and then a check for each faction in its table.
 */
#include "state/models/CollectionHeroHelper.h"

#include <algorithm>
#include <array>

#include "formation/lineup/HeroRuleModel.h"
#include "state/models/HeroModel.h"

namespace {

using List = CollectionHeroHelper::List;
using HeroKey = int64_t (*)(const HeroModel&);

// Captureless lambdas convert to plain function pointers, which lets all keys share one type and
// sit in a constexpr array. Each value is widened to int64_t so that the hero id fits beside the
// int fields.
constexpr HeroKey kLevel = [](const HeroModel& h) -> int64_t { return h.m_Level; };
constexpr HeroKey kStar = [](const HeroModel& h) -> int64_t { return h.m_Star; };
constexpr HeroKey kQuality = [](const HeroModel& h) -> int64_t { return h.m_Quality; };
constexpr HeroKey kFaction = [](const HeroModel& h) -> int64_t { return static_cast<int>(h.m_Faction); };
constexpr HeroKey kKey = [](const HeroModel& h) -> int64_t { return h.m_HeroKey; };
constexpr HeroKey kId = [](const HeroModel& h) -> int64_t { return h.m_HeroId; };

// Keys in priority order: each weight of the original scores exceeds the sum of all lower ones, so
// the first key that differs decides and the larger value comes first.
constexpr std::array kByLevelOrder = {kLevel, kStar, kQuality, kFaction, kKey, kId};
// Only the first two keys differ from the order above. A 6-star hero of level 1 comes before a
// 5-star hero of level 100 here, but after it in the level order.
constexpr std::array kHeroesOrder = {kStar, kLevel, kQuality, kFaction, kKey, kId};

// Compares key by key and stops at the first difference. For two heroes equal in level and star,
// with qualities 4 and 3, the one with 4 goes first and the later keys are not read. Full ties
// must return false, since std::stable_sort needs a strict ordering; such heroes keep their input
// order.
template <size_t N>
void SortDescending(List& list, const std::array<HeroKey, N>& keys) {
    std::stable_sort(list.begin(), list.end(), [&keys](const auto& a, const auto& b) {
        for (auto key : keys) {
            const int64_t va = key(*a);
            const int64_t vb = key(*b);
            if (va != vb) return va > vb;
        }
        return false;
    });
}

// Builds a new list in input order and leaves the input untouched. The null test comes before the
// predicate, so predicates can take a reference. Cloning happens only for heroes that pass.
template <class Pred>
List Filter(const List& list, bool cloneCopy, Pred keep) {
    List result;
    for (const auto& hero : list) {
        if (hero && keep(*hero)) result.push_back(cloneCopy ? hero->Clone() : hero);
    }
    return result;
}

// T is deduced from both arguments, so the element type and the value type must match exactly.
// That is why the int filters cast the enum before calling this.
template <class T>
bool Contains(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool HeroFactionFusableStatus::IsAbleToFuseAnyHero() const {
    return m_Dark || m_Light || m_Abyss || m_Forest || m_Fortress || m_Shadow;
}

// GetPower runs for both heroes on each comparison, so its result must not change while the sort
// is running. Heroes of equal power keep their input order.
void CollectionHeroHelper::SortListHeroesByPower(List& lstHeroModel) {
    std::stable_sort(lstHeroModel.begin(), lstHeroModel.end(),
                     [](const auto& a, const auto& b) { return a->GetPower() > b->GetPower(); });
}

void CollectionHeroHelper::SortListHeroesByLevel(List& lstHeroModel) {
    SortDescending(lstHeroModel, kByLevelOrder);
}

void CollectionHeroHelper::SortListHeroes(List& lstHeroModel) { SortDescending(lstHeroModel, kHeroesOrder); }

std::shared_ptr<HeroModel> CollectionHeroHelper::GetHeroModelById(const List& lstHeroModel, int64_t heroId,
                                                                  bool cloneCopy) {
    for (const auto& hero : lstHeroModel) {
        if (hero && hero->m_HeroId == heroId) return cloneCopy ? hero->Clone() : hero;
    }
    return nullptr;
}

// The new wrapper is constructed from the hero alone, so anything else held by the wrapper found
// in the list is not carried over. FilterByFaction below differs: it returns the same wrapper or a
// copy of it.
std::shared_ptr<HeroRuleModel> CollectionHeroHelper::GetHeroModelById(const RuleList& lstHeroModel,
                                                                      int64_t heroId, bool cloneCopy) {
    for (const auto& rule : lstHeroModel) {
        if (rule && rule->m_HeroModel && rule->m_HeroModel->m_HeroId == heroId)
            return std::make_shared<HeroRuleModel>(cloneCopy ? rule->m_HeroModel->Clone()
                                                             : rule->m_HeroModel);
    }
    return nullptr;
}

CollectionHeroHelper::RuleList CollectionHeroHelper::FilterByFaction(const RuleList& lstHeroModel,
                                                                     HeroFaction faction, bool cloneCopy) {
    RuleList found;
    for (const auto& rule : lstHeroModel) {
        if (!rule || !rule->m_HeroModel || rule->m_HeroModel->m_Faction != faction) continue;
        if (!cloneCopy) {
            found.push_back(rule);
            continue;
        }
        // Copying the wrapper keeps its other members, but the copy still points at the same hero.
        // The next line gives it a hero of its own.
        auto copy = std::make_shared<HeroRuleModel>(*rule);
        copy->m_HeroModel = rule->m_HeroModel->Clone();
        found.push_back(std::move(copy));
    }
    return found;
}

std::shared_ptr<HeroModel> CollectionHeroHelper::GetHeroModelByKey(const List& lstHeroModel, int64_t heroKey,
                                                                   bool cloneCopy) {
    // This hero belongs to no list, so changes to it do not reach the inventory passed in.
    if (heroKey == 0) return std::make_shared<HeroModel>();
    for (const auto& hero : lstHeroModel) {
        if (hero && hero->m_HeroKey == heroKey) return cloneCopy ? hero->Clone() : hero;
    }
    return nullptr;
}

void CollectionHeroHelper::ResetHeroEpicEquiByHeroId(const List& lstHeroModel, int64_t heroId) {
    // The look-up must not clone here, or the equipment would be cleared on a temporary copy and
    // the listed hero would keep it. An unknown id does nothing.
    if (auto hero = GetHeroModelById(lstHeroModel, heroId, false)) hero->epicEquipment = nullptr;
}

List CollectionHeroHelper::RemoveByFaction(const List& lstHeroModel, HeroFaction factionRemove) {
    return Filter(lstHeroModel, false,
                  [factionRemove](const HeroModel& h) { return h.m_Faction != factionRemove; });
}

// An empty faction list removes nothing, whereas the list form of FilterByFaction returns nothing
// for an empty list.
List CollectionHeroHelper::RemoveByFaction(const List& lstHeroModel,
                                           const std::vector<HeroFaction>& factionRemove) {
    return Filter(lstHeroModel, false,
                  [&](const HeroModel& h) { return !Contains(factionRemove, h.m_Faction); });
}

List CollectionHeroHelper::FilterByFaction(const List& lstHeroModel, HeroFaction faction, bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy, [faction](const HeroModel& h) { return h.m_Faction == faction; });
}

// The ints are compared with the numeric values of the enum itself; they do not pass through
// ConvertIntToHeroFaction.
List CollectionHeroHelper::FilterByFaction(const List& lstHeroModel, const std::vector<int>& faction,
                                           bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy,
                  [&](const HeroModel& h) { return Contains(faction, static_cast<int>(h.m_Faction)); });
}

// Rank is an upper bound, not an exact match: rank 3 keeps qualities 3, 2 and lower.
List CollectionHeroHelper::FilterByQuality(const List& lstHeroModel, int rank, bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy, [rank](const HeroModel& h) { return h.m_Quality <= rank; });
}

List CollectionHeroHelper::FilterByClass(const List& lstHeroModel, HeroClass heroClass, bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy,
                  [heroClass](const HeroModel& h) { return h.m_Class == heroClass; });
}

List CollectionHeroHelper::FilterByClass(const List& lstHeroModel, const std::vector<int>& heroClass,
                                         bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy,
                  [&](const HeroModel& h) { return Contains(heroClass, static_cast<int>(h.m_Class)); });
}

List CollectionHeroHelper::FilterByNFT(const List& lstHeroModel, bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy, [](const HeroModel& h) { return h.m_IsHeroNFT; });
}

// The exact complement of FilterByNFT: a non-null hero lands in one of the two results and never
// in both.
List CollectionHeroHelper::FilterByNonNFT(const List& lstHeroModel, bool cloneCopy) {
    return Filter(lstHeroModel, cloneCopy, [](const HeroModel& h) { return !h.m_IsHeroNFT; });
}

List CollectionHeroHelper::FilterByLevel(const List& lstHeroModel, int minLevel) {
    return Filter(lstHeroModel, false, [minLevel](const HeroModel& h) { return h.m_Level >= minLevel; });
}

List CollectionHeroHelper::FilterByStar(const List& lstHeroModel, int heroStar) {
    return Filter(lstHeroModel, false, [heroStar](const HeroModel& h) { return h.m_Star == heroStar; });
}

List CollectionHeroHelper::FilterFromStarToStar(const List& lstHeroModel, int fromStar, int toStar) {
    return Filter(lstHeroModel, false,
                  [=](const HeroModel& h) { return h.m_Star >= fromStar && h.m_Star <= toStar; });
}

// Drops exactly 10 stars; heroes with 9 or 11 would stay.
List CollectionHeroHelper::RemoveHero10Star(const List& lstHeroModel) {
    return Filter(lstHeroModel, false, [](const HeroModel& h) { return h.m_Star != 10; });
}

// Any m_Release value other than 1 counts as unreleased.
List CollectionHeroHelper::RemoveUnReleasedHero(const List& lstHeroModel) {
    return Filter(lstHeroModel, false, [](const HeroModel& h) { return h.m_Release == 1; });
}

// Key 0 has no special meaning here, unlike in GetHeroModelByKey: it matches heroes whose key is
// 0.
List CollectionHeroHelper::FilterByKey(const List& lstHeroModel, int64_t heroKey) {
    return Filter(lstHeroModel, false, [heroKey](const HeroModel& h) { return h.m_HeroKey == heroKey; });
}

bool CollectionHeroHelper::CheckCanFuseAnyHeroInList(const List&) { return false; }

// The bool is ignored, so the loop goes through the whole table without an early exit. Since the
// check returns false for any list, each flag comes out false.
HeroFactionFusableStatus CollectionHeroHelper::GetStatusFusable(const List& lstHeroModel, bool) {
    HeroFactionFusableStatus status;
    // Pairs each faction with a pointer to its flag, so one loop can fill the status. A new
    // faction needs a flag, a row here and a term in IsAbleToFuseAnyHero.
    const std::pair<HeroFaction, bool HeroFactionFusableStatus::*> factions[] = {
        {HeroFaction::DARK, &HeroFactionFusableStatus::m_Dark},
        {HeroFaction::LIGHT, &HeroFactionFusableStatus::m_Light},
        {HeroFaction::ABYSS, &HeroFactionFusableStatus::m_Abyss},
        {HeroFaction::FOREST, &HeroFactionFusableStatus::m_Forest},
        {HeroFaction::FORTRESS, &HeroFactionFusableStatus::m_Fortress},
        {HeroFaction::SHADOW, &HeroFactionFusableStatus::m_Shadow},
    };
    for (const auto& [faction, flag] : factions) {
        status.*flag = CheckCanFuseAnyHeroInList(FilterByFaction(lstHeroModel, faction, false));
    }
    return status;
}

HeroFaction CollectionHeroHelper::ConvertIntToHeroFaction(int value) {
    return HeroFactionOfServerNumber(value);
}
