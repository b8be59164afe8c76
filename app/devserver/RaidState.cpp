/*
 * Answers raid requests against a list of islands and one boss, with times measured against the
 * now the caller passes in. Load sets the starting state, and Answer then changes it request by
 * request. Attacks on islands and direct attacks on the boss are paid for in daffodils from the
 * purse, while friend assists draw on their own counter. Each case makes its refusal checks before
 * it spends or pays anything.
 */
#include "RaidState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"

namespace devserver {

using namespace ModeReplies;
using StateTables::Cell;

namespace {

constexpr int kModeCloudVillage = 18;
constexpr size_t kGuardSlots = 6;

std::vector<int64_t> Ids(const nlohmann::json& row, const char* key) {
    std::vector<int64_t> out;
    if (auto it = row.find(key); it != row.end() && it->is_array())
        for (const auto& n : *it)
            if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

}  // namespace

void RaidState::Load(const std::filesystem::path& dataDir) {
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/island_raid.json");
    if (file.is_object()) {
        // The contains checks keep a member's earlier value when the key is absent, instead of
        // replacing it with what Cell reads.
        if (file.contains("daffodils")) m_startDaffodils = Cell(file, "daffodils");
        if (file.contains("ruinSeconds")) m_ruinSeconds = Cell(file, "ruinSeconds");
        if (file.contains("zoneSeconds")) m_zoneSeconds = Cell(file, "zoneSeconds");
        if (auto it = file.find("islands"); it != file.end() && it->is_array())
            for (const auto& row : *it)
                m_islands.push_back(Island{Cell(row, "id"), Cell(row, "power"), Ids(row, "guards"),
                                           Cell(row, "level"), Cell(row, "gold"), 0});
        if (auto it = file.find("boss"); it != file.end() && it->is_object()) {
            const nlohmann::json& boss = *it;
            m_bossId = Cell(boss, "id");
            m_bossPower = Cell(boss, "power");
            m_bossMonster = Cell(boss, "monster");
            m_bossLevel = Cell(boss, "level");
            m_bossMaxHp = m_bossHp = Cell(boss, "hp");
            m_bossDamage = Cell(boss, "damage");
            m_bossGold = Cell(boss, "gold");
            m_maxAssists = m_assists = static_cast<int>(Cell(boss, "assists"));
        }
        m_friends = Ids(file, "friends");
    }
}

// The pointer leads into m_islands, so changes through it last, but it is valid only while the
// vector doesn't grow. An unknown id gives null, and with duplicate ids the first island wins.
RaidState::Island* RaidState::Find(int64_t id) {
    for (Island& island : m_islands)
        if (island.id == id) return &island;
    return nullptr;
}

std::vector<int64_t> RaidState::BossVector(int64_t now) const {
    return {m_bossId,
            m_bossPower,
            m_bossHp > 0 ? 1 : 0,
            std::max<int64_t>(0, m_zoneUntil - now),
            m_bossMonster,
            m_bossLevel,
            m_bossHp,
            m_bossMaxHp,
            m_assists,
            m_maxAssists};
}

Reply RaidState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t now) {
    // The zone timer has no clock of its own; the first request at or after its end restarts it
    // from now. With 3600 seconds, an end at 1000 and a request at 1500, the new end is 5100.
    if (m_zoneUntil <= now) m_zoneUntil = now + m_zoneSeconds;
    int64_t& daffodils = purse.consumables[kDaffodil];
    switch (actionId) {
        case 417: {
            std::vector<std::vector<int64_t>> vectors = {{daffodils, 0}};
            for (const Island& island : m_islands) {
                const bool open = Attackable(island, now);
                // The fourth number changes meaning with the flag before it: seconds left in the
                // zone for an open island, seconds until the ruin ends for a closed one.
                std::vector<int64_t> v = {island.id, island.power, open ? 1 : 0,
                                          open ? m_zoneUntil - now : island.ruinUntil - now};
                // Always writes six guard slots of four numbers, so each island's vector has 4 +
                // 24 + 2 = 30 numbers and the gold pair sits at a fixed place. An empty slot at
                // level 5 is [0, 5, 0, 100]; guard 11 on an open island is [11, 5, 100, 100].
                for (size_t g = 0; g < kGuardSlots; ++g) {
                    const int64_t id = g < island.guards.size() ? island.guards[g] : 0;
                    for (int64_t n : {id, island.level, open && id ? int64_t{100} : int64_t{0}, int64_t{100}})
                        v.push_back(n);
                }
                for (int64_t n : {int64_t{kGold}, island.gold}) v.push_back(n);
                vectors.push_back(std::move(v));
            }
            return Vectors(417, vectors);
        }
        case 418:
            return Numbers(418, BossVector(now));
        case 419: {
            if (asked.empty()) return Refuse("Invalid request");
            if (daffodils < 1) return Refuse("Not enough daffodils");
            // The boss isn't in m_islands, so its id is compared before Find is tried.
            if (asked[0] == m_bossId) {
                if (m_bossHp <= 0) return Refuse("The void boss is in ruins");
                --daffodils;
                // The boss keeps its damage between attacks, and each hit pays m_bossGold, not
                // just the last one.
                m_bossHp = std::max<int64_t>(0, m_bossHp - m_bossDamage);
                return Battle(419, kModeCloudVillage, PayGold(purse.gold, m_bossGold));
            }
            Island* island = Find(asked[0]);
            if (!island || !Attackable(*island, now)) return Refuse("This island cannot be attacked");
            --daffodils;
            // Closes the island for a while: attacked at 1000 with 600 ruin seconds, it stays in
            // ruins until 1600.
            island->ruinUntil = now + m_ruinSeconds;
            return Battle(419, kModeCloudVillage, PayGold(purse.gold, island->gold));
        }
        case 420: {
            // The number must be at least 1, since a negative one would pass the stock check and
            // add daffodils when it is subtracted.
            if (asked.size() < 2 || asked[1] < 1) return Refuse("Invalid request");
            const int64_t number = asked[1];
            if (number > daffodils) return Refuse("Not enough daffodils");
            int64_t gold = 0;
            if (asked[0] == m_bossId) {
                if (m_bossHp <= 0) return Refuse("The void boss is in ruins");
                // One daffodil counts as one hit. Three hits of 30 damage take the boss from 200
                // HP to 110 and pay three times its gold.
                m_bossHp = std::max<int64_t>(0, m_bossHp - m_bossDamage * number);
                gold = m_bossGold * number;
            } else {
                Island* island = Find(asked[0]);
                if (!island || !Attackable(*island, now)) return Refuse("This island cannot be attacked");
                gold = island->gold * number;
            }
            // Spent only here, after the refusals of both branches, so a refused request costs
            // nothing.
            daffodils -= number;
            std::vector<int64_t> reply = {asked[0]};
            for (int64_t n : PayGold(purse.gold, gold)) reply.push_back(n);
            return Numbers(420, reply);
        }
        // Adds up cost and gold for every open island before touching the purse. It is all or
        // nothing: three open islands with two daffodils are refused, not attacked in part.
        case 421: {
            int64_t gold = 0, spent = 0;
            for (const Island& island : m_islands)
                if (Attackable(island, now)) {
                    gold += island.gold;
                    ++spent;
                }
            if (spent == 0) return Refuse("No island can be attacked");
            if (spent > daffodils) return Refuse("Not enough daffodils");
            daffodils -= spent;
            return Numbers(421, PayGold(purse.gold, gold));
        }
        case 423: {
            // The empty check comes first because asked[0] may be read only if it exists.
            if (asked.empty() || std::find(m_friends.begin(), m_friends.end(), asked[0]) == m_friends.end())
                return Refuse("This friend cannot assist");
            if (m_assists < 1) return Refuse("No assists left");
            if (m_bossHp <= 0) return Refuse("The void boss is in ruins");
            // An assist uses up one of m_assists and no daffodil, but hits and pays like a single
            // attack on the boss.
            --m_assists;
            m_bossHp = std::max<int64_t>(0, m_bossHp - m_bossDamage);
            return Battle(423, kModeCloudVillage, PayGold(purse.gold, m_bossGold));
        }
        default:
            return Refuse("Unknown request");
    }
}

}  // namespace devserver
