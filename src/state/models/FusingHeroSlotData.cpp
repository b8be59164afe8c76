/*
 * Decides which heroes can fill one material slot of a fusion. The constructor used settles the
 * kind of slot, Fits tests one hero against it, and the search collects ids until the slot is
 * full.
 */
#include "state/models/FusingHeroSlotData.h"

#include <algorithm>

#include "state/models/HeroModel.h"

FusingHeroSlotData::FusingHeroSlotData(int64_t heroKey, int heroStar, int numberRequire)
    : m_HeroKey(heroKey), m_HeroStar(heroStar), m_NumberRequire(numberRequire) {}

FusingHeroSlotData::FusingHeroSlotData(int heroStar, HeroFaction heroFaction, int numberRequire)
    : m_HeroStar(heroStar), m_HeroFaction(heroFaction), m_NumberRequire(numberRequire) {}

bool FusingHeroSlotData::Fits(const HeroModel& hero) const {
    // Only a slot with a hero key reads a negative star as any star; here the star must match
    // exactly.
    if (m_HeroKey < 1) return hero.m_Faction == m_HeroFaction && hero.m_Star == m_HeroStar;
    if (hero.m_HeroKey != m_HeroKey) return false;
    return m_HeroStar < 0 || hero.m_Star == m_HeroStar;
}

std::optional<std::vector<int64_t>> FusingHeroSlotData::FindHeroIdMeetRequirementInList(
    const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel,
    const std::vector<int64_t>& lstHeroIdExclude) const {
    std::vector<int64_t> ids;
    for (const auto& hero : lstHeroModel) {
        if (!hero) continue;
        if (std::find(lstHeroIdExclude.begin(), lstHeroIdExclude.end(), hero->m_HeroId) !=
            lstHeroIdExclude.end()) {
            continue;
        }
        if (Fits(*hero)) ids.push_back(hero->m_HeroId);
        if (static_cast<int>(ids.size()) >= m_NumberRequire) break;
    }
    // A partly filled slot counts as no match: with 3 required and 2 fitting, the two ids are
    // dropped.
    if (static_cast<int>(ids.size()) != m_NumberRequire) return std::nullopt;
    return ids;
}
