#pragma once
// Shrinks a panel that is taller than its canvas so it fits with a margin.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class PanelScaler : public engine::Behaviour {
public:
    // Panel height h above the canvas height H: local scale (H / h - 0.1, H / h - 0.1, 1).
    void SetPanelScale();

    engine::Ref<engine::SceneObject> m_GoBoxLogin;
    // The canvas; the object named "Canvas" when unset.
    engine::Ref<engine::SceneObject> m_GoCanvas;
};
