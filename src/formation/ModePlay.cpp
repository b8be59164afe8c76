/*
 * Turns a mode into its name by using the mode's number as an index into a table.
 */
#include "formation/ModePlay.h"

#include <array>
#include <string>

namespace {

// The position is the enum value, so the order must follow ModePlay: index 2 is "MODE_CAMPAIGN". A
// new mode needs its name at its own index and a larger array size; an entry left out would be a
// null pointer, which cannot become a string.
constexpr std::array<const char*, 29> kModeNames = {
    "NONE",
    "MODE_RAID",
    "MODE_CAMPAIGN",
    "MODE_TOWER_OBLIVION",
    "MODE_TOWER2",
    "MODE_ASPEN_DUNGEON",
    "MODE_GUILD_BOSS",
    "MODE_FRIEND_BOSS",
    "MODE_BROKEN_SPACE",
    "MODE_BOSS_SERVER",
    "MODE_SEAL_LAND",
    "MODE_ISLAND_BOSS",
    "MODE_ISLAND_CREEP",
    "MODE_CRYSTALCROWN",
    "MODE_TRIALOFCHAMPION",
    "MODE_ALLSTARSLEAGUE",
    "MODE_PRACTICE",
    "MODE_CHALLENGE",
    "MODE_CLOUD_VILLAGE",
    "MODE_MAZE",
    "MODE_RAID_RAIN_VILLAGE",
    "MODE_RAID_SAND_VILLAGE",
    "MODE_RAID_MISTINESS_VILLAGE",
    "MODE_HELP_FRIEND",
    "MODE_FRIEND_ATTACK",
    "MODE_TOWER_BOSS",
    "MODE_SAVE_GUILD_WAR",
    "MODE_CRYSTALCROWN_NEWBIE",
    "MODE_TRIALCHAMPION_NEWBIE",
};

}  // namespace

std::string ModePlayName(ModePlay mode) {
    int value = static_cast<int>(mode);
    if (value >= 0 && value < static_cast<int>(kModeNames.size()))
        return kModeNames[static_cast<size_t>(value)];
    return std::to_string(value);
}
