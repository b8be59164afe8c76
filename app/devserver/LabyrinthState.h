#pragma once
// The sample player's labyrinth run as the stand-in game server keeps it: a floor of rows built from
// the sample heroes (enemy teams, potions, support slots, a boss on the last row), the player's slot,
// the labyrinth heroes with their health carried from fight to fight, the relics held and offered.
// Odd floors end in a portal asking for a difficulty, even ones in a plain portal.
//
// Answers: 610 status, 611 fight [row, slot, line-up] (a short record of the battle record generator; a
// mini-boss or boss won offers three relics in the result's info), 612 support [row, slot, index], 613 relic
// [position], 614 heal [row, slot], 615 next floor [difficulty], 616 revive one [row, slot], 617 revive
// all (one consumable 2049), 618 the potion texts. A slot that cannot be entered now, or a price that
// cannot be paid, is refused with the push 1 and its text and changes nothing.
#include <cstdint>
#include <map>
#include <vector>

#include "BagState.h"

namespace devserver {

class LabyrinthState {
public:
    using Reply = BagState::Reply;
    static constexpr int kReviveAllItem = 2049;

    struct Slot {
        int type = -1;
        std::vector<int> heroKeys;
        int64_t power = 0;
    };
    struct Hero {
        int64_t id = 0;
        int heroKey = 0;
        int hp = 100;
    };

    static bool Answers(int actionId);
    // heroes: the sample player's (id, key) pairs; the first five make the labyrinth band, the rest
    // fill enemy teams and supports.
    void Load(const std::vector<std::pair<int64_t, int>>& heroes);
    Reply Answer(int actionId, const std::vector<uint8_t>& request, std::map<int, int64_t>& consumables);

    int Floor() const { return m_floor; }
    int Row() const { return m_row; }
    int SlotIndex() const { return m_slot; }
    const std::vector<Hero>& Heroes() const { return m_heroes; }
    const std::vector<std::vector<Slot>>& Rows() const { return m_rows; }

private:
    void BuildFloor();
    bool Reachable(int64_t row, int64_t slot) const;
    void MoveTo(int row, int slot);
    Reply Status(int actionId) const;

    int m_floor = 1;
    int m_row = 0;
    int m_slot = 0;
    std::vector<std::vector<Slot>> m_rows;
    std::vector<Hero> m_heroes;
    std::vector<int> m_heroKeys;  // every sample hero key, for enemies and supports
    std::vector<int> m_relics;
    std::vector<int> m_offered;
    int64_t m_nextHeroId = 900000;
};

}  // namespace devserver
