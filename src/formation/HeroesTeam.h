#pragma once
// One team of a line-up: six hero slots (0 = empty) and a pet (0 = none; -1 when the picker chose none).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

class HeroesTeam {
public:
    static constexpr int kSlots = 6;

    std::vector<int64_t> m_LineUpHeroID = std::vector<int64_t>(kSlots, 0);
    int32_t m_PetId = 0;

    // No slot holds 0.
    bool Fullable() const;
    // Exchanges the ids of two slots; an index outside the slots changes nothing.
    void Swap(int slotA, int slotB);
    // Every slot and the pet back to 0.
    void Reset();
    // Exactly kSlots slots: missing ones empty, extra ones dropped (a saved team may hold any number).
    void FitSlots() { m_LineUpHeroID.resize(kSlots, 0); }
    // Slots whose id is above 0.
    int CountHero() const;
    bool Contains(int64_t heroId) const;

    // Saved form: the member names are the keys.
    static auto JsonFields() {
        return std::tuple(engine::json::Field("m_LineUpHeroID", &HeroesTeam::m_LineUpHeroID),
                          engine::json::Field("m_PetId", &HeroesTeam::m_PetId));
    }
};
