/*
 * Converts a pet's battle description to and from its JSON table row; side and rage are not part
 * of the row, so they keep their defaults when one is loaded.
 */
#include "battle/record/PetBattleInfo.h"

#include "battle/skills/BaseSkill.h"

PetBattleInfo::PetBattleInfo() = default;
PetBattleInfo::PetBattleInfo(int petId, int spineId) : m_PetId(petId), m_SpineId(spineId) {}
PetBattleInfo::PetBattleInfo(const JSONClass& jsonObject) { ImportFromJSONObject(jsonObject); }
PetBattleInfo::~PetBattleInfo() = default;
PetBattleInfo::PetBattleInfo(const PetBattleInfo&) = default;
PetBattleInfo& PetBattleInfo::operator=(const PetBattleInfo&) = default;

JSONClass PetBattleInfo::ToJSONObject() const {
    JSONClass json;
    json.Set("pet_id", static_cast<int32_t>(m_PetId));
    json.Set("spine_id", static_cast<int32_t>(m_SpineId));
    json.Set("name", m_PetName);
    json.Set("jumpout_after_skill", m_JumpOutAfterSkill);
    json.Set("force_duration_skill", m_ForceDuratinSkill);
    // The key is left out for a pet without a skill, which the import accepts.
    if (m_Skill) json.SetObject("skill", m_Skill->ToJSONObject());
    return json;
}

void PetBattleInfo::ImportFromJSONObject(const JSONClass& jsonObj) {
    m_PetId = jsonObj.GetInt("pet_id");
    m_SpineId = jsonObj.GetInt("spine_id");
    m_PetName = jsonObj.GetString("name");
    m_JumpOutAfterSkill = jsonObj.GetBool("jumpout_after_skill");
    m_ForceDuratinSkill = jsonObj.GetFloat("force_duration_skill");
    // Without a "skill" object the present m_Skill stays, so importing into a used object can keep
    // its earlier skill.
    if (auto skill = jsonObj.GetObject("skill")) m_Skill = BaseSkill::CreateFromJSON(*skill);
}
