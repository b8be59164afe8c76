/*
 * Opens a popup and fills its "Rewards" row with one cell per item of the stage's m_BonusExtra,
 * using the same FillRewards as the opponent popups.
 */
#include "modes/trial/PopupExtraReward.h"

#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/OpponentPopupParts.h"

PopupExtraReward* PopupExtraReward::ShowPopup(const BraveTrialStageInfoNew& stage) {
    auto* popup = BasePopup::ShowPopup<PopupExtraReward>(kTemplatePath);
    // The stage is read only during this call and no reference to it is kept, so the caller's
    // object need not outlive the popup.
    if (popup) popup->ShowData(stage);
    return popup;
}

void PopupExtraReward::ShowData(const BraveTrialStageInfoNew& stage) {
    OpponentPopupParts::FillRewards(m_TransformRewards.get(), stage.m_BonusExtra);
}

void PopupExtraReward::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupExtraReward::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupExtraReward>(
        kTemplatePath, {600, 300},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupExtraReward::m_TransformRewards, "Content/Rewards");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupExtraReward::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            c.Child("Rewards", [](engine::TreeBuilder& r) {
                Centred(r, {0, 0}, {560, 140});
                // FillRewards only puts the cells under this object; the layout group is what
                // places them side by side.
                r.Add<engine::HorizontalLayoutGroup>();
            });
            ButtonChild(c, "ButtonClose", {280, 130}, {56, 56});
        });
}
