// The kinds' own JSON keys and preload lists.
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillRange.h"
#include "engine/Debug.h"

namespace {

// Never returns null: when GetObject gives nothing, the record is imported from an empty
// JSONClass. After an import, a test of the pointer therefore does not tell whether the key was
// there.
std::shared_ptr<SkillObjectInfo> ReadObject(const JSONClass& json, std::string_view key) {
    return std::make_shared<SkillObjectInfo>(json.GetObject(key).value_or(JSONClass()));
}

}  // namespace

SkillRange::SkillRange(std::string animationName, float delayCastEffect,
                       std::shared_ptr<SkillObjectInfo> skillObjInfo)
    : BaseSkill(std::move(animationName), delayCastEffect), m_SkillObjInfo(std::move(skillObjInfo)) {
    // Set in the body because m_SkillType belongs to the base class, and a constructor's
    // initializer list cannot name a base's member.
    m_SkillType = SKILL_RANGE;
}

// Starts from the base form and adds to it. A null object leaves the key out.
JSONClass SkillRange::ToJSONObject() const {
    JSONClass json = BaseSkill::ToJSONObject();
    if (m_SkillObjInfo) json.SetObject("skill_obj", m_SkillObjInfo->ToJSONObject());
    return json;
}

void SkillRange::ImportFromJSONObject(const JSONClass& json) {
    BaseSkill::ImportFromJSONObject(json);
    m_SkillObjInfo = ReadObject(json, "skill_obj");
}

// Callers get the object only if it has a Spine path; a sprite object or a null pointer gives an
// empty list.
std::vector<std::shared_ptr<SkillObjectInfo>> SkillRange::GetListSpineSkillObjectInfo() const {
    if (m_SkillObjInfo && !m_SkillObjInfo->m_PathSpineSkeleton.empty()) return {m_SkillObjInfo};
    return {};
}

SkillLaser::SkillLaser(std::string animationName, float delayCastEffect,
                       std::shared_ptr<SkillObjectInfo> skillObjInfo,
                       std::shared_ptr<SkillObjectInfo> skillObjInfoHit)
    : BaseSkill(std::move(animationName), delayCastEffect),
      m_SkillObjInfo(std::move(skillObjInfo)),
      m_SkillObjInfoHit(std::move(skillObjInfoHit)) {
    m_SkillType = SKILL_LASER;
}

JSONClass SkillLaser::ToJSONObject() const {
    JSONClass json = BaseSkill::ToJSONObject();
    if (m_SkillObjInfo) json.SetObject("skill_obj", m_SkillObjInfo->ToJSONObject());
    if (m_SkillObjInfoHit) json.SetObject("skill_hit", m_SkillObjInfoHit->ToJSONObject());
    return json;
}

// The base part is read first, then both objects. The spark's record is non-null afterwards, even
// when "skill_hit" is absent, and Beam then asks the pool for a spark.
void SkillLaser::ImportFromJSONObject(const JSONClass& json) {
    BaseSkill::ImportFromJSONObject(json);
    m_SkillObjInfo = ReadObject(json, "skill_obj");
    m_SkillObjInfoHit = ReadObject(json, "skill_hit");
}

// Beam first, spark second, each left out if it is null or has no Spine path. The vector shares
// ownership of the records.
std::vector<std::shared_ptr<SkillObjectInfo>> SkillLaser::GetListSpineSkillObjectInfo() const {
    std::vector<std::shared_ptr<SkillObjectInfo>> out;
    for (const auto& object : {m_SkillObjInfo, m_SkillObjInfoHit}) {
        if (object && !object->m_PathSpineSkeleton.empty()) out.push_back(object);
    }
    return out;
}

// Logs an error and returns an empty object, without even the base keys.
JSONClass SkillPassive::ToJSONObject() const {
    engine::Debug::LogError("----- SkillPassive can not be exported!!!");
    return JSONClass();
}

// Logs an error and leaves the skill as it was.
void SkillPassive::ImportFromJSONObject(const JSONClass&) {
    engine::Debug::LogError("----- SkillPassive can not be imported!!!");
}
