#pragma once
// The darkening mask around a pointed-at control. With touchDownClose the mask is a see-through hint:
// the first press anywhere calls m_RunClickCompleteCb and removes it (the press still reaches what lies
// under it).
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GraphicRaycaster;
class Image;
class SceneObject;
}  // namespace engine

class PanelTutorialKeyHole : public engine::Behaviour {
public:
    static constexpr int ALPHA_NONE = 0;
    static constexpr int ALPHA_DARK = 1;
    static constexpr int ALPHA_LESS_DARK = 2;

    // White at the level's alpha (0, 200/255, 100/255); an unknown level is fully transparent.
    void SetAlphaValue(int alphaLevel);
    void Update() override;

    engine::Ref<engine::GraphicRaycaster> m_GrapRay;
    engine::Ref<engine::Image> m_ImageKeyHole;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::SceneObject> m_Hand;
    bool touchDownClose = false;
    std::function<void()> m_RunClickCompleteCb;
};
