/*
 * A BaseSkill variant that holds a shared description of its projectile and overrides the JSON
 * conversion, the listing of skill object infos and both ways of performing the skill.
 */
#pragma once
// A hit carried by a flying object (JSON key "skill_obj").
#include "battle/skills/BaseSkill.h"

class SkillRange : public BaseSkill {
public:
    SkillRange(std::string animationName, float delayCastEffect,
               std::shared_ptr<SkillObjectInfo> skillObjInfo);

    // Ownership is shared: a holder of a copied pointer sees the same info, so a change made
    // through one reaches the others.
    std::shared_ptr<SkillObjectInfo> m_SkillObjInfo;

    JSONClass ToJSONObject() const override;
    void ImportFromJSONObject(const JSONClass& json) override;
    std::vector<std::shared_ptr<SkillObjectInfo>> GetListSpineSkillObjectInfo() const override;

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
};
