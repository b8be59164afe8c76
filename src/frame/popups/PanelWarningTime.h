#pragma once
// The play-time warning strip: when it starts it jumps to its hidden point, slides back to where the
// template put it in 0.3 s (linear), and the whole panel goes 3.5 s after the start.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class PanelWarningTime : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelWarningTime";
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kLifeSeconds = 3.5f;

    // A new panel under the top canvas (the template loaded on every call); null when it is missing.
    static PanelWarningTime* ShowUp();
    static void RegisterTemplate();

    void Start() override;

    engine::Ref<engine::SceneObject> m_GoWarning;
    // Where the strip sits while hidden.
    engine::Ref<engine::SceneObject> m_GoPointHide;
};
