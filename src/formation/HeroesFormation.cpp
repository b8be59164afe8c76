#include "formation/HeroesFormation.h"

#include <cstddef>

namespace {
constexpr size_t kSlotsPerTeam = 6;
}

std::vector<int64_t> HeroesFormation::ToListServerHeroId() const {
    std::vector<int64_t> lst;
    lst.reserve(m_Team.size() * (kSlotsPerTeam + 1));
    for (const HeroesTeam& team : m_Team) {
        // A team read back from a saved text may hold another number of slots; the server form is
        // always six, so a missing slot goes out empty and extra ones are not sent.
        for (size_t slot = 0; slot < kSlotsPerTeam; ++slot)
            lst.push_back(slot < team.m_LineUpHeroID.size() ? team.m_LineUpHeroID[slot] : 0);
        lst.push_back(team.m_PetId);
    }
    return lst;
}
