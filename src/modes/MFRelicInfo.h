#pragma once
// A relic of the labyrinth map mode ("db_mf_relic") and whom its effect reaches.
#include <cstdint>
#include <string>

#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

class MFRelicInfo {
public:
    static constexpr int RELIC_RARE = 1;
    static constexpr int RELIC_ELITE = 2;
    static constexpr int RELIC_LEGENDARY = 3;

    static constexpr int AFFECT_ALL = 0;
    static constexpr int AFFECT_TO_HERO = 1;
    static constexpr int AFFECT_FRONT_LINE = 2;
    static constexpr int AFFECT_BACK_LINE = 3;
    static constexpr int AFFECT_TO_FACTION = 4;
    static constexpr int AFFECT_TO_CLASS = 5;
    static constexpr int AFFECT_ALL_ENEMY = 6;
    static constexpr int AFFECT_ANY_ALLY = 7;

    // A record made without table data: relic 1, picture 1, elite, with placeholder texts.
    int m_RelicId = 1;
    std::string m_StrName = "Relic name";
    int m_RelicQuality = RELIC_ELITE;
    int m_RelicImageId = 1;
    int m_AffectType = AFFECT_ALL;
    HeroFaction m_AffectFaction = HeroFaction::ABYSS;
    HeroClass m_AffectClass = HeroClass::ASSASSIN;
    int m_AffectHeroKey = 0;
    std::string m_StrDesc = "Description abc";

    // Sets the affect type and its target from data, a JSON array of numbers as text (trimmed): missing
    // or empty gives no faction, no class and hero 0; otherwise the first number is a point class code
    // (to class), a point faction code (to faction) or a hero key (to hero).
    void SetAffectType(int affectType, const std::string* data);
    // Codes 1 to 6; any other code is UNKNOWN.
    static HeroFaction ConvertIntToHeroFaction(int64_t value);
    // Codes 1 to 5; any other code is UNKNOWN.
    static HeroClass ConvertIntToHeroClass(int64_t value);
};
