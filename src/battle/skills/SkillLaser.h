#pragma once
// A hit carried by a beam ("skill_obj") with an optional spark at the hit point ("skill_hit").
#include "battle/skills/BaseSkill.h"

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
};
