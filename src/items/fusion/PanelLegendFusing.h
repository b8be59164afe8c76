#pragma once
// The fusing stage's legend: a panel with three pointers, toggled by the help and legend buttons.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class PanelLegendFusing : public engine::Behaviour {
public:
    // Flips the panel and sets the three pointers to its new visibility.
    void ShowIt();
    void HideIt();

    engine::Ref<engine::SceneObject> arrow_1;
    engine::Ref<engine::SceneObject> arrow_2;
    engine::Ref<engine::SceneObject> arrow_3;
};
