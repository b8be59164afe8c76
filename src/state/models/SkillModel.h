#pragma once
// A hero skill, and the extra skills of heroes above 10 stars.
#include <string>
#include <utility>

class SkillModel {
public:
    SkillModel() = default;
    SkillModel(int skillId, std::string skillName, std::string skillDesc)
        : m_SkillId(skillId), m_SkillName(std::move(skillName)), m_SkillDesc(std::move(skillDesc)) {}
    virtual ~SkillModel() = default;

    int m_SkillId = -1;
    int m_IconId = -1;
    std::string m_SkillName;
    std::string m_SkillDesc = "Skill description";  // until the static tables fill it
};

class ESkillModel : public SkillModel {
public:
    using SkillModel::SkillModel;

    int m_HeroStarToUnlock = 0;
    int m_SkillOrder = 0;  // its place among the extra skills
};
