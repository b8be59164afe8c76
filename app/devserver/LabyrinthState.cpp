/*
 * Answers the labyrinth requests 610 to 618 by walking one player through floors of four rows.
 * Load picks the band and the hero keys and builds the first floor. After that Answer decodes the
 * numbers, tests the asked slot with Reachable, applies its effect and calls MoveTo, which uses
 * the row up. Health, relics and joined heroes outlast a floor, while BuildFloor replaces the
 * rows, the position and the relic offer. Load has to run first, because BuildFloor picks from a
 * key list that must not be empty.
 */
#include "LabyrinthState.h"

#include <algorithm>
#include <span>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using Reply = LabyrinthState::Reply;
using ModeReplies::Numbers;
using ModeReplies::Refuse;
using StateTables::Bytes;

constexpr int kFirst = 610;
constexpr int kLast = 618;
// Limits only what Load takes; support heroes joined later can bring the band above five.
constexpr int kBand = 5;
constexpr int kModeChallenge = 17;
constexpr int kRewardMaterial = 3;
constexpr int kConsumableKind = 1;
constexpr int kFightLoss = 25;
constexpr int kHeal = 30;
constexpr int kRevive = 50;
// Slot types.
constexpr int kPassed = -1, kBoss = 1, kSupport = 2, kHealPotion = 3, kMinion1 = 5, kMinion2 = 6, kRevine = 7,
              kMiniBoss = 8;

// A request that does not decode gives an empty list. Answer then reads -1 at each position, so
// the slot and relic requests end in their ordinary refusals.
std::vector<int64_t> Asked(const std::vector<uint8_t>& request) {
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(request));
    return v ? v->aLong() : std::vector<int64_t>{};
}

bool IsEnemy(int type) { return type == kBoss || type == kMinion1 || type == kMinion2 || type == kMiniBoss; }

}  // namespace

bool LabyrinthState::Answers(int actionId) { return actionId >= kFirst && actionId <= kLast; }

void LabyrinthState::Load(const std::vector<std::pair<int64_t, int>>& heroes) {
    m_heroes.clear();
    m_heroKeys.clear();
    for (const auto& [id, key] : heroes) {
        if (m_heroes.size() < kBand) m_heroes.push_back({id, key, 100});
        m_heroKeys.push_back(key);
    }
    // BuildFloor takes positions modulo the size of this list, so a player without heroes gets the
    // key 1 instead of a division by zero.
    if (m_heroKeys.empty()) m_heroKeys.push_back(1);
    m_floor = 1;
    BuildFloor();
}

// The twelve key positions wrap around, so with five keys key(7) is entry 2 again. Power grows
// with the floor: on floor 3 the four enemy teams have 3000, 6000, 9000 and 12000.
void LabyrinthState::BuildFloor() {
    auto key = [this](size_t i) { return m_heroKeys[i % m_heroKeys.size()]; };
    const int64_t power = 1000 * m_floor;
    // Row 0 holds just the passed starting slot, so the first choice is made in row 1.
    m_rows = {{{kPassed, {}, 0}},
              {{kHealPotion, {}, 0}, {kSupport, {key(0), key(1)}, 0}, {kMinion1, {key(2), key(3)}, power}},
              {{kRevine, {}, 0}, {kSupport, {key(4), key(5)}, 0}, {kMinion2, {key(6), key(7)}, power * 2}},
              {{kMiniBoss, {key(8)}, power * 3}, {kBoss, {key(9), key(10), key(11)}, power * 4}}};
    m_row = 0;
    m_slot = 0;
    // Relics offered but not taken before the portal are lost with the floor.
    m_offered.clear();
}

// Just the row directly ahead can be entered, and none of its passed slots. Callers index m_rows
// straight after a true result, so both range tests have to stay. A missing number arrives as -1
// and fails, since m_row + 1 is at least 1.
bool LabyrinthState::Reachable(int64_t row, int64_t slot) const {
    if (row != m_row + 1 || row < 0 || row >= static_cast<int64_t>(m_rows.size())) return false;
    const auto& slots = m_rows[static_cast<size_t>(row)];
    return slot >= 0 && slot < static_cast<int64_t>(slots.size()) &&
           slots[static_cast<size_t>(slot)].type != kPassed;
}

