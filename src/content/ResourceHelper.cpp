/*
 * Turns hero class and faction values into display text through two independent switches that keep
 * no state. Class names are fixed English words, while a faction name is fetched from the
 * translation helper by its label key on each call, so the result is not cached here.
 */
#include "content/ResourceHelper.h"

#include "frame/texts/I2LanguagesHelper.h"

std::string ResourceHelper::GetHeroClassname(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::ASSASSIN:
            return "Assassin";
        case HeroClass::MAGE:
            return "Mage";
        case HeroClass::RANGER:
            return "Ranger";
        case HeroClass::SUPPORT:
            return "Support";
        case HeroClass::WARRIOR:
            return "Warrior";
        default:
            return "Unknown";
    }
}

std::string ResourceHelper::GetHeroFactionName(HeroFaction faction) {
    switch (faction) {
        case HeroFaction::DARK:
            return I2LanguagesHelper::GetTranslation("LBL_DARK");
        case HeroFaction::LIGHT:
            return I2LanguagesHelper::GetTranslation("LBL_LIGHT");
        case HeroFaction::SHADOW:
            return I2LanguagesHelper::GetTranslation("LBL_SHADOW");
        case HeroFaction::FORTRESS:
            return I2LanguagesHelper::GetTranslation("LBL_FORTRESS");
        case HeroFaction::FOREST:
            return I2LanguagesHelper::GetTranslation("LBL_FOREST");
        case HeroFaction::ABYSS:
            return I2LanguagesHelper::GetTranslation("LBL_ABYSS");
        // This fallback is a literal that bypasses the translation helper, so it reads the same in
        // every language.
        default:
            return "Unknown";
    }
}
