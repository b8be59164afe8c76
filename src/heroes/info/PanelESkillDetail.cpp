/*
 * Shows one e-skill in an overlay and reports the player's wish to activate it. SetSkillInfo fills
 * the widgets and keeps the info that ButtonActivateClick later reads; the panel changes no skill
 * state itself but passes group and order to m_ESkillSelectCb. Both presses hide the panel, and
 * SetSkillInfo does not show it again, so that is left to the caller.
 */
#include "heroes/info/PanelESkillDetail.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/InfoTabWidgets.h"

void PanelESkillDetail::SetSkillInfo(std::shared_ptr<ESkillInfo> info) {
    m_ESkillInfo = std::move(info);
    // Info without a model leaves the old texts and picture standing, but it has already replaced
    // the stored info, so the activate button does nothing.
    if (!m_ESkillInfo || !m_ESkillInfo->m_SkillModel) return;
    const ESkillModel& skill = *m_ESkillInfo->m_SkillModel;
    if (m_ImageSkill) m_ImageSkill->SetSprite(ResourceHelper::LoadHeroESkillSprite(skill.m_SkillId));
    if (m_TextName) m_TextName->SetText(skill.m_SkillName);
    if (m_TextDesc) m_TextDesc->SetText(skill.m_SkillDesc);
    // Activation is offered only for a skill that is neither active already nor locked.
    if (m_GoGroupAction)
        m_GoGroupAction->SetActive(!m_ESkillInfo->m_IsActivated && !m_ESkillInfo->m_IsLocked);
}

void PanelESkillDetail::ButtonActivateClick() {
    if (!m_ESkillInfo || !m_ESkillInfo->m_SkillModel) return;
    const int group = m_ESkillInfo->m_IndexSkillGroup;
    const int order = m_ESkillInfo->m_SkillModel->m_SkillOrder;
    engine::Debug::Log("----- Activate e-skill:" + std::to_string(group) + "-" + std::to_string(order));
    // Hidden before the callback runs, so a callback that shows the panel again is not undone
    // afterwards.
    sceneObject()->SetActive(false);
    if (m_ESkillSelectCb) m_ESkillSelectCb(group, order);
}

void PanelESkillDetail::BackgroundClick() { sceneObject()->SetActive(false); }

void PanelESkillDetail::Build(engine::TreeBuilder& b) {
    using namespace infotab;
    // The backdrop is the panel's own root and carries a button, which is how a press on it closes
    // the panel.
    b.Add<engine::Image>([](engine::Image& backdrop) {
         backdrop.SetColor({0, 0, 0, 0.5f});
     }).Add<engine::Button>();
    b.Child("Box", [](engine::TreeBuilder& box) {
        Place(box, {0, 0}, {560, 360});
        box.Add<engine::Image>();
        Image(box, "ImageSkill", {-190, 90}, {110, 110});
        Text(box, "TextName", {60, 110}, {360, 48}, 28);
        Text(box, "TextDesc", {0, -20}, {500, 160}, 22);
        box.Child("GroupAction", [](engine::TreeBuilder& g) {
            Place(g, {0, -135}, {240, 70});
            Button(g, "ButtonActivate", {0, 0}, {220, 64},
                   I2LanguagesHelper::GetTranslation("LBL_ESKILL_ACTIVATE"));
        });
    });
    // The children exist by now, so the lookups below can find them; moved above the Box they
    // would give null references and the button would get no listener.
    engine::SceneObject* self = b.object();
    b.Add<PanelESkillDetail>([self](PanelESkillDetail& panel) {
        panel.m_GoGroupAction = Object(self, "Box/GroupAction");
        panel.m_ImageSkill = Find<engine::Image>(self, "Box/ImageSkill");
        panel.m_TextName = Find<engine::Text>(self, "Box/TextName");
        panel.m_TextDesc = Find<engine::Text>(self, "Box/TextDesc");
        OnClick<PanelESkillDetail>(self, "Box/GroupAction/ButtonActivate", &panel,
                                   [](auto& p) { p.ButtonActivateClick(); });
        OnClick<PanelESkillDetail>(self, "", &panel, [](auto& p) { p.BackgroundClick(); });
    });
}
