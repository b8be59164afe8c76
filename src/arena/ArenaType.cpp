/*
 * Keeps the constants of each arena type in one fixed table and looks them up by type number. Row
 * 0 is left at its defaults and doubles as the answer for unknown numbers. The rows must stay in
 * the order of the enum values, because the lookup goes by position and does not read a row's own
 * type field.
 */
#include "arena/ArenaType.h"

#include <array>

namespace {

using M = ModePlay;
using L = LineupType;

// type, mode, scene, gateway, help, lineup, status, records, defence, search, battle, revenge, top, reward,
// push, last season top, ticket, countdown index, newbie
const std::array<ArenaTypeInfo, 6> kArenaTypes = {{
    {},
    {ArenaType::CRYSTAL_CROWN, M::MODE_CRYSTALCROWN, "CrystalCrownScene", 8, "help_crystal_crown",
     L::ARENA_CRYSTAL, 328, 329, 331, 333, 334, 330, 340, 335, 345, 347, 332, 1, false},
    {ArenaType::TRIAL_OF_CHAMPION, M::MODE_TRIALOFCHAMPION, "TrialOfChampionScene", 28, "help_trial_champion",
     L::ARENA_TRIAL_CHAMPION, 336, 337, 339, 341, 342, 338, 343, 358, 346, 348, 0, 3, false},
    {ArenaType::ALL_STARS_LEAGUE, M::MODE_ALLSTARSLEAGUE, "AllStarsLeagueScene", 1, "",
     L::ARENA_ALL_STARS_LEAGUE, 550, 551, 552, 553, 554, 0, 555, 0, 556, 0, 0, -1, false},
    {ArenaType::CRYSTAL_CROWN_NEWBIE, M::MODE_CRYSTALCROWN_NEWBIE, "CrystalCrownNewbieScene", 36,
     "help_crystal_crown_newbie", L::ARENA_CRYSTAL, 1020, 1021, 1023, 1025, 1026, 1022, 1028, 1027, 1029,
     1030, 1024, 7, true},
    {ArenaType::TRIAL_OF_NEWBIE, M::MODE_TRIALCHAMPION_NEWBIE, "TrialOfNewbieScene", 37,
     "help_trial_champion_newbie", L::ARENA_TRIAL_CHAMPION, 1040, 1041, 1043, 1044, 1045, 1042, 1046, 1049,
     1047, 1048, 0, 9, true},
}};

}  // namespace

// The range test runs on the signed number before the cast, so -1 is caught instead of becoming a
// huge index. The reference points into a static table, so callers may keep it.
const ArenaTypeInfo& GetArenaTypeInfo(int type) {
    if (type < 1 || type >= static_cast<int>(kArenaTypes.size())) return kArenaTypes[0];
    return kArenaTypes[static_cast<size_t>(type)];
}

const ArenaTypeInfo& GetArenaTypeInfo(ArenaType type) { return GetArenaTypeInfo(static_cast<int>(type)); }
