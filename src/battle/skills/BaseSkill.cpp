/*
 * Builds skills of the right kind from a type number or a JSON object, and moves the data shared
 * by the kinds to and from JSON. CreateFromJSON first makes an empty skill with CreateByType, then
 * fills it through the virtual import, so a kind can read its own keys too. Export and import have
 * to agree on key names, and the nested records convert themselves. Pool, debug text, impact power
 * and m_DurationSkill are not written by the base.
 */
#include "battle/skills/BaseSkill.h"

#include "battle/skills/DamageSplitInfo.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/PlayVideo.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillVertical.h"

namespace {

template <class T>
std::vector<JSONClass> WriteList(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<JSONClass> out;
    out.reserve(list.size());
    for (const auto& record : list) {
        // Null records are dropped, so the written array can be shorter than the list.
        if (record) out.push_back(record->ToJSONObject());
    }
    return out;
}

// Appends to the list without clearing it, so importing twice into the same skill would hold each
// record twice.
template <class T>
void ReadList(const JSONClass& json, std::string_view key, std::vector<std::shared_ptr<T>>& list) {
    for (const JSONClass& element : json.GetArray(key)) list.push_back(std::make_shared<T>(element));
}

}  // namespace

BaseSkill::BaseSkill(std::string animationName, float delayCastEffect)
    : m_AnimationName(std::move(animationName)), m_DelayCastEffect(delayCastEffect) {}

BaseSkill::~BaseSkill() = default;

// The blank names, zero delays and fresh SkillObjectInfo are placeholders for a later import to
// fill. Type 7 has no case of its own and also ends as a SkillHorizontal.
std::shared_ptr<BaseSkill> BaseSkill::CreateByType(int type) {
    switch (type) {
        case SKILL_MELEE:
            return std::make_shared<SkillMelee>("", 0);
        case SKILL_RANGE:
            return std::make_shared<SkillRange>("", 0, std::make_shared<SkillObjectInfo>());
        case SKILL_AOE:
            return std::make_shared<SkillAoe>("", 0, false, false);
        case SKILL_LASER:
            return std::make_shared<SkillLaser>("", 0, std::make_shared<SkillObjectInfo>(), nullptr);
        case SKILL_VERTICAL:
            return std::make_shared<SkillVertical>("", 0, false);
        default:
            return std::make_shared<SkillHorizontal>("", 0, false);
    }
}

std::shared_ptr<BaseSkill> BaseSkill::CreateFromJSON(const JSONClass& json) {
    auto skill = CreateByType(json.GetInt("type"));
    skill->ImportFromJSONObject(json);
    return skill;
}

// With the default duration of 1.1 and a battle delay of 0.5 the cast lasts 1.6; a fixed time of 2
// replaces that sum, while a fixed time of 0 or less counts as not set.
float BaseSkill::GetDurationCast() const {
    return m_FixedSkillTime > 0 ? m_FixedSkillTime : m_DurationSkill + m_DelayBattleEffect;
}

JSONClass BaseSkill::ToJSONObject() const {
    JSONClass json;
    json.Set("type", static_cast<int32_t>(m_SkillType));
    json.Set("animation", m_AnimationName);
    json.Set("delay_cast_eff", m_DelayCastEffect);
    json.Set("delay_battle_eff", m_DelayBattleEffect);
    json.Set("fixed_skill_time", m_FixedSkillTime);
    json.Set("need_move_up", needMoveUp);
    json.Set("need_change_pos_aoe", needChangePosAoe);
    json.SetArray("cast_effs", WriteList(m_LstCastEffectInfo));
    json.SetArray("impact_effs", WriteList(m_LstImpactEffectInfo));
    json.SetArray("play_video", WriteList(m_ListPlaySkillVideo));
    json.SetArray("shake_cams", WriteList(m_LstShakeCamInfo));
    json.SetArray("split_dmgs", WriteList(m_lstDmgSplitInfo));
    json.SetArray("following_cams", WriteList(m_lstFollowingCamInfo));
    return json;
}

void BaseSkill::ImportFromJSONObject(const JSONClass& json) {
    // Stores the number as read, even one CreateByType does not know: a type of 9 makes a
    // SkillHorizontal, yet 9 is kept here and written again by the base export.
    m_SkillType = json.GetInt("type");
    m_AnimationName = json.GetString("animation");
    m_DelayCastEffect = json.GetFloat("delay_cast_eff");
    m_DelayBattleEffect = json.GetFloat("delay_battle_eff");
    m_FixedSkillTime = json.GetFloat("fixed_skill_time");
    needMoveUp = json.GetBool("need_move_up");
    needChangePosAoe = json.GetBool("need_change_pos_aoe");
    ReadList(json, "cast_effs", m_LstCastEffectInfo);
    ReadList(json, "impact_effs", m_LstImpactEffectInfo);
    ReadList(json, "play_video", m_ListPlaySkillVideo);
    ReadList(json, "shake_cams", m_LstShakeCamInfo);
    ReadList(json, "split_dmgs", m_lstDmgSplitInfo);
    ReadList(json, "following_cams", m_lstFollowingCamInfo);
}

// Tests both paths separately, so an effect with a template and a skeleton comes out twice in a
// row, and one with neither is left out.
std::vector<std::shared_ptr<EffectInfo>> BaseSkill::GetListSpineEffectInfo() const {
    std::vector<std::shared_ptr<EffectInfo>> out;
    for (const auto* list : {&m_LstCastEffectInfo, &m_LstImpactEffectInfo}) {
        for (const auto& effect : *list) {
            if (!effect) continue;
            if (!effect->m_PathPrefab.empty()) out.push_back(effect);
            if (!effect->m_PathSpineSkeleton.empty()) out.push_back(effect);
        }
    }
    return out;
}

std::vector<std::shared_ptr<SkillObjectInfo>> BaseSkill::GetListSpineSkillObjectInfo() const { return {}; }
