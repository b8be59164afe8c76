/*
 * Shows one milestone and the player's way towards it. LoadData stores the milestone and sets the
 * marks from its status; SetCurrentPoint then needs that stored data to work out the fill, the
 * knob and the marks from the player's points. Both methods write the locked and collected marks,
 * so the later call decides them. A click reports the milestone's index through the callback.
 */
#include "home/CellHeroMasteringMileStone.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "home/HeroMasteringMileStone.h"
#include "home/HomeWidgets.h"
#include "state/bonus/BonusModel.h"

float CellHeroMasteringMileStone::FillAmountFor(const HeroMasteringMileStone& d, int p) {
    // Tested first, so reaching the milestone gives a full bar whatever the previous milestone's
    // points are. SetCurrentPoint uses the same comparison for its reached flag.
    if (p >= d.m_MileStonePoint) return 1.f;
    if (p < d.m_LastMileStonePoint) return 0.f;
    const float base = d.m_MileStoneIndex == 0 ? 0.6f : 0.2f;
    const int span = d.m_MileStonePoint - d.m_LastMileStonePoint;
    if (span <= 0) return base;
    // The casts matter, as integer division would give 0 for every point short of the milestone.
    // For a row with index 1 running from 100 to 200, 150 points give 0.2 + 50/200-100 share of
    // 0.5 * 0.8 = 0.6.
    return base + static_cast<float>(p - d.m_LastMileStonePoint) / static_cast<float>(span) * 0.8f;
}

void CellHeroMasteringMileStone::LoadData(std::shared_ptr<const HeroMasteringMileStone> data) {
    m_Data = std::move(data);
    if (!m_Data) return;
    if (m_TextPoint) m_TextPoint->SetText(std::to_string(m_Data->m_MileStonePoint));
    if (m_Data->m_BonusReward)
        HomeWidgets::LayOutRewardItems(m_Data->m_BonusReward.get(), m_LstGoGameItem, m_TfRewards.get(),
                                       kRewardScale);
    // All three marks are hidden first, so a row loaded again does not keep the mark of its former
    // milestone. At most one is turned back on below.
    for (auto* go : {m_GoCheckCollected.get(), m_GoLocked.get(), m_GoTagRewardAvail.get()})
        if (go) go->SetActive(false);
    engine::SceneObject* shown = nullptr;
    switch (m_Data->m_Status) {
        case HeroMasteringMileStone::STT_REWARD_AVAIL:
            shown = m_GoTagRewardAvail.get();
            break;
        case HeroMasteringMileStone::STT_COLLECTED:
            shown = m_GoCheckCollected.get();
            break;
        case HeroMasteringMileStone::STT_NOT_REACHED:
            shown = m_GoLocked.get();
            break;
        // An unknown status leaves all three marks hidden.
        default:
            break;
    }
    if (shown) shown->SetActive(true);
}

// Does nothing until LoadData has stored a milestone. It leaves the reward-available tag as
// LoadData set it.
void CellHeroMasteringMileStone::SetCurrentPoint(int p) {
    if (!m_Data) return;
    const float fill = FillAmountFor(*m_Data, p);
    const bool reached = p >= m_Data->m_MileStonePoint;
    if (m_GoMileStoneFgr) m_GoMileStoneFgr->SetActive(reached);
    if (m_GoLocked) m_GoLocked->SetActive(!reached);
    if (m_GoCheckCollected) m_GoCheckCollected->SetActive(reached);
    if (m_ImgProgress) m_ImgProgress->SetFillAmount(fill);
    // The knob shows only on the row the player is now crossing: from 100 to 200 it is visible for
    // 100 up to 199 points. Rows already passed or still ahead hide it.
    const bool knob = !reached && p >= m_Data->m_LastMileStonePoint;
    if (m_GoKnob) {
        m_GoKnob->SetActive(knob);
        if (knob && m_ImgProgress) {
            engine::Transform* fillRect = m_ImgProgress->transform();
            const engine::Vec2 at = fillRect->anchoredPosition();
            const float h = fillRect->rect().height;
            // The knob is measured down from the top half of the bar, so a larger fill puts it
            // lower. With the bar at y 0 and 180 high, a fill of 0.6 gives 90 - 108 = -18.
            m_GoKnob->transform()->SetAnchoredPosition({2 * at.x, 2 * at.y + h / 2 - fill * h});
        }
    }
}

void CellHeroMasteringMileStone::OnClick() {
    // An unset callback would throw when called, so it is tested along with the data.
    if (m_CellClickCb && m_Data) m_CellClickCb(m_Data->m_MileStoneIndex);
}

void CellHeroMasteringMileStone::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 200}).Add<engine::Image>();
        // The whole row is the button, which is why the click is bound with an empty path at the
        // end.
        b.Add<engine::Button>();
        b.Add<CellHeroMasteringMileStone>();
        TextChild(b, "TextPoint", {0, 80}, {140, 30});
        b.Child("Rewards", [](engine::TreeBuilder& r) {
            r.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {100, 100});
        });
        b.Child("Progress", [](engine::TreeBuilder& p) {
            p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {12, 180});
            p.Add<engine::Image>([](engine::Image& image) {
                // SetCurrentPoint drives this image through its fill amount, so it must be of the
                // filled type.
                image.SetType(engine::Image::Type::Filled);
                image.SetFillMethod(engine::Image::FillMethod::Vertical);
                image.SetRaycastTarget(false);
            });
        });
        ImageChild(b, "Foreground", {-60, 0}, {12, 180});
        ImageChild(b, "Knob", {-60, 0}, {24, 24});
        ImageChild(b, "CheckCollected", {30, -70}, {40, 40});
        ImageChild(b, "Locked", {30, -70}, {40, 40});
        ImageChild(b, "TagRewardAvail", {30, 70}, {60, 30});
        b.Ref(&CellHeroMasteringMileStone::m_TextPoint, "TextPoint")
            .Ref(&CellHeroMasteringMileStone::m_TfRewards, "Rewards")
            .Ref(&CellHeroMasteringMileStone::m_ImgProgress, "Progress")
            .Ref(&CellHeroMasteringMileStone::m_GoMileStoneFgr, "Foreground")
            .Ref(&CellHeroMasteringMileStone::m_GoKnob, "Knob")
            .Ref(&CellHeroMasteringMileStone::m_GoCheckCollected, "CheckCollected")
            .Ref(&CellHeroMasteringMileStone::m_GoLocked, "Locked")
            .Ref(&CellHeroMasteringMileStone::m_GoTagRewardAvail, "TagRewardAvail");
        FrameTemplates::BindClick(b, "", &CellHeroMasteringMileStone::OnClick);
    });
}