// The whole entered row becomes passed, so choosing one slot gives up its neighbours. Callers must
// read the slot's type or hero keys before this call.
void LabyrinthState::MoveTo(int row, int slot) {
    // Slots behind the player are passed.
    for (Slot& s : m_rows[static_cast<size_t>(row)]) s.type = kPassed;
    m_row = row;
    m_slot = slot;
}

Reply LabyrinthState::Status(int actionId) const {
    pbdson::PbLabyrinth status;
    status.set_floor(m_floor);
    status.set_maxFloor(std::max(m_floor, 10));
    status.relicId() = m_relics;
    status.set_fishingStatus(m_floor % 2 == 1 ? 2 : 1);
    for (const Hero& h : m_heroes) {
        pbdson::PbHero hero;
        hero.set_id(h.id);
        hero.set_heroId(h.heroKey);
        hero.set_level(60);
        hero.info() = {h.hp, 5000};
        status.aHero().push_back(std::move(hero));
    }
    for (size_t r = 0; r < m_rows.size(); ++r)
        for (size_t s = 0; s < m_rows[r].size(); ++s) {
            const Slot& slot = m_rows[r][s];
            pbdson::PbLabyrinthStage stage;
            stage.set_row(static_cast<int>(r));
            stage.set_slotIndex(static_cast<int>(s));
            stage.set_type(slot.type);
            stage.set_atkPower(slot.power);
            stage.set_playerPosition(static_cast<int>(r) == m_row && static_cast<int>(s) == m_slot);
            // The same test guards the requests, so the path shown to the client agrees with what
            // Answer lets it enter.
            stage.set_validPath(Reachable(static_cast<int64_t>(r), static_cast<int64_t>(s)));
            for (int key : slot.heroKeys) {
                pbdson::PbHero hero;
                hero.set_heroId(key);
                hero.set_level(50 + m_floor);
                hero.info() = {slot.type == kSupport ? 4000 : 100};
                stage.aHero().push_back(std::move(hero));
            }
            status.maps().push_back(std::move(stage));
        }
    return Reply{actionId, Bytes(status)};
}

