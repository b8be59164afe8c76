/*
 * Shows one button for each e-skill group of a hero and a detail panel for the one pressed.
 * SetHeroModel turns the hero's list of chosen indexes into one ESkillInfo per group, using the
 * static skill table, and hands each to its button. Start wires the buttons to ShowDetail, and the
 * switch button opens a popup whose close callback may request the hero again. Position i in the
 * button list stands for group i throughout, so Build must add the buttons in group order.
 */
#include "heroes/info/PanelHeroESkill.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/info/ButtonESkill.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/InfoTabWidgets.h"
#include "heroes/info/PanelESkillDetail.h"
#include "heroes/info/PopupHeroESkill.h"
#include "requests/DataSender.h"
#include "state/models/HeroModel.h"
#include "state/models/SkillModel.h"

namespace {
// One below the first group's star, so a 10-star hero already sees the row.
constexpr int kMinStar = 10;
}  // namespace

std::vector<std::shared_ptr<ESkillModel>> PanelHeroESkill::SkillsOfStar(int heroStarOfGroupSkill) {
    std::vector<std::shared_ptr<ESkillModel>> rows;
    for (const auto& skill : DbManager::GetInstance().m_ListESkillModel)
        if (skill && skill->m_HeroStarToUnlock == heroStarOfGroupSkill) rows.push_back(skill);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->m_SkillOrder < b->m_SkillOrder; });
    return rows;
}

// The index is a position in the sorted rows, not an m_SkillOrder value. With three rows, index 1
// gives the second row as activated, while -1 or 3 gives the first row as locked.
std::shared_ptr<ESkillInfo> PanelHeroESkill::GetESkillInfo(int heroStarOfGroupSkill, int skillIndexActive) {
    const auto rows = SkillsOfStar(heroStarOfGroupSkill);
    if (rows.empty()) return nullptr;
    // A new object on each call, so SetHeroModel can write the group index into it without
    // touching another button's info.
    auto info = std::make_shared<ESkillInfo>();
    if (skillIndexActive < 0 || skillIndexActive >= static_cast<int>(rows.size())) {
        info->m_SkillModel = rows.front();
        info->m_IsLocked = true;
    } else {
        info->m_SkillModel = rows[static_cast<size_t>(skillIndexActive)];
        info->m_IsActivated = true;
    }
    return info;
}

void PanelHeroESkill::Start() {
    MonoEventHandler::Start();
    if (m_GoPanelDetail) {
        m_GoPanelDetail->SetActive(false);
        // The empty function means that activating from this detail panel selects nothing;
        // switching is left to the popup.
        if (auto* detail = m_GoPanelDetail->Get<PanelESkillDetail>())
            detail->m_ESkillSelectCb = [](int, int) {};
    }
    engine::Ref<PanelHeroESkill> self(this);
    for (auto& go : m_LstGoButtonESkill)
        if (ButtonESkill* button = go ? go->Get<ButtonESkill>() : nullptr)
            button->m_ButtonClickCb = [self](std::shared_ptr<ESkillInfo> info) {
                if (self) self->ShowDetail(std::move(info));
            };
}

void PanelHeroESkill::ShowDetail(std::shared_ptr<ESkillInfo> info) {
    if (!m_GoPanelDetail) return;
    m_GoPanelDetail->SetActive(true);
    if (auto* detail = m_GoPanelDetail->Get<PanelESkillDetail>()) detail->SetSkillInfo(std::move(info));
}

// A null hero, one under 10 stars or too short a button list stops here, and the buttons keep what
// they showed.
void PanelHeroESkill::SetHeroModel(std::shared_ptr<HeroModel> model) {
    m_HeroModel = std::move(model);
    if (!m_HeroModel || m_HeroModel->m_Star < kMinStar ||
        static_cast<int>(m_LstGoButtonESkill.size()) < kGroups)
        return;
    const auto& chosen = m_HeroModel->m_ListIndexESkillActive;
    for (int i = 0; i < kGroups; ++i) {
        // A missing or short list counts as nothing chosen: with {2, 0}, groups 0 and 1 use
        // indexes 2 and 0, and groups 2 to 4 get -1, hence a locked first skill.
        const int index =
            chosen && i < static_cast<int>(chosen->size()) ? (*chosen)[static_cast<size_t>(i)] : -1;
        // Group 0 reads star 11 and group 4 star 15.
        auto info = GetESkillInfo(kFirstGroupStar + i, index);
        if (!info) {
            engine::Debug::LogError("-------- ERROR: Invalid ESkill Info");
            continue;
        }
        info->m_IndexSkillGroup = i;
        if (auto& go = m_LstGoButtonESkill[static_cast<size_t>(i)])
            if (auto* button = go->Get<ButtonESkill>()) button->SetSkillData(std::move(info));
    }
}

void PanelHeroESkill::ButtonSwitchSkillClick() {
    if (!m_HeroModel) return;
    PopupHeroESkill* popup = PopupHeroESkill::ShowUp(m_HeroModel);
    if (!popup) return;
    engine::Ref<PanelHeroESkill> self(this);
    // The id is copied now because m_HeroModel may be replaced while the popup is open; the
    // request must concern the hero the popup was opened for.
    const int64_t heroId = m_HeroModel->m_HeroId;
    popup->m_CloseClickCb = [self, heroId](bool switched) {
        if (switched && self && self->m_DataSender) self->m_DataSender->HeroRequestInfo(heroId);
    };
}

void PanelHeroESkill::BuildTab(engine::TreeBuilder& b) { Build(b, true); }

void PanelHeroESkill::BuildRow(engine::TreeBuilder& b) { Build(b, false); }

void PanelHeroESkill::Build(engine::TreeBuilder& b, bool withSwitch) {
    using namespace infotab;
    for (int i = 0; i < kGroups; ++i)
        b.Child("ButtonESkill" + std::to_string(i), [i](engine::TreeBuilder& bt) {
            // Centres run from -300 to 300 in steps of 150, which puts group 2 in the middle.
            Place(bt, {-300.f + 150.f * static_cast<float>(i), 0}, {110, 110});
            ButtonESkill::Build(bt);
        });
    if (withSwitch)
        Button(b, "ButtonSwitch", {0, -110}, {240, 64},
               I2LanguagesHelper::GetTranslation("LBL_ESKILL_SWITCH"));
    b.Child("PanelDetail", [](engine::TreeBuilder& d) {
        Place(d, {0, 0}, {1136, 640});
        PanelESkillDetail::Build(d);
    });
    engine::SceneObject* self = b.object();
    // The component is added after its children because the initializer finds them by name under
    // the node. The push order fixes which button belongs to which group.
    b.Add<PanelHeroESkill>([self, withSwitch](PanelHeroESkill& panel) {
        for (int i = 0; i < kGroups; ++i)
            panel.m_LstGoButtonESkill.push_back(Object(self, "ButtonESkill" + std::to_string(i)));
        panel.m_GoPanelDetail = Object(self, "PanelDetail");
        if (withSwitch)
            OnClick<PanelHeroESkill>(self, "ButtonSwitch", &panel,
                                     [](auto& p) { p.ButtonSwitchSkillClick(); });
    });
}
