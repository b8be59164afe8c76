#pragma once
// Hero classes as the static tables number them (the server numbers them differently).

enum class HeroClass : int {
    ASSASSIN = 1,
    MAGE = 2,
    RANGER = 3,
    SUPPORT = 4,
    WARRIOR = 5,
    UNKNOWN = 999,
};

// The enumerator's name ("ASSASSIN" ... "UNKNOWN"), for debug lines.
const char* HeroClassName(HeroClass heroClass);
