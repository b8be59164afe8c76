/*
 * Keeps one level per faction and lets the player climb it, sweep what is cleared and buy turns.
 * Load lays the file's values over the defaults, and Answer checks a request, changes the counters
 * and the caller's purse in place, then replies with the result. A challenge raises the faction's
 * level, which in turn opens the level below it to sweeps. Payouts and the reward tables share the
 * same two gold formulas, so what is shown is what is paid.
 */
#include "SealedLandState.h"

#include <nlohmann/json.hpp>
#include <string>

#include "ModeReplies.h"
#include "StateTables.h"

namespace devserver {

using namespace ModeReplies;
using StateTables::Cell;

namespace {

constexpr int kModeMaze = 19;
constexpr int kLight = 6;

// Level 7 pays 7000 gold, or 14000 for kLight. The level is widened first so the product is taken
// in 64 bits.
int64_t WinGold(int serverFaction, int level) {
    return (serverFaction == kLight ? 2000 : 1000) * int64_t{level};
}
// A fifth of the win for the same level and faction.
int64_t SmashGold(int serverFaction, int level) {
    return (serverFaction == kLight ? 400 : 200) * int64_t{level};
}

}  // namespace

void SealedLandState::Load(const std::filesystem::path& dataDir) {
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/sealed_land.json");
    if (file.is_object()) {
        // A shorter list leaves the remaining factions at level 1, extra entries are ignored, and
        // an entry that is no integer keeps its default.
        if (auto it = file.find("levels"); it != file.end() && it->is_array())
            for (size_t i = 0; i < m_levels.size() && i < it->size(); ++i)
                if ((*it)[i].is_number_integer()) m_levels[i] = (*it)[i].get<int>();
        // Each key is tested first so that an absent one keeps the member's default.
        if (file.contains("limit")) m_limit = static_cast<int>(Cell(file, "limit"));
        if (file.contains("smash")) m_smash = static_cast<int>(Cell(file, "smash"));
        if (file.contains("smashBuyLeft")) m_smashBuyLeft = static_cast<int>(Cell(file, "smashBuyLeft"));
        if (file.contains("attack")) m_attack = static_cast<int>(Cell(file, "attack"));
        if (file.contains("priceSmash")) m_priceSmash = Cell(file, "priceSmash");
        if (file.contains("priceAttack")) m_priceAttack = Cell(file, "priceAttack");
    }
}

// Twelve numbers in fixed order: two prices, three turn counters, six levels by slot, then the
// limit.
std::vector<int64_t> SealedLandState::Status() const {
    std::vector<int64_t> v = {m_priceSmash, m_priceAttack, m_smash, m_smashBuyLeft, m_attack};
    for (int level : m_levels) v.push_back(level);
    v.push_back(m_limit);
    return v;
}

Reply SealedLandState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse) {
    switch (actionId) {
        case 650:
            return Numbers(650, Status());
        case 651: {
            if (asked.size() < 3) return Refuse("Invalid request");
            const int faction = static_cast<int>(asked[0]);
            const int level = static_cast<int>(asked[1]);
            const int turns = static_cast<int>(asked[2]);
            // LevelOf is the level still to be fought, so it is not sweepable itself: at 5, levels
            // 1 to 4 are.
            if (level < 1 || level >= LevelOf(faction)) return Refuse("This level is not cleared yet");
            if (turns < 1 || turns > m_smash) return Refuse("Not enough sweep turns");
            m_smash -= turns;
            std::vector<int64_t> reply = {m_smash};
            // All turns are paid in one sum: faction 6, level 4 and 3 turns give 400 x 4 x 3 =
            // 4800 gold. The records follow the turns left.
            for (int64_t n : PayGold(purse.gold, SmashGold(faction, level) * turns)) reply.push_back(n);
            return Numbers(651, reply);
        }
        case 652: {
            if (asked.empty()) return Refuse("Invalid request");
            const int faction = static_cast<int>(asked[0]);
            // A reference, so the increment below moves the stored level. A faction outside 1 to 6
            // uses the first slot.
            int& level = m_levels[static_cast<size_t>(Slot(faction))];
            // The level ends one past the limit: with 30 levels, 31 means all are cleared, and
            // level 30 can still be swept.
            if (level > m_limit) return Refuse("Every level is cleared");
            if (m_attack < 1) return Refuse("No attack turns left");
            --m_attack;
            // Paid before the level goes up, so the gold is that of the level just won. No outcome
            // is checked: each accepted challenge counts as a win.
            std::vector<int64_t> bonus = PayGold(purse.gold, WinGold(faction, level));
            ++level;
            return Battle(652, kModeMaze, std::move(bonus));
        }
        case 653: {
            if (asked.size() < 2 || asked[1] < 1) return Refuse("Invalid request");
            // Any first number other than 1 means sweep turns.
            const bool attack = asked[0] == 1;
            const int64_t number = asked[1];
            if (!attack && number > m_smashBuyLeft) return Refuse("No more sweep turns to buy today");
            const int64_t cost = number * (attack ? m_priceAttack : m_priceSmash);
            if (cost > purse.gem) return Refuse("Not enough gems");
            purse.gem -= cost;
            if (attack) {
                m_attack += static_cast<int>(number);
            } else {
                m_smash += static_cast<int>(number);
                // The number is at most m_smashBuyLeft here, so the casts lose nothing and the
                // allowance cannot drop below 0.
                m_smashBuyLeft -= static_cast<int>(number);
            }
            return Numbers(653, {purse.gem, m_smash, m_smashBuyLeft, m_attack});
        }
        case 654: {
            std::vector<std::vector<int64_t>> tables;
            // Faction 1 stands for the ordinary tables, which are the same for every faction but
            // kLight. The reply holds six vectors: powers, wins and sweeps for it, then the same
            // three for kLight.
            for (int faction : {1, kLight}) {
                std::vector<int64_t> powers, wins, smashes;
                for (int level = 1; level <= m_limit; ++level) {
                    // Only the base differs for kLight: level 3 gives 1300, or 2300 there.
                    powers.push_back((faction == kLight ? 2000 : 1000) + 100 * int64_t{level});
                    // Each level adds three numbers, so level n starts at index 3 x (n - 1); level
                    // 2 of the ordinary table is kGold, 2000, -1.
                    for (int64_t n : {int64_t{kGold}, WinGold(faction, level), int64_t{-1}})
                        wins.push_back(n);
                    for (int64_t n : {int64_t{kGold}, SmashGold(faction, level), int64_t{-1}})
                        smashes.push_back(n);
                }
                tables.push_back(powers);
                tables.push_back(wins);
                tables.push_back(smashes);
            }
            return Vectors(654, tables);
        }
        default:
            return Refuse("Unknown request");
    }
}

}  // namespace devserver
