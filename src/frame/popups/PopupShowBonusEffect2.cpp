/*
 * Reveals a reward by flipping its cells open one at a time, with pauses the caller controls.
 * SetBonusModel builds the hidden cells, blocks closing and starts FlipRevealBonus, which works
 * through the cells and ends early when m_CheckPauseReveal says so. m_CountFlipItem carries the
 * position from one run to the next, so ResumeRevealBonus simply starts the routine again. Closing
 * is opened through SetClosable, near the end of the flips.
 */
#include "frame/popups/PopupShowBonusEffect2.h"

#include <utility>

#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

constexpr int kOneRowMax = 5;  // up to this many cells stand in one row
constexpr float kFlipDuration = 0.3f;
constexpr float kFlipInterval = 0.2f;

}  // namespace

PopupShowBonusEffect2* PopupShowBonusEffect2::ShowUp(std::shared_ptr<const BonusModel> bonusModel) {
    if (!bonusModel || bonusModel->IsEmpty()) return nullptr;
    PopupShowBonusEffect2* popup = ShowPopup<PopupShowBonusEffect2>(kTemplatePath);
    if (popup) popup->SetBonusModel(std::move(bonusModel));
    return popup;
}

bool PopupShowBonusEffect2::CheckShouldHighlightItem(const ModelObject& item) {
    return PopupShowBonusEffect::CheckShouldHighlightItem(item);
}

void PopupShowBonusEffect2::SetBonusModel(std::shared_ptr<const BonusModel> bonusModel) {
    if (!bonusModel) return;
    // Neither control is switched off in the template, so it happens here, before the first flip.
    SetClosable(false);
    m_LstObjItemModel = bonusModel->ToListModelObject(false);
    SoundManager::GetInstance().PlaySound(PopupShowBonusEffect::kRevealSound);
    // Five cells in a row take 5 * 150 + 4 * 30 = 870 of the container's 1000; a sixth would need
    // 1050, so from six on there are two rows.
    if (m_GridLayout) m_GridLayout->SetConstraintCount(m_LstObjItemModel.size() <= kOneRowMax ? 1 : 2);

    auto cellTemplate = Utils::LoadPrefab(GameItem::kTemplatePath);
    engine::SceneObject* container = m_TfContainer ? m_TfContainer->sceneObject() : nullptr;
    for (const ModelObject& item : m_LstObjItemModel) {
        GameItem* cell = RevealTemplates::MakeCell(cellTemplate, container, item);
        if (!cell) continue;
        cell->transform()->SetLocalScale({0, 0, 0});
        m_LstGoGameItem.emplace_back(cell->sceneObject());
        if (CheckShouldHighlightItem(item)) cell->ShowHighlight();
    }
    StartCoroutine(FlipRevealBonus());
}

// Each run goes on from m_CountFlipItem. With three cells: the first flips, 0.2 s pass, the second
// flips, 0.2 s pass, m_CountFlipItem is 2 and equals count - 1, so closing opens, then the third
// flips at once. A pause after the second cell therefore leaves the popup closable with the third
// still hidden.
engine::Routine PopupShowBonusEffect2::FlipRevealBonus() {
    // A pause check the caller sets right after ShowUp is in place before the first flip.
    co_await engine::NextFrame{};
    const int count = static_cast<int>(m_LstGoGameItem.size());
    for (int index = m_CountFlipItem; index < count; ++index) {
        if (engine::SceneObject* cell = m_LstGoGameItem[index].get()) {
            // From scale 0 in every direction to full height but no width, so that growing x alone
            // looks like a card turning.
            cell->transform()->SetLocalScale({0, 1, 1});
            engine::tween::Scale(cell->transform(), engine::Vec3{1, 1, 1}, kFlipDuration)
                .SetEase(engine::Ease::OutBack);
        }
        // Moved on before the wait and the pause check, so a resumed run starts at the next cell
        // instead of flipping this one again.
        m_CountFlipItem = index + 1;
        co_await engine::WaitForSeconds{kFlipInterval};
        if (count == 1 || m_CountFlipItem == count - 1) SetClosable(true);
        // Cells without a model (a cell the template could not make) never pause.
        if (m_CheckPauseReveal && index < static_cast<int>(m_LstObjItemModel.size()) &&
            m_CheckPauseReveal(m_LstObjItemModel[index]))
            co_return;
    }
}

void PopupShowBonusEffect2::ResumeRevealBonus() {
    // A close earlier in this frame has marked the popup, though its destruction step is still to come.
    if (_destroyed || IsDestroying()) return;
    // Meant for a paused reveal: a second run beside a live one would share m_CountFlipItem with
    // it.
    StartCoroutine(FlipRevealBonus());
}

// Makes no check of its own; SetClosable keeps taps away by switching the controls off.
void PopupShowBonusEffect2::ButtonCloseClick() {
    if (m_CloseClickCb) m_CloseClickCb();
    engine::Destroy(sceneObject());
}

void PopupShowBonusEffect2::OnDestroy() {
    BasePopup::OnDestroy();
    _destroyed = true;
}

void PopupShowBonusEffect2::SetClosable(bool on) {
    if (m_CloseButton) m_CloseButton->SetActive(on);
    // sceneObject() is the popup's root, so this switches the tap-anywhere backdrop.
    if (on)
        CanvasHelper::EnableButton(sceneObject());
    else
        CanvasHelper::DisableButton(sceneObject());
}

void PopupShowBonusEffect2::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The backdrop is the tap-anywhere control, asleep until the last cell flips.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.8f});
        b.Add<engine::Button>().Add<PopupShowBonusEffect2>();
        b.Ref(&PopupShowBonusEffect2::m_TfContainer, "Container")
            .Ref(&PopupShowBonusEffect2::m_GridLayout, "Container")
            .Ref(&PopupShowBonusEffect2::m_CloseButton, "ButtonClose");
        FrameTemplates::BindClick(b, "", &PopupShowBonusEffect2::ButtonCloseClick);
        FrameTemplates::BindClick(b, "ButtonClose", &PopupShowBonusEffect2::ButtonCloseClick);
        b.Child("Container", [](engine::TreeBuilder& grid) {
            grid.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {1000, 400});
            grid.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
                g.SetCellSize({150, 150});
                g.SetSpacing({30, 30});
                g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
                g.SetConstraintCount(1);
                g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            });
        });
        DialogTemplates::ButtonChild(b, "ButtonClose", {0, -240}, {220, 72});
    });
}
