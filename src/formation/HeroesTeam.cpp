/*
 * Scans and edits the slots of one team at whatever length the list has, with 0 marking an empty
 * slot.
 */
#include "formation/HeroesTeam.h"

#include <algorithm>
#include <utility>

// A negative id fills a slot here though CountHero leaves it out; a list without slots counts as
// full.
bool HeroesTeam::Fullable() const {
    return std::none_of(m_LineUpHeroID.begin(), m_LineUpHeroID.end(), [](int64_t id) { return id == 0; });
}

void HeroesTeam::Swap(int slotA, int slotB) {
    const int size = static_cast<int>(m_LineUpHeroID.size());
    if (slotA < 0 || slotB < 0 || slotA >= size || slotB >= size) return;
    std::swap(m_LineUpHeroID[slotA], m_LineUpHeroID[slotB]);
}

void HeroesTeam::Reset() {
    std::fill(m_LineUpHeroID.begin(), m_LineUpHeroID.end(), 0);
    m_PetId = 0;
}

int HeroesTeam::CountHero() const {
    return static_cast<int>(
        std::count_if(m_LineUpHeroID.begin(), m_LineUpHeroID.end(), [](int64_t id) { return id > 0; }));
}

bool HeroesTeam::Contains(int64_t heroId) const {
    return std::find(m_LineUpHeroID.begin(), m_LineUpHeroID.end(), heroId) != m_LineUpHeroID.end();
}
