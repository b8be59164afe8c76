#pragma once
// A hit along a row of the target side; also the kind of every unknown "type".
#include "battle/skills/BaseSkill.h"

class SkillHorizontal : public BaseSkill {
public:
    SkillHorizontal(std::string animationName, float delayCastEffect, bool moveUp)
        : BaseSkill(std::move(animationName), delayCastEffect) {
        needMoveUp = moveUp;
        m_SkillType = SKILL_HORIZONTAL;
    }

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
    int PerformHorizontalDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted,
                                   bool playAniHurt);
};
