#pragma once
// A stage slot of the trial's ladder: its number, the head of the opponent's first hero and the
// defeated mark; a click opens the opponent popup.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BraveTrialStageInfoNew;

class BraveTrialStageNew : public engine::Behaviour {
public:
    void SetData(std::shared_ptr<BraveTrialStageInfoNew> stage);
    void OnClick();

    engine::Ref<engine::Text> m_TextStage;
    engine::Ref<engine::Image> m_ImageHead;
    engine::Ref<engine::SceneObject> m_GoDeath;
    std::shared_ptr<BraveTrialStageInfoNew> m_StageInfo;
};
