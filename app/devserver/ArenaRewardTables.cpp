/*
 * Turns the reward file into rank bands once, at Load, and serves them from memory afterwards.
 * Load reads the list of rows named for each action in kSources and stores its bands in m_bands
 * under the action id; Answer looks them up and packs each band as one vector of numbers. Until
 * Load has run, a known action is answered with an empty list.
 */
#include "ArenaRewardTables.h"

#include <nlohmann/json.hpp>
#include <string>

#include "StateTables.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Cell;

constexpr int kRewardGem = 2;
constexpr int kRewardMaterial = 3;
constexpr int kConsumable = 1;
constexpr int kMagicDust = 3;
constexpr int kGloryCoin = 19;

// Which part of the reward table each reply reads.
struct TableSource {
    int actionId;
    const char* key;
};
constexpr TableSource kSources[] = {
    {ArenaRewardTables::kDailyCrystal, "daily_reward"},
    {ArenaRewardTables::kSeasonTrial, "trial_of_champion_reward"},
    {ArenaRewardTables::kSeasonCrystalNewbie, "season_reward"},
    {ArenaRewardTables::kSeasonTrialNewbie, "trial_of_champion_reward"},
};

// Limits 1, 3, 3, 10 give the bands [1, 1], [2, 3] and [4, 10]: the second 3 lies below the next
// free rank, 4, and is dropped. A reward part of zero is left out, so a first row of limit 1 that
// pays just 50 gems becomes [1, 1, 2, 50].
std::vector<std::vector<int64_t>> BandsOf(const json& rows) {
    std::vector<std::vector<int64_t>> bands;
    int64_t best = 1;
    if (!rows.is_array()) return bands;
    for (const json& row : rows) {
        if (!row.is_object()) continue;
        const int64_t worst = Cell(row, "limit_rank");
        if (worst < best) continue;
        std::vector<int64_t> band = {best, worst};
        if (const int64_t gems = Cell(row, "diamonds"); gems > 0) band.insert(band.end(), {kRewardGem, gems});
        if (const int64_t dust = Cell(row, "magic_dust"); dust > 0)
            band.insert(band.end(), {kRewardMaterial, kConsumable, kMagicDust, dust});
        if (const int64_t glory = Cell(row, "glory_coin"); glory > 0)
            band.insert(band.end(), {kRewardMaterial, kConsumable, kGloryCoin, glory});
        bands.push_back(std::move(band));
        best = worst + 1;
    }
    return bands;
}

}  // namespace

bool ArenaRewardTables::Answers(int actionId) {
    for (const TableSource& source : kSources)
        if (source.actionId == actionId) return true;
    return false;
}

void ArenaRewardTables::Load(const std::filesystem::path& dataDir) {
    const json tables = StateTables::ReadJson(dataDir / "resources/_Pack/Db_En/db_arena_reward.json");
    m_bands.clear();
    // The free function needs its namespace spelled out, as the member BandsOf hides it here. A
    // file that is no JSON object still leaves an empty entry for each action.
    for (const TableSource& source : kSources)
        m_bands[source.actionId] =
            tables.is_object() ? devserver::BandsOf(tables.value(source.key, json::array()))
                               : std::vector<std::vector<int64_t>>();
}

// Returns a reference, so the empty result has to be a static that outlives the call.
const std::vector<std::vector<int64_t>>& ArenaRewardTables::BandsOf(int actionId) const {
    static const std::vector<std::vector<int64_t>> kNone;
    auto it = m_bands.find(actionId);
    return it == m_bands.end() ? kNone : it->second;
}

std::optional<ArenaRewardTables::Reply> ArenaRewardTables::Answer(int actionId) const {
    if (!Answers(actionId)) return std::nullopt;
    pbdson::ListCommonVector list;
    for (const auto& band : BandsOf(actionId)) {
        pbdson::CommonVector v;
        v.aLong() = band;
        list.aVector().push_back(std::move(v));
    }
    return Reply{actionId, StateTables::Bytes(list)};
}

}  // namespace devserver
