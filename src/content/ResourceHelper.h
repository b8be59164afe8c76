#pragma once
// Display names of hero classes and factions (the picture and sound loaders come with the content
// loading).
#include <string>

#include "state/HeroClass.h"
#include "state/HeroFaction.h"

class ResourceHelper {
public:
    // The fixed English name ("Assassin" ... "Warrior"); "Unknown" otherwise.
    static std::string GetHeroClassname(HeroClass heroClass);
    // The translated faction name; "Unknown" otherwise.
    static std::string GetHeroFactionName(HeroFaction faction);
};
