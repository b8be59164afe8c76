#pragma once
// Hero factions as the static tables number them (the server numbers them differently).

enum class HeroFaction : int {
    DARK = 1,
    LIGHT = 2,
    SHADOW = 3,
    FORTRESS = 4,
    FOREST = 5,
    ABYSS = 6,
    UNKNOWN = 999,
};

// The faction of a server-side number (1 FORTRESS ... 6 LIGHT); UNKNOWN for any other.
HeroFaction HeroFactionOfServerNumber(int value);

// The enumerator's name ("DARK" ... "UNKNOWN"), for debug lines.
const char* HeroFactionName(HeroFaction faction);
