/*
 * Copies a battle skill's settings into editable fields and builds a skill from them again.
 * initData takes the skill apart and records its kind; getSkill makes a new object of the kind now
 * selected, copies the fields into it and keeps it as the current skill. Changing mSkillType
 * between the two calls thus turns one kind of skill into another while the shared settings carry
 * over.
 */
#include "tools/SkillEditor.h"

#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillVertical.h"

namespace {

// Gives the address of the skill's own pointer, so callers can both read and replace it. Only
// range and laser skills have one here; others give null.
std::shared_ptr<SkillObjectInfo>* ProjectileOf(BaseSkill* skill) {
    if (auto* range = dynamic_cast<SkillRange*>(skill)) return &range->m_SkillObjInfo;
    if (auto* laser = dynamic_cast<SkillLaser*>(skill)) return &laser->m_SkillObjInfo;
    return nullptr;
}

}  // namespace

// The first matching cast wins, so a class derived from another one tested here would have to come
// before it.
SkillEditor::SkillType SkillEditor::TypeOf(const BaseSkill* skill) {
    if (!skill) return SkillType::NO_IDENTIFY;
    if (dynamic_cast<const SkillMelee*>(skill)) return SkillType::SKILL_MELEE;
    if (dynamic_cast<const SkillRange*>(skill)) return SkillType::SKILL_RANGE;
    if (dynamic_cast<const SkillAoe*>(skill)) return SkillType::SKILL_AOE;
    if (dynamic_cast<const SkillLaser*>(skill)) return SkillType::SKILL_LASER;
    if (dynamic_cast<const SkillVertical*>(skill)) return SkillType::SKILL_VERTICAL;
    if (dynamic_cast<const SkillHorizontal*>(skill)) return SkillType::SKILL_HORIZONTAL;
    return SkillType::NO_IDENTIFY;
}

std::shared_ptr<BaseSkill> SkillEditor::MakeSkill(SkillType type) {
    switch (type) {
        case SkillType::SKILL_MELEE:
            return std::make_shared<SkillMelee>("", 1);
        case SkillType::SKILL_RANGE:
            return std::make_shared<SkillRange>("", 1, std::make_shared<SkillObjectInfo>());
        case SkillType::SKILL_AOE:
            return std::make_shared<SkillAoe>("", 1, false, false);
        case SkillType::SKILL_LASER:
            return std::make_shared<SkillLaser>("", 1, std::make_shared<SkillObjectInfo>(), nullptr);
        case SkillType::SKILL_VERTICAL:
            return std::make_shared<SkillVertical>("", 1, false);
        case SkillType::SKILL_HORIZONTAL:
            return std::make_shared<SkillHorizontal>("", 1, false);
        case SkillType::NO_IDENTIFY:
            break;
    }
    return nullptr;
}

void SkillEditor::initData(std::shared_ptr<BaseSkill> skill) {
    mSkill = std::move(skill);
    // Set before the null check, so a null skill resets the kind to NO_IDENTIFY while the other
    // fields keep their values.
    mSkillType = TypeOf(mSkill.get());
    if (!mSkill) return;
    m_AnimationName = mSkill->m_AnimationName;
    m_DelayCastEffect = mSkill->m_DelayCastEffect;
    m_DelayBattleEffect = mSkill->m_DelayBattleEffect;
    m_FixedSkillTime = mSkill->m_FixedSkillTime;
    needMoveUp = mSkill->needMoveUp;
    needChangePosHeroAoe = mSkill->needChangePosAoe;
    m_ListPlaySkillVideo = mSkill->m_ListPlaySkillVideo;
    m_LstImpactEffectInfo = mSkill->m_LstImpactEffectInfo;
    m_LstCastEffectInfo = mSkill->m_LstCastEffectInfo;
    m_LstShakeCamInfo = mSkill->m_LstShakeCamInfo;
    m_lstDmgSplitInfo = mSkill->m_lstDmgSplitInfo;
    m_lstFollowingCamInfo = mSkill->m_lstFollowingCamInfo;
    if (auto* projectile = ProjectileOf(mSkill.get())) m_SkillObjInfo = *projectile;
}

std::shared_ptr<BaseSkill> SkillEditor::getSkill() {
    std::shared_ptr<BaseSkill> skill = MakeSkill(mSkillType);
    // A kind that MakeSkill cannot build falls back to the loaded skill, which is then edited in
    // place instead of being replaced.
    if (!skill) skill = mSkill;
    if (!skill) return nullptr;
    // The editor has no copy of the pool, so it is taken straight from the old skill. This must
    // happen before mSkill is replaced below.
    if (mSkill) skill->m_PoolBattleObject = mSkill->m_PoolBattleObject;
    // An unidentified skill keeps the type number it already had.
    if (mSkillType != SkillType::NO_IDENTIFY) skill->m_SkillType = static_cast<int>(mSkillType);
    skill->m_ListPlaySkillVideo = m_ListPlaySkillVideo;
    skill->m_AnimationName = m_AnimationName;
    skill->m_DelayCastEffect = m_DelayCastEffect;
    skill->m_DelayBattleEffect = m_DelayBattleEffect;
    skill->m_FixedSkillTime = m_FixedSkillTime;
    skill->m_LstImpactEffectInfo = m_LstImpactEffectInfo;
    skill->m_LstCastEffectInfo = m_LstCastEffectInfo;
    skill->needMoveUp = needMoveUp;
    skill->needChangePosAoe = needChangePosHeroAoe;
    skill->m_LstShakeCamInfo = m_LstShakeCamInfo;
    skill->m_lstDmgSplitInfo = m_lstDmgSplitInfo;
    skill->m_lstFollowingCamInfo = m_lstFollowingCamInfo;
    // When a melee skill becomes a range skill, the editor may hold no projectile. The new skill
    // then keeps the one MakeSkill gave it instead of getting null.
    if (auto* projectile = ProjectileOf(skill.get()); projectile && m_SkillObjInfo) *projectile = m_SkillObjInfo;
    // The next call starts from this skill and takes the pool from it.
    mSkill = skill;
    return skill;
}
