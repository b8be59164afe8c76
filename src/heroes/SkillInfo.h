#pragma once
// One of a hero's four skills as the skill widgets show it, with the rules of when it unlocks and at
// which level it plays.
#include <optional>
#include <string>
#include <vector>

#include "state/models/HeroClass.h"
#include "state/models/HeroModel.h"

class SkillInfo {
public:
    SkillInfo(int skillIndex, int skillIconId) : m_SkillIconId(skillIconId), m_SkillIndex(skillIndex) {}

    bool m_Active = false;
    std::string m_SkillName;
    std::string m_SkillDesc;
    int m_SkillIconId = -1;
    int m_SkillLevel = 1;  // 1 to 3
    int m_SkillIndex = 0;  // 0 the active skill, 1-3 the passive ones
    SkillType m_SkillType = SkillType::NORMAL;
    HeroClass m_SkillClass = HeroClass::UNKNOWN;
    bool m_IsSkillOfNFT = false;
    int m_TierUnlockSkill = 1;

    void CheckIfSkillActive(int heroStar, int currentTier);
    int GetTierUnlockSkill(int heroStar) const;
    bool IsSkillUnlockForNewTier(int heroStar, int newTier) const;
    void FindSkillLevel(int heroStar);
    void SetMaxSkill() { m_Active = true; }

    // Refills the hero's skill ids from its weapon, hat, tail and eye genes (a gene without a row adds
    // nothing) and builds one record per id; an id without a static record is logged and stays empty,
    // so its button hides.
    static std::vector<std::optional<SkillInfo>> LoadHeroSkills(HeroModel& hero);
};