Reply LabyrinthState::Answer(int actionId, const std::vector<uint8_t>& request,
                             std::map<int, int64_t>& consumables) {
    const std::vector<int64_t> asked = Asked(request);
    auto at = [&asked](size_t i) { return i < asked.size() ? asked[i] : int64_t{-1}; };
    switch (actionId) {
        case 610:
            return Status(610);
        case 611: {
            if (!Reachable(at(0), at(1))) return Refuse("This slot cannot be entered now");
            // Copied by value, because MoveTo overwrites the slot's type and the relic offer below
            // still needs it.
            const int type = m_rows[static_cast<size_t>(at(0))][static_cast<size_t>(at(1))].type;
            if (!IsEnemy(type)) return Refuse("No enemy here");
            pbdson::PbListBattleResult record = ModeReplies::BattleRecord(611, kModeChallenge, {});
            // Health is a percentage with a lowest value of 1 here: four fights take a full hero
            // through 75, 50 and 25 to 1.
            for (Hero& h : m_heroes) h.hp = std::max(1, h.hp - kFightLoss);
            MoveTo(static_cast<int>(at(0)), static_cast<int>(at(1)));
            if (type == kMiniBoss || type == kBoss) {
                // Floor 1 offers relics 2, 3 and 4; floor 5 has remainder 0 and offers 1, 2 and 3.
                m_offered = {1 + m_floor % 5, 2 + m_floor % 5, 3 + m_floor % 5};
                pbdson::CommonVector info;
                info.aLong() = {m_offered.begin(), m_offered.end()};
                record.set_info(info);
            }
            return Reply{611, Bytes(record)};
        }
        case 612: {
            if (!Reachable(at(0), at(1))) return Refuse("This slot cannot be entered now");
            const Slot& slot = m_rows[static_cast<size_t>(at(0))][static_cast<size_t>(at(1))];
            if (slot.type != kSupport || at(2) < 0 || at(2) >= static_cast<int64_t>(slot.heroKeys.size()))
                return Refuse("No such support hero");
            // Each joined hero gets an id of its own from the counter, so the same key taken twice
            // still makes two heroes.
            const Hero joined{m_nextHeroId++, slot.heroKeys[static_cast<size_t>(at(2))], 100};
            m_heroes.push_back(joined);
            MoveTo(static_cast<int>(at(0)), static_cast<int>(at(1)));
            pbdson::PbHero hero;
            hero.set_id(joined.id);
            hero.set_heroId(joined.heroKey);
            hero.set_level(60);
            hero.info() = {100, 5000};
            return Reply{612, Bytes(hero)};
        }
        case 613: {
            if (at(0) < 0 || at(0) >= static_cast<int64_t>(m_offered.size()))
                return Refuse("No relic offered");
            const int relic = m_offered[static_cast<size_t>(at(0))];
            m_relics.push_back(relic);
            // An offer is good for one relic: with the list empty, a second request fails the
            // range test until another boss or mini-boss is fought.
            m_offered.clear();
            return Numbers(613, {relic});
        }
        case 614:
        case 616: {
            if (!Reachable(at(0), at(1))) return Refuse("This slot cannot be entered now");
            const int type = m_rows[static_cast<size_t>(at(0))][static_cast<size_t>(at(1))].type;
            // Healing and reviving share the way in, and the action id decides which potion the
            // slot must hold.
            if (type != (actionId == 614 ? kHealPotion : kRevine)) return Refuse("No such potion here");
            std::vector<int64_t> pairs;
            if (actionId == 614) {
                for (Hero& h : m_heroes)
                    if (h.hp >= 1) {
                        // A hero at 85 ends at 100, not 115. Heroes already full are reported as
                        // well.
                        h.hp = std::min(100, h.hp + kHeal);
                        pairs.insert(pairs.end(), {h.id, h.hp});
                    }
            } else {
                auto dead =
                    std::find_if(m_heroes.begin(), m_heroes.end(), [](const Hero& h) { return h.hp < 1; });
                // With nobody fallen the reply carries no numbers, yet the move below still uses
                // the row up.
                if (dead != m_heroes.end()) {
                    dead->hp = kRevive;
                    pairs = {dead->id, dead->hp};
                }
            }
            MoveTo(static_cast<int>(at(0)), static_cast<int>(at(1)));
            return Numbers(actionId, std::move(pairs));
        }
        case 615: {
            // With four rows the player must stand in row 3, whichever of its slots was entered.
            if (m_row < static_cast<int>(m_rows.size()) - 1) return Refuse("The portal is not reached yet");
            ++m_floor;
            BuildFloor();
            return Status(615);
        }
        case 617: {
            int64_t& owned = consumables[kReviveAllItem];
            if (owned < 1) return Refuse("Not enough items");
            // The item is spent even when all heroes are at 100; the list of pairs is then empty.
            owned -= 1;
            pbdson::ListCommonVector list;
            pbdson::CommonVector reward;
            reward.aLong() = {kRewardMaterial, kConsumableKind, kReviveAllItem, owned, -1};
            pbdson::CommonVector pairs;
            for (Hero& h : m_heroes)
                if (h.hp < 100) {
                    h.hp = 100;
                    pairs.aLong().insert(pairs.aLong().end(), {h.id, h.hp});
                }
            list.aVector() = {reward, pairs};
            return Reply{617, Bytes(list)};
        }
        case 618: {
            pbdson::CommonVector v;
            v.aString() = {"", "Heals every living hero by 30%.", "Brings one fallen hero back at 50%."};
            return Reply{618, Bytes(v)};
        }
        default:
            return Refuse("Unknown request");
    }
}

}  // namespace devserver
