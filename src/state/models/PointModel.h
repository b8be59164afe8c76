#pragma once
// One line of stat bonuses of an item or an effect: an optional class and faction restriction and
// pairs of stat index and value, with the text that describes it.
#include <string>
#include <vector>

#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

class PointModel {
public:
    // Stat indices. 0-4 are whole numbers; every other value is in tenths of a percent-point.
    static constexpr int ATTACK = 0;
    static constexpr int ARMOR = 1;
    static constexpr int HP = 2;
    static constexpr int SPEED = 3;
    static constexpr int ANGER = 4;
    static constexpr int SKILL_DAMAGE = 5;
    static constexpr int PRECISION = 6;
    static constexpr int BLOCK = 7;
    static constexpr int CRIT = 8;
    static constexpr int CRIT_DAMAGE = 9;
    static constexpr int ARMOR_BREAK = 10;
    static constexpr int CONTROL_IMMUNE = 11;
    static constexpr int REDUCE_DAMAGE = 12;
    static constexpr int HOLY_DAMAGE = 13;
    static constexpr int BASE_ATTACK = 14;
    static constexpr int BASE_ARMOR = 15;
    static constexpr int BASE_HP = 16;
    static constexpr int BASE_SPEED = 17;
    static constexpr int BASE_ANGER = 18;
    static constexpr int BASE_SKILL_DAMAGE = 19;
    static constexpr int BASE_PRECISION = 20;
    static constexpr int BASE_BLOCK = 21;
    static constexpr int BASE_CRIT = 22;
    static constexpr int BASE_CRIT_DAMAGE = 23;
    static constexpr int BASE_ARMOR_BREAK = 24;
    static constexpr int BASE_CONTROL_IMMUNE = 25;
    static constexpr int BASE_REDUCE_DAMAGE = 26;
    static constexpr int BASE_HOLY_DAMAGE = 27;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_ASSASIN = 35;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_MAGE = 36;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_PRIEST = 37;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_RANGER = 38;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_WARRIOR = 39;
    static constexpr int SPEC_IMMUNE_SILENCE = 40;
    static constexpr int SPEC_IMMUNE_STONE = 41;
    static constexpr int SPEC_IMMUNE_STUN = 42;
    static constexpr int SPEC_IMMUNE_FREEZE = 43;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_BURN_FOE = 44;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_POISON_FOE = 45;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_BLOOD_FOE = 46;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_FREEZE_FOE = 47;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_STONE_FOE = 48;
    static constexpr int SPEC_ADD_DAMAGE_AGAINST_STUN_FOE = 49;
    static constexpr int SPEC_MORE_HEAL = 52;

    // Point classes and factions have their own numbers (the server's), not the hero enumerations'.
    static constexpr int CLASS_MAGE = 1;
    static constexpr int CLASS_WARRIOR = 2;
    static constexpr int CLASS_SUPPORT = 3;
    static constexpr int CLASS_RANGER = 4;
    static constexpr int CLASS_ASSASSIN = 5;
    static constexpr int FACTION_SHADOW = 1;
    static constexpr int FACTION_ABYSS = 2;
    static constexpr int FACTION_FORTRESS = 3;
    static constexpr int FACTION_FOREST = 4;
    static constexpr int FACTION_DARK = 5;
    static constexpr int FACTION_LIGHT = 6;

    int clazz = 0;            // point class; 0 = any class
    int faction = 0;          // point faction; 0 = any faction
    std::vector<int> points;  // stat index and value, pair after pair

    // The hero faction of this line's point faction; UNKNOWN outside 1..6.
    HeroFaction GetHeroFaction() const;
    // 0 for UNKNOWN and anything else outside the six factions.
    static int ConvertHeroFactionToPointFaction(HeroFaction heroFaction);
    // 0 for UNKNOWN and anything else outside the five classes.
    static int ConvertHeroClassToPointClass(HeroClass heroClass);
    // UNKNOWN outside 1..5.
    static HeroClass ConvertPointClassToHeroClass(int pointClass);

    // The line's text: a coloured restriction head, then one text per pair joined by ", ".
    // The arguments are accepted and not used. A lone value at the end of an odd-length list is ignored.
    std::string getPointDesc(HeroFaction factionEquip = HeroFaction::UNKNOWN,
                             HeroClass classEquip = HeroClass::UNKNOWN) const;
    // "<more damage against> <class name>".
    static std::string GetSpecAddMoreDamageOnHeroClass(HeroClass heroClass);
};
