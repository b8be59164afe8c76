/*
 * Names a hero class for debug lines; a value that matches no enumerator, such as one cast from an
 * int, also reads UNKNOWN.
 */
#include "state/models/HeroClass.h"

const char* HeroClassName(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::ASSASSIN:
            return "ASSASSIN";
        case HeroClass::MAGE:
            return "MAGE";
        case HeroClass::RANGER:
            return "RANGER";
        case HeroClass::SUPPORT:
            return "SUPPORT";
        case HeroClass::WARRIOR:
            return "WARRIOR";
        case HeroClass::UNKNOWN:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}
