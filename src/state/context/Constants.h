/*
 * Gathers the client's settings in one class with two kinds of member. The mutable statics get
 * their values at start-up from RestoreInitialValues, which also puts them back at shutdown. The
 * constexpr members are fixed at compile time, so changing one means rebuilding the code that uses
 * it. Most of those are thresholds for opening features, grouped by what they measure: level,
 * campaign level or main-quest number.
 */
#pragma once
// Build and client constants, unlock levels and debug switches; the mutable ones are class-level state.
#include <string>

#include "frame/texts/Language.h"

// Everything here is static, so no object is needed and each mutable member has a single value for
// the whole program. The mutable ones have no lock, so access from several threads needs ordering
// by the callers.
class Constants {
public:
    // Set when the class is first used; changed only where the client says so.
    static Language DEFAULT_LANGUAGE;
    static bool IsInitLanguage;
    static bool CHANGING_LANGUAGE_ENABLE;
    static bool ENABLE_POPUP_FIRST_PURCHASE;
    static bool ENABLE_POPUP_HEN_GIO;
    static bool ENABLE_STORY_MESSAGE;
    static bool TAI_TRUC_TIEP;
    static int level;
    static bool TEST_TIME_OUT;
    static bool LOAD_BATTLE_HERO_FROM_DB;
    static bool DEBUG_HP;
    static bool DEBUG_BATTLE;
    static bool USE_ASSET_BUNDLE;
    static bool ALLOW_SELECT_LEVEL_CAMPAIGN_AUTO;
    // VERSION and BUILD are std::string objects built at run time, unlike the literal pointers
    // below, so another file's static initialiser may run before they hold their text.
    static std::string VERSION;
    static std::string BUILD;
    static int daily_Time_Up;

    // From here on the members are compile-time constants: they can be used in other constant
    // expressions and in static initialisers, and RestoreInitialValues has nothing to restore for
    // them.
    static constexpr const char* OS = "ANDROID";
    // Case matters in this pattern: MM is the month and mm the minutes, and HH counts hours from
    // 00 to 23. The month comes before the day.
    static constexpr const char* DATE_TIME_FORMAT = "MM/dd/yyyy HH:mm:ss";
    static constexpr float CONNECTION_TIMEOUT = 15.0f;
    static constexpr int LEVEL_MAX = 1000;
    static constexpr int CANVAS_HEIGHT = 640;
    static constexpr int FRAME_RATE_HIGHT = 50;
    static constexpr int FRAME_RATE_LOW = 30;
    static constexpr int REQ_LEVEL_FOR_PURCHASE = 30;
    static constexpr int FEE_SHARE_BATTLE = 5;
    static constexpr int NUMBER_GUILD_AVATAR = 10;
    static constexpr int REQUIRE_LEVEL_MARKET = 15;
    // This feature has a level threshold and a VIP threshold in separate constants, so check both
    // when its opening rule changes.
    static constexpr int REQUIRE_LEVEL_SUPER_LUCKY_SPIN = 80;
    static constexpr int REQUIRE_VIP_SUPER_LUCKY_SPIN = 3;
    static constexpr int REQUIRE_LEVEL_ALTAR = 20;
    static constexpr int REQUIRE_LEVEL_BOSS_FRIEND = 36;
    static constexpr int REQUIRE_LEVEL_THE_LAND = 0;
    static constexpr int REQUIRE_LEVEL_MILL = 0;
    static constexpr int REQUIRE_LEVEL_SCHOOL = 0;
    static constexpr int REQUIRE_LEVEL_LAND_WAR = 0;
    static constexpr int REQUIRE_LEVEL_MASTER_ZUBO = 0;
    // Measured on a hero's level, while the next two are measured on the guild's level; none of
    // the three should be compared with a campaign level.
    static constexpr int REQUIRE_HERO_LEVEL_TO_OPEN_GEM = 100;
    static constexpr int REQUIRE_GUILD_LEVEL_FOR_MILL = 7;
    static constexpr int REQUIRE_GUILD_LEVEL_FOR_WAR = 10;

    // Campaign levels that open features.
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_BRAVE_CHALLENGE = 25;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_HERO_CHALLENGE = 30;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_REQUEST_EVENT_SPECIAL = 21;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_TARVEN = 100;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_GUILD = 61;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_ASPEN_DUNGEON = 130;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_EVENT_RAID = 220;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_BRAVE_TRIAL = 70;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_SUMMON_ORB = 59;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_CRYSTAL_CROWN = 28;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_TRIAL_CHAMPION = 120;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_PET = 150;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_ALL_STARS_LEAGUE = 280;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_TOWER = 33;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_VUZIVADIDA = 120;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_ISLAND = 45;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_QUICK_REWARD = 38;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_TO_OPEN_TOWER_LEVEL_2 = 280;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_VILLAGE = 221;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_VILLAGE_SCHOOL = 300;
    static constexpr int REQUIRE_CAMPAIGN_LEVEL_BREED = 250;
    // The name is spelled CAMPAIN, so a search for REQUIRE_CAMPAIGN passes over it.
    static constexpr int REQUIRE_CAMPAIN_LEVEL_SEALED_LAND = 270;
    static constexpr int REQUIRE_CAMPAIGN_WORLD_SCENE = 19;

    // Main-quest numbers that open features; the tutorial's guided summons.
    static constexpr int REQUIRE_QUEST_LUCKYSPIN = 1;
    static constexpr int REQUIRE_QUEST_CHECKIN = 7;
    static constexpr int REQUIRE_QUEST_EVENT = 8;
    static constexpr int REQUIRE_QUEST_SHOP = 9;
    static constexpr int REQUIRE_QUEST_OPEN_FUSION = 10;
    static constexpr int REQUIRE_QUEST_MISSION = 13;
    static constexpr int REQUIRE_QUEST_FORGE = 14;
    static constexpr int REQUIRE_QUEST_ACHIEVEMENT = 17;
    // Holds the same number as REQUIRE_QUEST_EVENT but is independent of it; changing one leaves
    // the other at 8.
    static constexpr int REQUIRE_OPEN_EVENT = 8;
    // The four guided summons rise in order, at 5, 12, 16 and 22; keep them ascending so that
    // first to fourth still matches quest progress.
    static constexpr int REQUIRE_QUEST_SUMMON_FIRST = 5;
    static constexpr int REQUIRE_QUEST_SUMMON_SECOND = 12;
    static constexpr int REQUIRE_QUEST_SUMMON_THIRD = 16;
    static constexpr int REQUIRE_QUEST_SUMMON_FOURTH = 22;

    // Puts every mutable value back to its start-up value (run at start-up and by engine shutdown).
    static void RestoreInitialValues();
};
