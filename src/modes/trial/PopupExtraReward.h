/*
 * Declares a popup that stores no stage data, just the parent of its reward cells.
 */
#pragma once
// A stage's extra reward as item cells.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}
class BraveTrialStageInfoNew;

class PopupExtraReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupExtraReward";

    static PopupExtraReward* ShowPopup(const BraveTrialStageInfoNew& stage);
    static void RegisterTemplate();

    void ShowData(const BraveTrialStageInfoNew& stage);
    void ButtonCloseClick();

    // Bound to "Content/Rewards" by the template, so it is ready for ShowData only on a popup
    // created from kTemplatePath.
    engine::Ref<engine::SceneObject> m_TransformRewards;
};
