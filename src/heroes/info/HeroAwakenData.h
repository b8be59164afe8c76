#pragma once
// The built-in awakening requirements: one condition set per target star (6 and 7), read by the
// awakening tab and the hero red dots.
#include <vector>

enum class AwakenConditionType : int {
    SameHero5Star = 1,
    SameFactionHero = 2,
    AnyFaction9Star = 3,
    AnyFaction10Star = 4,
};

class AwakenCondition {
public:
    AwakenCondition() = default;
    AwakenCondition(int numberRequire, AwakenConditionType type, int heroStar)
        : m_NumberRequire(numberRequire), m_ContiditionType(type), m_HeroStar(heroStar) {}

    int m_NumberRequire = 1;
    AwakenConditionType m_ContiditionType = AwakenConditionType::SameHero5Star;
    int m_HeroStar = 5;
};

class AwakenConditionSet {
public:
    std::vector<AwakenCondition> m_LstCondition;  // the built-in sets hold none
    int m_PromotionStoneCost = 1000;
    int m_SkillIndexUpgrade = 0;
};

class HeroAwakenData {
public:
    // The single instance, made on first use; its sets never change.
    static const HeroAwakenData& GetInstance();

    // The set of the star an awakening reaches: 6 or 7; null for any other star.
    const AwakenConditionSet* GetSetAwakenCondition(int starAwaken) const;

    AwakenConditionSet m_SetCondition6Star;
    AwakenConditionSet m_SetCondition7Star;

private:
    HeroAwakenData();
};
