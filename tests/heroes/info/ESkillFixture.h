#pragma once
// E-skill rows for stars 11 to 15, three per group, listed out of order so that readers must sort.
#include <memory>
#include <string>

#include "content/DbManager.h"
#include "state/models/SkillModel.h"

namespace eskillfixture {

// Skill id = star * 10 + order.
inline void PutESkillRows() {
    auto& rows = DbManager::GetInstance().m_ListESkillModel;
    for (int star = 11; star <= 15; ++star)
        for (int order : {2, 0, 1}) {
            auto skill = std::make_shared<ESkillModel>(star * 10 + order,
                                                       "ESkill " + std::to_string(star * 10 + order),
                                                       "does " + std::to_string(star * 10 + order));
            skill->m_HeroStarToUnlock = star;
            skill->m_SkillOrder = order;
            rows.push_back(skill);
        }
}

}  // namespace eskillfixture
