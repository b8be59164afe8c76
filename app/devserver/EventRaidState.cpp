/*
 * Keeps three raid villages in memory and answers the requests about them. Load fills the villages
 * from JSON once, then Answer picks one by the first number asked, checks the request and only
 * then changes turns, purchases or the caller's purse, so a refusal leaves everything as it was.
 * The changes are not written back to the file.
 */
#include "EventRaidState.h"

#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"

namespace devserver {

using namespace ModeReplies;
using StateTables::Cell;

namespace {
constexpr int kModeRaidRain = 20;
}  // namespace

// A row's position in "villages" is its raid type. Rows past the third are ignored, and a village
// without a row keeps the header's defaults and an empty ladder.
void EventRaidState::Load(const std::filesystem::path& dataDir) {
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/event_raid.json");
    if (file.is_object())
        if (auto it = file.find("villages"); it != file.end() && it->is_array())
            for (size_t i = 0; i < m_villages.size() && i < it->size(); ++i) {
                const nlohmann::json& row = (*it)[i];
                Village& v = m_villages[i];
                v.turns = static_cast<int>(Cell(row, "turns"));
                v.maxTurns = static_cast<int>(Cell(row, "maxTurns"));
                v.buyLeft = static_cast<int>(Cell(row, "buyLeft"));
                v.price = Cell(row, "price");
                if (auto c = row.find("challenges"); c != row.end() && c->is_array())
                    for (const auto& entry : *c) {
                        Challenge challenge{
                            Cell(entry, "power"), Cell(entry, "levelRequire"), Cell(entry, "gold"), {}};
                        if (auto m = entry.find("monsters"); m != entry.end() && m->is_array())
                            for (const auto& id : *m)
                                if (id.is_number_integer()) challenge.monsters.push_back(id.get<int64_t>());
                        // Challenges are appended, so a second Load on the same object would
                        // lengthen the ladder and not replace it.
                        v.challenges.push_back(std::move(challenge));
                    }
            }
}

Reply EventRaidState::Status(int raidType) const {
    const Village& v = Of(raidType);
    std::vector<std::vector<int64_t>> vectors = {{v.buyLeft, v.turns, v.maxTurns, v.price}};
    for (const Challenge& c : v.challenges) {
        // The -1 closes the reward; whatever follows it is monster ids, as many as the challenge
        // has.
        std::vector<int64_t> row = {c.power, c.levelRequire, kGold, c.gold, -1};
        row.insert(row.end(), c.monsters.begin(), c.monsters.end());
        vectors.push_back(std::move(row));
    }
    return Vectors(316, vectors);
}

Reply EventRaidState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse) {
    if (asked.empty()) return Refuse("Invalid request");
    // A type outside 0 to 2 is answered as type 0, so the index below stays inside the array.
    const int raidType = Slot(static_cast<int>(asked[0]));
    Village& v = m_villages[static_cast<size_t>(raidType)];
    switch (actionId) {
        case 316:
            return Status(raidType);
        case 317:
        case 349: {
            const bool sweep = actionId == 349;
            if (asked.size() < (sweep ? 3u : 2u)) return Refuse("Invalid request");
            const int64_t index = asked[1];
            if (index < 0 || index >= static_cast<int64_t>(v.challenges.size()))
                return Refuse("Unknown challenge");
            // A battle costs one turn. A sweep of 3 with 5 turns left and a reward of 1000 pays
            // 3000 and leaves 2.
            const int64_t turns = sweep ? asked[2] : 1;
            if (turns < 1 || turns > v.turns) return Refuse("You have run out of turns");
            v.turns -= static_cast<int>(turns);
            const Challenge& c = v.challenges[static_cast<size_t>(index)];
            return Battle(actionId, kModeRaidRain + raidType, PayGold(purse.gold, c.gold * turns));
        }
        case 318: {
            if (asked.size() < 2 || asked[1] < 1) return Refuse("Invalid request");
            const int64_t number = asked[1];
            // Checked ahead of the price, this caps the number at the purchases left, which also
            // keeps the casts to int below from losing digits.
            if (number > v.buyLeft) return Refuse("No purchases left today");
            if (number * v.price > purse.gem) return Refuse("Not enough gems");
            purse.gem -= number * v.price;
            v.buyLeft -= static_cast<int>(number);
            // The maximum is not applied here: 2 turns bought at 5 of 5 give 7 of 5.
            v.turns += static_cast<int>(number);
            return Numbers(318, {v.buyLeft, v.turns, v.maxTurns, purse.gem});
        }
        default:
            return Refuse("Unknown request");
    }
}

}  // namespace devserver
