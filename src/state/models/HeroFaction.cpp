/*
 * Gives factions their debug names and maps the server's faction numbers to the enum. The two
 * numberings differ, so a server number must go through the switch and not a cast: server 1 is
 * FORTRESS, while the enumerator of value 1 is DARK.
 */
#include "state/models/HeroFaction.h"

const char* HeroFactionName(HeroFaction faction) {
    switch (faction) {
        case HeroFaction::DARK:
            return "DARK";
        case HeroFaction::LIGHT:
            return "LIGHT";
        case HeroFaction::SHADOW:
            return "SHADOW";
        case HeroFaction::FORTRESS:
            return "FORTRESS";
        case HeroFaction::FOREST:
            return "FOREST";
        case HeroFaction::ABYSS:
            return "ABYSS";
        case HeroFaction::UNKNOWN:
            return "UNKNOWN";
    }
    // Reached only by a value that is no enumerator.
    return "UNKNOWN";
}

HeroFaction HeroFactionOfServerNumber(int value) {
    switch (value) {
        case 1:
            return HeroFaction::FORTRESS;
        case 2:
            return HeroFaction::ABYSS;
        case 3:
            return HeroFaction::FOREST;
        case 4:
            return HeroFaction::SHADOW;
        case 5:
            return HeroFaction::DARK;
        case 6:
            return HeroFaction::LIGHT;
        default:
            return HeroFaction::UNKNOWN;
    }
}
