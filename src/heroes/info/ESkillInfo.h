#pragma once
// One e-skill as a hero sees it: the static record, whether its group is still locked and whether it
// is the hero's chosen skill of the group.
#include <memory>

#include "state/models/SkillModel.h"

class ESkillInfo {
public:
    std::shared_ptr<ESkillModel> m_SkillModel;
    bool m_IsLocked = false;
    bool m_IsActivated = false;
    int m_IndexSkillGroup = -1;
};
