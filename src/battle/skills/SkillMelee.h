/*
 * Strikes the targets directly, with no flying object or beam: the constructor tags the skill as
 * SKILL_MELEE, and both overrides go through the base's direct hit, one of them also starting the
 * chain.
 */
#pragma once
// A hit straight onto the targets.
#include "battle/skills/BaseSkill.h"

class SkillMelee : public BaseSkill {
public:
    SkillMelee(std::string animationName, float delayCastEffect)
        : BaseSkill(std::move(animationName), delayCastEffect) {
        m_SkillType = SKILL_MELEE;
    }

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
};
