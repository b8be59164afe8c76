#pragma once
// One material slot of a fusion recipe, and the matching of owned heroes against it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "state/models/HeroFaction.h"

class HeroModel;

class FusingHeroSlotData {
public:
    // A slot of one hero key (star negative = any star); the faction stays UNKNOWN.
    FusingHeroSlotData(int64_t heroKey, int heroStar, int numberRequire);
    // A slot of any hero of a faction and star; the hero key stays -1.
    FusingHeroSlotData(int heroStar, HeroFaction heroFaction, int numberRequire);

    int64_t m_HeroKey = -1;  // below 1: any hero of the slot's faction and star
    int m_HeroStar = -1;     // negative: any star (with a hero key)
    HeroFaction m_HeroFaction = HeroFaction::UNKNOWN;
    int m_NumberRequire = 1;

    bool Fits(const HeroModel& hero) const;
    // The ids of the first heroes, in list order and outside the exclusion list, that fill the slot;
    // nullopt when fewer than m_NumberRequire fit.
    std::optional<std::vector<int64_t>> FindHeroIdMeetRequirementInList(
        const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel,
        const std::vector<int64_t>& lstHeroIdExclude) const;
};
