#include "content/ResourceHelper.h"

#include "state/ModelText.h"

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
            return model_text::Tr("LBL_DARK");
        case HeroFaction::LIGHT:
            return model_text::Tr("LBL_LIGHT");
        case HeroFaction::SHADOW:
            return model_text::Tr("LBL_SHADOW");
        case HeroFaction::FORTRESS:
            return model_text::Tr("LBL_FORTRESS");
        case HeroFaction::FOREST:
            return model_text::Tr("LBL_FOREST");
        case HeroFaction::ABYSS:
            return model_text::Tr("LBL_ABYSS");
        default:
            return "Unknown";
    }
}
