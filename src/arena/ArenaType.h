#pragma once
// Arena type numbers and the constants bound to each type, as one table.
#include "formation/ModePlay.h"
#include "requests/LineupType.h"

enum class ArenaType {
    UNKNOW = 0,
    CRYSTAL_CROWN = 1,
    TRIAL_OF_CHAMPION = 2,
    ALL_STARS_LEAGUE = 3,
    CRYSTAL_CROWN_NEWBIE = 4,
    TRIAL_OF_NEWBIE = 5,
};

// Per-type constants. A request number of 0 means the type has none.
struct ArenaTypeInfo {
    ArenaType type = ArenaType::UNKNOW;
    ModePlay mode = ModePlay::NONE;
    const char* scene = "";
    int gateway = 0;
    const char* helpKey = "";
    LineupType lineupType = LineupType::CAMPAIGN;
    int status = 0;
    int records = 0;
    int defence = 0;
    int search = 0;
    int battle = 0;
    int revenge = 0;
    int topList = 0;
    int rewardList = 0;
    int newRecordPush = 0;
    int lastSeasonTop = 0;
    int buyTicket = 0;
    // Index of the season countdown in the 327 status vector; -1 when it has none.
    int countdownIndex = -1;
    bool newbie = false;
};

// The row of a type; UNKNOW and numbers outside 1..5 give the UNKNOW row.
const ArenaTypeInfo& GetArenaTypeInfo(ArenaType type);
const ArenaTypeInfo& GetArenaTypeInfo(int type);
