/*
 * Declares the area variant of BaseSkill, whose two overrides and direct-hit helper all take the
 * list of units being hit.
 */
#pragma once
// An area hit; pets' skills are of this kind.
#include "battle/skills/BaseSkill.h"

class SkillAoe : public BaseSkill {
public:
    SkillAoe(std::string animationName, float delayCastEffect, bool moveUp, bool changePos)
        : BaseSkill(std::move(animationName), delayCastEffect) {
        // These members are inherited, so they cannot go in the initializer list; assigning them
        // after the base constructor also makes SKILL_AOE the final type.
        needMoveUp = moveUp;
        needChangePosAoe = changePos;
        m_SkillType = SKILL_AOE;
    }

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
    int PerformAoeDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted, bool playAniHurt);
};
