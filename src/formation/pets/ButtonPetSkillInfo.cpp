/*
 * Puts pet skill, aura and ruin data into their widgets and reports taps through callbacks.
 * ButtonPetSkillInfo keeps its own copy of the record given to SetSkillInfo, and a press opens the
 * shared box and fills it from that copy. m_HasInfo tells a record that was set from the default
 * one.
 */
#include "formation/pets/ButtonPetSkillInfo.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/ToggleScript.h"

void BoxPetSkillDesc::SetSkillData(const PetSkillInfo* skillInfo) {
    if (!skillInfo) return;
    if (m_ImgSkillIcon)
        if (auto sprite = ResourceHelper::LoadPetSkillSprite(skillInfo->m_PetId, skillInfo->m_SkillIconId))
            m_ImgSkillIcon->SetSprite(sprite);
    if (m_TextSkillName) m_TextSkillName->SetText(skillInfo->m_SkillName);
    if (m_TextSkillDesc) m_TextSkillDesc->SetText(skillInfo->m_SkillDesc);
}

void ButtonPetSkillInfo::SetSkillInfo(const PetSkillInfo& skillInfo) {
    m_PetSkillInfo = skillInfo;
    m_HasInfo = true;
    auto icon = ResourceHelper::LoadPetSkillSprite(skillInfo.m_PetId, skillInfo.m_SkillIconId);
    if (m_ToggleScript) {
        // Both toggle states get the same icon; the grey material put on m_ImageIconOff below is
        // what sets that image apart.
        m_ToggleScript->SetSprite(icon, icon);
        if (skillInfo.m_Actived)
            m_ToggleScript->SetOn();
        else
            m_ToggleScript->SetOff();
    }
    if (m_ImageIconOff) m_ImageIconOff->SetMaterial(ResourceHelper::LoadMaterialGray());
    // Level 3 shows "Lv.3", while level 0 hides the label and leaves its text untouched.
    const bool showLevel = skillInfo.m_SkillLevel >= 1;
    if (m_GoLevel) m_GoLevel->SetActive(showLevel);
    if (m_TextLevel && showLevel) m_TextLevel->SetText("Lv." + std::to_string(skillInfo.m_SkillLevel));
}

void ButtonPetSkillInfo::SetSelected(bool selected) {
    if (m_GoSelection) m_GoSelection->SetActive(selected);
}

void ButtonPetSkillInfo::OnPointerDown(const engine::PointerEvent&) {
    // SetSkillInfo does not fill in m_SkillId, so the owner must set it or the callback reports 0.
    if (m_HasInfo && m_SkillSelectCb) m_SkillSelectCb(m_SkillId);
    if (!m_GoBoxSkillDesc) return;
    m_GoBoxSkillDesc->SetActive(true);
    if (auto* box = m_GoBoxSkillDesc->Get<BoxPetSkillDesc>())
        box->SetSkillData(m_HasInfo ? &m_PetSkillInfo : nullptr);
}

void ButtonPetSkillInfo::OnPointerUp(const engine::PointerEvent&) {
    if (m_GoBoxSkillDesc) m_GoBoxSkillDesc->SetActive(false);
}

void CellPetAuraPoint::SetData(const std::string& iconName, const std::string& auraName,
                               const std::string& strValue) {
    if (m_Icon) m_Icon->SetSprite(Utils::LoadSprite("HeroInfo", iconName));
    if (m_TextAuraName) m_TextAuraName->SetText(auraName);
    if (m_TextPoint) m_TextPoint->SetText(strValue);
}

void ButtonPetRuin::SetLevel(int level) {
    // The level is not clamped: 12 gives "12/60" and 75 would give "75/60".
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(level) + "/" + std::to_string(LEVEL_MAX));
}

void ButtonPetRuin::OnClick() {
    // The selection mark is not changed here; that is left to whoever calls SetSelected.
    if (m_RuinSelectCb) m_RuinSelectCb(m_RuinId);
}

void ButtonPetRuin::SetSelected(bool selected) {
    if (m_GoSelection) m_GoSelection->SetActive(selected);
}
