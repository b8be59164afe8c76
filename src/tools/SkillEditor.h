#pragma once
// The developer editor of one skill of a battle unit: the presentation values of the skill, copied in
// by initData and written onto a fresh skill of the chosen kind by getSkill.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

class BaseSkill;
class DamageSplitInfo;
class EffectInfo;
class FollowingCameraInfo;
class PlayVideo;
class ShakeCameraInfo;
class SkillObjectInfo;


class SkillEditor : public engine::Behaviour {
public:
    // The editable kinds; the numbers are BaseSkill's skill kinds (the hero model has its own SkillType).
    enum class SkillType : int {
        NO_IDENTIFY = 0,
        SKILL_MELEE = 1,
        SKILL_RANGE = 2,
        SKILL_AOE = 3,
        SKILL_LASER = 4,
        SKILL_VERTICAL = 5,
        SKILL_HORIZONTAL = 6,
    };

    // The editable kind of a skill; NO_IDENTIFY for none or any other kind (a passive skill).
    static SkillType TypeOf(const BaseSkill* skill);
    // A new skill of that kind with an empty animation name and a delay of 1; null for NO_IDENTIFY.
    static std::shared_ptr<BaseSkill> MakeSkill(SkillType type);

    std::shared_ptr<BaseSkill> mSkill;
    SkillType mSkillType = SkillType::NO_IDENTIFY;
    std::string m_AnimationName;
    float m_DelayCastEffect = 0.1f;
    float m_DelayBattleEffect = 0;
    float m_FixedSkillTime = 0;
    bool needMoveUp = false;
    bool needChangePosHeroAoe = false;
    std::shared_ptr<SkillObjectInfo> m_SkillObjInfo;
    // The lists hold the skill's own entries, so editing an entry edits the skill at once.
    std::vector<std::shared_ptr<PlayVideo>> m_ListPlaySkillVideo;
    std::vector<std::shared_ptr<EffectInfo>> m_LstImpactEffectInfo;
    std::vector<std::shared_ptr<EffectInfo>> m_LstCastEffectInfo;
    std::vector<std::shared_ptr<ShakeCameraInfo>> m_LstShakeCamInfo;
    std::vector<std::shared_ptr<DamageSplitInfo>> m_lstDmgSplitInfo;
    std::vector<std::shared_ptr<FollowingCameraInfo>> m_lstFollowingCamInfo;

    void initData(std::shared_ptr<BaseSkill> skill);
    // A fresh skill of the editor's kind carrying the editor's values (the current skill object for
    // NO_IDENTIFY); it becomes mSkill.
    std::shared_ptr<BaseSkill> getSkill();
};
