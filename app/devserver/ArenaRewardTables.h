#pragma once
// The arenas' reward tables as the stand-in game server answers them, from the reward table
// dataDir/resources/_Pack/Db_En/db_arena_reward.json: 335 the crystal crown's daily rows, 358 the
// trial's season rows, 1027 the crystal crown newbie's season rows and 1049 the trial newbie's season
// rows. Each row becomes a rank band [best, worst, reward in preview form], the best rank one past the
// previous row's "limit_rank"; "diamonds" pay gems, "magic_dust" and "glory_coin" their consumables.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace devserver {

class ArenaRewardTables {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
    };
    static constexpr int kDailyCrystal = 335;
    static constexpr int kSeasonTrial = 358;
    static constexpr int kSeasonCrystalNewbie = 1027;
    static constexpr int kSeasonTrialNewbie = 1049;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir);
    // The bands of the asked table, as a ListCommonVector; nullopt for another action.
    std::optional<Reply> Answer(int actionId) const;
    // The bands of a table, for the tests.
    const std::vector<std::vector<int64_t>>& BandsOf(int actionId) const;

private:
    std::map<int, std::vector<std::vector<int64_t>>> m_bands;
};

}  // namespace devserver
