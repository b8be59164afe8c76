/*
 * A BaseSkill variant fixed to the SKILL_VERTICAL type, with both ways of performing the skill
 * overridden and a direct-hit method that takes a direction and a switch for the hurt animation.
 */
#pragma once
// A hit along a column of the target side.
#include "battle/skills/BaseSkill.h"

class SkillVertical : public BaseSkill {
public:
    SkillVertical(std::string animationName, float delayCastEffect, bool moveUp)
        : BaseSkill(std::move(animationName), delayCastEffect) {
        // Set in the body because an initialiser list cannot name members inherited from the base
        // class.
        needMoveUp = moveUp;
        m_SkillType = SKILL_VERTICAL;
    }

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
    int PerformVerticleDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted,
                                 bool playAniHurt);
};
