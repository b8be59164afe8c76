#pragma once
// A hit straight onto the targets.
#include "battle/skills/BaseSkill.h"

class SkillMelee : public BaseSkill {
public:
    SkillMelee(std::string animationName, float delayCastEffect)
        : BaseSkill(std::move(animationName), delayCastEffect) {
        m_SkillType = SKILL_MELEE;
    }
};
