#pragma once
// The names of the game's reminder notices, as the server and the notice table spell them.
struct DefineNotifications {
    static constexpr const char* DUNGEON_OPEN = "DUNGEON_OPEN";
    static constexpr const char* LIEN_DAU_OPEN = "LIEN_DAU_OPEN";
    static constexpr const char* BELI_FREE = "BELI_FREE";
    static constexpr const char* AUTO_SMASH = "AUTO_SMASH";
    static constexpr const char* OFFLINE_1_DAY = "OFFLINE_1_DAY";
    static constexpr const char* SUMMON_FREE = "SUMMON_FREE";
    static constexpr const char* THIEN_HA_VO_DAU = "THIEN_HA_VO_DAU";
    static constexpr const char* BRAVE_TRIAL_OPEN = "BRAVE_TRIAL_OPEN";
    static constexpr const char* AUTO_SMASH_POS = "AUTO_SMASH_POS";
    static constexpr const char* SUMMON_FREE_POS = "SUMMON_FREE_POS";
};
