#pragma once
// The safe-area preview: markers at the top-left and bottom-right corners of the safe area, in canvas
// positions, and the paddings' debug text.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PopupSafeArea : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupSafeArea";

    // Under the top canvas, placed for a main canvas of that size; null when the template is missing.
    static PopupSafeArea* ShowUp(engine::Vec2 canvasSize);
    static void RegisterTemplate();

    void Calculate(engine::Vec2 canvasSize);
    void ButtonCloseClick();

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::SceneObject> m_GoTopLeft;
    engine::Ref<engine::SceneObject> m_GoBottomRight;
};
