/*
 * Turns a hero's genes into displayable skill records and answers when a skill unlocks and how
 * strong it is. LoadHeroSkills fills names, icon, type and class but leaves the active flag,
 * unlock tier and level at their defaults; CheckIfSkillActive and FindSkillLevel set those from
 * star and tier.
 */
#include "heroes/SkillInfo.h"

#include <array>
#include <memory>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/texts/UIText.h"
#include "heroes/PartCat.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/SkillModel.h"

namespace {

// Tiers at which a 5-star (and from 6 stars, an active) skill 1, 2, 3 unlocks.
constexpr std::array<int, 4> kUnlockTier{0, 2, 3, 5};

// Skill level by hero star (rows from 5 stars or less up to 10 or more) and skill index.
constexpr std::array<std::array<int, 4>, 6> kSkillLevel{{
    {1, 1, 1, 1},  // 5 or less
    {2, 2, 2, 2},  // 6
    {2, 3, 2, 2},  // 7
    {2, 3, 3, 2},  // 8
    {2, 3, 3, 3},  // 9
    {3, 3, 3, 3},  // 10 or more
}};

bool IsPassive(int index) { return index >= 1 && index <= 3; }

}  // namespace

// At 5 stars, skill 2 needs tier 3, so tier 2 leaves it inactive. Below 5 stars the passive skills
// stay inactive at any tier.
void SkillInfo::CheckIfSkillActive(int heroStar, int currentTier) {
    m_Active = false;
    if (m_SkillIndex == 0) {
        m_TierUnlockSkill = 0;
        m_Active = true;
        return;
    }
    if (heroStar == 5) {
        if (!IsPassive(m_SkillIndex)) {
            m_TierUnlockSkill = 1;
            return;
        }
        m_TierUnlockSkill = kUnlockTier[m_SkillIndex];
        m_Active = currentTier >= m_TierUnlockSkill;
        return;
    }
    m_TierUnlockSkill = 1;
    if (heroStar >= 6 && IsPassive(m_SkillIndex)) m_Active = currentTier >= kUnlockTier[m_SkillIndex];
}

int SkillInfo::GetTierUnlockSkill(int heroStar) const {
    if (m_SkillIndex == 0) return 0;
    if (heroStar == 5 && IsPassive(m_SkillIndex)) return kUnlockTier[m_SkillIndex];
    return 1;
}

// Tests for equality, not for "reached": tier 3 reports skill 2 but not skill 1, which came at
// tier 2.
bool SkillInfo::IsSkillUnlockForNewTier(int heroStar, int newTier) const {
    return heroStar == 5 && IsPassive(m_SkillIndex) && newTier == kUnlockTier[m_SkillIndex];
}

void SkillInfo::FindSkillLevel(int heroStar) {
    // Clamps the star to the table: 7 stars give row 2, where skill 1 has level 3. An index
    // outside 0 to 3 leaves the level unchanged.
    const int row = heroStar <= 5 ? 0 : heroStar >= 10 ? 5 : heroStar - 5;
    if (m_SkillIndex < 0 || m_SkillIndex > 3) return;
    m_SkillLevel = kSkillLevel[row][m_SkillIndex];
}

std::vector<std::optional<SkillInfo>> SkillInfo::LoadHeroSkills(HeroModel& hero) {
    const DbManager& db = DbManager::GetInstance();
    const std::array<int, 4> genes{hero.genWeapon, hero.genHat, hero.genTail, hero.genEye};
    if (!hero.m_ListSkillId) hero.m_ListSkillId = std::make_shared<std::vector<int>>();
    // Cleared in place, so other holders of this shared list see the new ids too.
    hero.m_ListSkillId->clear();
    for (int gene : genes)
        if (auto row = db.GetBodyPartskill(gene)) hero.m_ListSkillId->push_back(row->skill_id);

    std::vector<std::optional<SkillInfo>> skills;
    for (size_t i = 0; i < hero.m_ListSkillId->size(); ++i) {
        const int skillId = (*hero.m_ListSkillId)[i];
        auto record = db.GetSkillModel(skillId);
        if (!record) {
            engine::Debug::Log("------- Found no data for skill " + std::to_string(skillId));
            // The empty entry keeps the positions in step with the id list.
            skills.emplace_back(std::nullopt);
            continue;
        }
        SkillInfo info(static_cast<int>(i), record->m_IconId);
        info.m_SkillName = record->m_SkillName;
        info.m_SkillDesc = (i == 0 ? UIText::StringColor("Active: ", "#FF4000")
                                   : UIText::StringColor("Passive: ", "#12FE21")) +
                           record->m_SkillDesc;
        // Maps the skill back to a gene and accepts it if the hero has that gene; otherwise both
        // names stay empty when converted below.
        const int gene = db.GetBodyIdSkill(skillId);
        std::string typeName;
        std::string className;
        for (int own : genes) {
            if (gene != own) continue;
            if (const PartCat* part = db.GetPartCatByGen(own)) {
                typeName = part->mType;
                className = part->mClass;
            }
            break;
        }
        info.m_SkillType = HeroModel::SetSkillType(typeName);
        info.m_SkillClass = HeroModel::SetClassSkill(className);
        info.m_IsSkillOfNFT = hero.m_IsHeroNFT;
        skills.emplace_back(std::move(info));
    }
    return skills;
}
