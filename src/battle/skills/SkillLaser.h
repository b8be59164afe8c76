#pragma once
// A hit carried by a beam ("skill_obj") with an optional spark at the hit point ("skill_hit").
#include "battle/skills/BaseSkill.h"

namespace engine {
class Transform;
}

class SkillLaser : public BaseSkill {
public:
    SkillLaser(std::string animationName, float delayCastEffect,
               std::shared_ptr<SkillObjectInfo> skillObjInfo,
               std::shared_ptr<SkillObjectInfo> skillObjInfoHit);

    std::shared_ptr<SkillObjectInfo> m_SkillObjInfo;
    std::shared_ptr<SkillObjectInfo> m_SkillObjInfoHit;  // may be none

    JSONClass ToJSONObject() const override;
    void ImportFromJSONObject(const JSONClass& json) override;
    std::vector<std::shared_ptr<SkillObjectInfo>> GetListSpineSkillObjectInfo() const override;

    void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                      const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                      float delayBattleEffect) override;
    void PerformSkillWithOutBattleEffect(BattleHero* heroAction, const HeroList& listHeroBeImpacted) override;
    // The beam's rotation about the screen's axis, in degrees; mirrors trans by the sign of the run in x.
    static float getRotation(engine::Transform* trans, engine::Vec2 pointFrom, engine::Vec2 pointTo);
};
