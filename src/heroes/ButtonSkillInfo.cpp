/*
 * Fills skill widgets from a SkillInfo and opens a description box when a skill button is pressed.
 * SetSkillInfo keeps a copy of the skill on the button; a press hands that copy to
 * ShowPanelSkillDesc, which activates the box and fills it through BoxSkillDesc. FillButtons sets
 * up a row of buttons that share one box and leave it open on release, so that box closes through
 * its own OnClick instead.
 */
#include "heroes/ButtonSkillInfo.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/widgets/ToggleScript.h"

void BoxSkillDesc::SetSkillData(const SkillInfo& info) {
    if (m_ImgSkillIcon)
        if (auto sprite = ResourceHelper::LoadHeroSkillSprite(info.m_SkillIconId))
            m_ImgSkillIcon->SetSprite(sprite);
    if (m_TextSkillName) m_TextSkillName->SetText(info.m_SkillName);
    if (m_TextSkillDesc) m_TextSkillDesc->SetText(info.m_SkillDesc);
    if (m_GoClassWild) m_GoClassWild->SetActive(true);
    if (m_ClassWild) m_ClassWild->SetText(ResourceHelper::GetHeroClassname(info.m_SkillClass));
    if (m_ImgSkillWild) m_ImgSkillWild->SetActive(info.m_SkillType == SkillType::LEGEND);
}

// Takes loose values instead of a skill record, so the class label and the legend mark keep
// whatever state they had. A null sprite leaves the current icon in place.
void BoxSkillDesc::SetSkillData(std::shared_ptr<const engine::Sprite> sprite, const std::string& title,
                                const std::string& desc) {
    if (m_ImgSkillIcon && sprite) m_ImgSkillIcon->SetSprite(std::move(sprite));
    if (m_TextSkillName) m_TextSkillName->SetText(title);
    if (m_TextSkillDesc) m_TextSkillDesc->SetText(desc);
}

void BoxSkillDesc::OnClick() { sceneObject()->SetActive(false); }

void ButtonSkillInfo::FillButtons(const std::vector<engine::Ref<engine::SceneObject>>& buttons,
                                  const std::vector<std::optional<SkillInfo>>& skills,
                                  const engine::Ref<engine::SceneObject>& box,
                                  const std::function<void(SkillInfo&)>& adjust) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::SceneObject* go = buttons[i].get();
        if (!go) continue;
        // With four buttons and two skills, buttons 2 and 3 hide here; an empty entry inside the
        // list hides its button too.
        if (i >= skills.size() || !skills[i]) {
            go->SetActive(false);
            continue;
        }
        go->SetActive(true);
        auto* button = go->Get<ButtonSkillInfo>();
        if (!button) continue;
        button->m_GoBoxSkillDesc = box;
        button->m_HideBoxSkillDescWhenRelease = false;
        // Works on a copy, so adjust can change what the button shows without touching the
        // caller's list.
        SkillInfo info = *skills[i];
        if (adjust) adjust(info);
        button->SetSkillInfo(info, true);
    }
}

void ButtonSkillInfo::SetSkillInfo(const SkillInfo& info, bool isSetMatGray) {
    m_SkillInfo = info;
    auto icon = ResourceHelper::LoadHeroSkillSprite(info.m_SkillIconId);
    if (icon) {
        // Both toggle states get the same sprite; the material on the off image is what can set
        // them apart.
        if (m_ToggleScript) m_ToggleScript->SetSprite(icon, icon);
        // The path "None" holds no material: the default one draws the icon in colour.
        if (m_ImageIconOff)
            m_ImageIconOff->SetMaterial(isSetMatGray ? ResourceHelper::LoadMaterialGray() : nullptr);
    }
    if (m_ToggleScript) {
        if (info.m_Active)
            m_ToggleScript->SetOn();
        else
            m_ToggleScript->SetOff();
    }
    if (m_GoImageWild) m_GoImageWild->SetActive(info.m_SkillType == SkillType::LEGEND);
}

void ButtonSkillInfo::ShowPanelSkillDesc(const SkillInfo& info) {
    if (!m_GoBoxSkillDesc) return;
    m_GoBoxSkillDesc->SetActive(true);
    if (auto* box = m_GoBoxSkillDesc->Get<BoxSkillDesc>()) box->SetSkillData(info);
}

void ButtonSkillInfo::HidePanelSkillDesc() {
    if (m_GoBoxSkillDesc) m_GoBoxSkillDesc->SetActive(false);
}

void ButtonSkillInfo::OnPointerDown(const engine::PointerEvent&) {
    // Nothing opens until SetSkillInfo has stored a skill.
    if (m_SkillInfo) ShowPanelSkillDesc(*m_SkillInfo);
}

void ButtonSkillInfo::OnPointerUp(const engine::PointerEvent&) {
    // Buttons set up by FillButtons have this flag off, so letting go leaves their box open.
    if (m_HideBoxSkillDescWhenRelease) HidePanelSkillDesc();
}

void SkillInfor::SetSkillInfo(const SkillInfo& info) {
    m_SkillInfo = info;
    if (m_TextNameSkill) m_TextNameSkill->SetText(info.m_SkillName);
    if (m_IconSkill)
        if (auto sprite = ResourceHelper::LoadHeroSkillSprite(info.m_SkillIconId))
            m_IconSkill->SetSprite(sprite);
    if (m_GoIconWild) m_GoIconWild->SetActive(info.m_SkillType == SkillType::LEGEND);
    if (m_TextSkillDetail) m_TextSkillDetail->SetText(info.m_SkillDesc);
}
