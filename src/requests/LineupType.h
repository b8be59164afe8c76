#pragma once
// The kind of line-up asked for of another player (DataSender::GetPlayerLineUp).

enum class LineupType {
    CAMPAIGN = 1,
    FRIEND = 2,
    CELESTIAL = 3,
    GUILD_BOSS = 4,
    ARENA_CRYSTAL = 5,
    ARENA_TRIAL_CHAMPION = 6,
    ARENA_ALL_STARS_LEAGUE = 7,
};
