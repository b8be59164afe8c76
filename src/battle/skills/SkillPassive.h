#pragma once
// The stand-in skill of an event without a usable skill or attacker; never read from or written to JSON
// (both log an error and do nothing).
#include "battle/skills/BaseSkill.h"

class SkillPassive : public BaseSkill {
public:
    SkillPassive() : BaseSkill("", 0) {}

    JSONClass ToJSONObject() const override;
    void ImportFromJSONObject(const JSONClass& json) override;

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
};
