#pragma once
// Sorts, filters and look-ups over lists of heroes, and the per-faction fusion hint.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

class HeroModel;
class HeroRuleModel;

// Six per-faction "can fuse" flags.
class HeroFactionFusableStatus {
public:
    bool m_Dark = false;
    bool m_Light = false;
    bool m_Abyss = false;
    bool m_Forest = false;
    bool m_Fortress = false;
    bool m_Shadow = false;

    bool IsAbleToFuseAnyHero() const;
};

class CollectionHeroHelper {
public:
    using List = std::vector<std::shared_ptr<HeroModel>>;

    // In place, descending; equal heroes keep no particular order.
    static void SortListHeroesByPower(List& lstHeroModel);
    static void SortListHeroesByLevel(List& lstHeroModel);  // level, star, quality, faction, key, id
    static void SortListHeroes(List& lstHeroModel);         // star, level, quality, faction, key, id

    // The first match, or its clone; null when none.
    static std::shared_ptr<HeroModel> GetHeroModelById(const List& lstHeroModel, int64_t heroId,
                                                       bool cloneCopy);
    // Key 0 gives a new default hero without looking at the list.
    static std::shared_ptr<HeroModel> GetHeroModelByKey(const List& lstHeroModel, int64_t heroKey,
                                                        bool cloneCopy);
    // The first hero of the id loses its epic equipment.
    static void ResetHeroEpicEquiByHeroId(const List& lstHeroModel, int64_t heroId);

    // Filters return new lists in the given order; with cloneCopy their entries are clones.
    static List RemoveByFaction(const List& lstHeroModel, HeroFaction factionRemove);
    static List RemoveByFaction(const List& lstHeroModel, const std::vector<HeroFaction>& factionRemove);
    static List FilterByFaction(const List& lstHeroModel, HeroFaction faction, bool cloneCopy);
    static List FilterByFaction(const List& lstHeroModel, const std::vector<int>& faction, bool cloneCopy);
    // Quality at most rank.
    static List FilterByQuality(const List& lstHeroModel, int rank, bool cloneCopy);
    static List FilterByClass(const List& lstHeroModel, HeroClass heroClass, bool cloneCopy);
    static List FilterByClass(const List& lstHeroModel, const std::vector<int>& heroClass, bool cloneCopy);
    static List FilterByNFT(const List& lstHeroModel, bool cloneCopy);
    static List FilterByNonNFT(const List& lstHeroModel, bool cloneCopy);
    static List FilterByLevel(const List& lstHeroModel, int minLevel);
    static List FilterByStar(const List& lstHeroModel, int heroStar);
    // Inclusive; empty when toStar is below fromStar.
    static List FilterFromStarToStar(const List& lstHeroModel, int fromStar, int toStar);
    static List RemoveHero10Star(const List& lstHeroModel);
    static List RemoveUnReleasedHero(const List& lstHeroModel);
    static List FilterByKey(const List& lstHeroModel, int64_t heroKey);

    // Over heroes as a line-up rule sees them: a new wrapper around the first hero of the id (a clone
    // when asked), null when none; the wrappers whose hero has the faction (around clones when asked).
    using RuleList = std::vector<std::shared_ptr<HeroRuleModel>>;
    static std::shared_ptr<HeroRuleModel> GetHeroModelById(const RuleList& lstHeroModel, int64_t heroId,
                                                           bool cloneCopy);
    static RuleList FilterByFaction(const RuleList& lstHeroModel, HeroFaction faction, bool cloneCopy);

    // Always false: the client never works the hint out.
    static bool CheckCanFuseAnyHeroInList(const List& lstHeroModel);
    static HeroFactionFusableStatus GetStatusFusable(const List& lstHeroModel, bool returnIfFoundAny);

    // The hero-stone table's numbering: 1 FORTRESS, 2 ABYSS, 3 FOREST, 4 SHADOW, 5 DARK, 6 LIGHT.
    static HeroFaction ConvertIntToHeroFaction(int value);
};
