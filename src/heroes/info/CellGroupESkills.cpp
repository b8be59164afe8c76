/*
 * Shows one group of e-skills as a titled row of buttons and marks the chosen one. The skill infos
 * are shared with the group, so SetSkillActive changes the model first and then redraws the
 * buttons from it through FillButton. A single cast effect serves the whole row and is moved to
 * the chosen button.
 */
#include "heroes/info/CellGroupESkills.h"

#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/info/ButtonESkill.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/InfoTabWidgets.h"

namespace {
constexpr const char* kEffectPath = "Spine/HeroInfo/ESkillCast";

// Null for an index past the end, an empty reference or a node without the component, so callers
// need one check.
ButtonESkill* ButtonAt(const std::vector<engine::Ref<engine::SceneObject>>& buttons, size_t i) {
    return i < buttons.size() && buttons[i] ? buttons[i]->Get<ButtonESkill>() : nullptr;
}
}  // namespace

void CellGroupESkills::SetData(std::shared_ptr<GroupESkills> group) {
    m_GroupESkill = std::move(group);
    if (!m_GroupESkill) return;
    m_GroupSkillIndex = m_GroupESkill->m_GroupIndex;
    if (m_TextTitle) m_TextTitle->SetText(m_GroupESkill->m_GroupName);
    const auto& skills = m_GroupESkill->m_LstESkillInfo;
    // Skills and buttons pair up by index, so on a count mismatch the title changes but the
    // buttons are not refilled.
    if (skills.empty() || skills.size() != m_LstGoSkill.size()) return;
    for (size_t i = 0; i < skills.size(); ++i) FillButton(i);
}

// Needs a group and an index within its skills; both callers see to that.
void CellGroupESkills::FillButton(size_t index) {
    if (ButtonESkill* button = ButtonAt(m_LstGoSkill, index))
        button->SetSkillData(m_GroupESkill->m_LstESkillInfo[index]);
}

// An index that matches no skill, such as -1, clears every flag and plays neither effect nor
// sound.
void CellGroupESkills::SetSkillActive(int skillIndex) {
    if (!m_GroupESkill) return;
    auto& skills = m_GroupESkill->m_LstESkillInfo;
    for (size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i]) continue;
        const bool chosen = static_cast<int>(i) == skillIndex;
        // Set before FillButton, which reads the flag to draw cover and frame, and also for skills
        // that have no button.
        skills[i]->m_IsActivated = chosen;
        if (i >= m_LstGoSkill.size()) continue;
        FillButton(i);
        if (!chosen) continue;
        if (m_SpineEffectActivate && m_LstGoSkill[i]) {
            // Moved before playing, so the effect appears on the button just chosen.
            m_SpineEffectActivate->transform()->SetPosition(m_LstGoSkill[i]->transform()->position());
            PlayEffectOnce(*m_SpineEffectActivate, kEffectPath, "Cast");
        }
        SoundManager::GetInstance().PlaySound("_Sfx/skill_switched");
    }
}

// Buttons get their own copy of the callback. SetData doesn't touch it, so it survives a change of
// group.
void CellGroupESkills::SetButtonSkillClickDelegate(std::function<void(std::shared_ptr<ESkillInfo>)> cb) {
    for (size_t i = 0; i < m_LstGoSkill.size(); ++i)
        if (ButtonESkill* button = ButtonAt(m_LstGoSkill, i)) button->m_ButtonClickCb = cb;
}

void CellGroupESkills::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        using namespace infotab;
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {640, kRowHeight});
        Text(b, "TextTitle", {-270, 0}, {80, 60}, 30);
        for (int i = 0; i < kButtons; ++i)
            b.Child("ButtonSkill" + std::to_string(i), [i](engine::TreeBuilder& bt) {
                // Centres are 150 apart: the first button is at -120, the second at 30.
                Place(bt, {-120.f + 150.f * static_cast<float>(i), 0}, {kButtonSide, kButtonSide});
                ButtonESkill::Build(bt, kButtonSide);
            });
        b.Child("EffectActivate", [](engine::TreeBuilder& e) {
            Place(e, {0, 0}, {kButtonSide + 10, kButtonSide + 10});
            e.Add<engine::CanvasSkeleton>().Add<SpineObject>();
        });
        engine::SceneObject* self = b.object();
        b.Add<CellGroupESkills>([self](CellGroupESkills& row) {
            row.m_TextTitle = Find<engine::Text>(self, "TextTitle");
            for (int i = 0; i < kButtons; ++i)
                row.m_LstGoSkill.push_back(Object(self, "ButtonSkill" + std::to_string(i)));
            // List order follows the loop, which is what lets skill i find button i.
            row.m_SpineEffectActivate = Find<SpineObject>(self, "EffectActivate");
            if (auto effect = Find<SpineObject>(self, "EffectActivate")) {
                // The effect's own references are set by hand here; skeleton and mesh object are
                // the same node.
                effect->m_SkeletonGraphic = Find<engine::CanvasSkeleton>(self, "EffectActivate");
                effect->m_GoMesh = Object(self, "EffectActivate");
            }
        });
    });
}
