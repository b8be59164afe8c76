/*
 * Gives each faction its fixed upper-case name as a string literal, so callers never free it.
 */
#include "state/HeroFaction.h"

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
    // Reached only by a value outside the enumerators, such as a number cast to the enum.
    return "UNKNOWN";
}
