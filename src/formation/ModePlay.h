#pragma once
// Battle modes; line-up rules are keyed by them and the server is sent their numbers.
#include <string>

enum class ModePlay {
    NONE = 0,
    MODE_RAID = 1,
    MODE_CAMPAIGN = 2,
    MODE_TOWER_OBLIVION = 3,
    MODE_TOWER2 = 4,
    MODE_ASPEN_DUNGEON = 5,
    MODE_GUILD_BOSS = 6,
    MODE_FRIEND_BOSS = 7,
    MODE_BROKEN_SPACE = 8,
    MODE_BOSS_SERVER = 9,
    MODE_SEAL_LAND = 10,
    MODE_ISLAND_BOSS = 11,
    MODE_ISLAND_CREEP = 12,
    MODE_CRYSTALCROWN = 13,
    MODE_TRIALOFCHAMPION = 14,
    MODE_ALLSTARSLEAGUE = 15,
    MODE_PRACTICE = 16,
    MODE_CHALLENGE = 17,
    MODE_CLOUD_VILLAGE = 18,
    MODE_MAZE = 19,
    MODE_RAID_RAIN_VILLAGE = 20,
    MODE_RAID_SAND_VILLAGE = 21,
    MODE_RAID_MISTINESS_VILLAGE = 22,
    MODE_HELP_FRIEND = 23,
    MODE_FRIEND_ATTACK = 24,
    MODE_TOWER_BOSS = 25,
    MODE_SAVE_GUILD_WAR = 26,
    MODE_CRYSTALCROWN_NEWBIE = 27,
    MODE_TRIALCHAMPION_NEWBIE = 28,
};

// The enumerator's name ("MODE_CAMPAIGN"), or the number for a value outside the enumeration.
std::string ModePlayName(ModePlay mode);
