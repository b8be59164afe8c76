#pragma once
// The flip reward reveal: item cells flip in one by one (one every 0.2 s). The caller may pause the
// reveal after an item (m_CheckPauseReveal, set right after ShowUp) and resume it later, as the summon
// screens do to play a hero's entrance. The close control and the tap-anywhere button wake up as the
// last cell starts to flip (with one cell, 0.2 s after it began).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "state/models/ModelObject.h"

namespace engine {
class GridLayoutGroup;
class SceneObject;
class Transform;
}  // namespace engine
class BonusModel;

// Answers whether the reveal pauses after this item.
using DelegateCheckToPauseRevealItem = std::function<bool(const ModelObject& item)>;

class PopupShowBonusEffect2 : public BasePopup {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShowBonusEffect2";

    // Null (no log) when the reward is absent or empty.
    static PopupShowBonusEffect2* ShowUp(std::shared_ptr<const BonusModel> bonusModel);
    static void RegisterTemplate();

    // The rule of PopupShowBonusEffect.
    static bool CheckShouldHighlightItem(const ModelObject& item);

    // Fills the cells (every rare one highlighted) and starts the flips; an absent reward does nothing.
    void SetBonusModel(std::shared_ptr<const BonusModel> bonusModel);
    // Goes on from the next unflipped cell, a frame later; nothing once the popup is destroyed.
    void ResumeRevealBonus();
    // m_CloseClickCb, then the popup destroyed.
    void ButtonCloseClick();

    // Unregisters as every event component does and marks the popup gone.
    void OnDestroy() override;

    engine::Ref<engine::Transform> m_TfContainer;
    engine::Ref<engine::SceneObject> m_CloseButton;
    Callback m_CloseClickCb;
    engine::Ref<engine::GridLayoutGroup> m_GridLayout;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoGameItem;
    int m_CountFlipItem = 0;
    std::vector<ModelObject> m_LstObjItemModel;
    bool _destroyed = false;
    DelegateCheckToPauseRevealItem m_CheckPauseReveal;

private:
    engine::Routine FlipRevealBonus();
    // The close control and the tap-anywhere button on or off.
    void SetClosable(bool on);
};
