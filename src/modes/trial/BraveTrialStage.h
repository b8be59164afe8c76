/*
 * Holds the widgets that the layout links and shares ownership of the opponent set by SetData,
 * which OnClick needs before it can open the popup.
 */
#pragma once
// A stage slot of the older trial's ladder.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BraveTrialStageInfo;

class BraveTrialStage : public engine::Behaviour {
public:
    void SetData(std::shared_ptr<BraveTrialStageInfo> stage);
    void OnClick();

    engine::Ref<engine::Text> m_TextStage;
    engine::Ref<engine::Image> m_ImageHead;
    engine::Ref<engine::SceneObject> m_GoDeath;
    std::shared_ptr<BraveTrialStageInfo> m_StageInfo;
};
