#pragma once
// Scales the fusion screen's background to cover the canvas while the fusing stage on it keeps its size.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class BackGroundFusingScale : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<engine::SceneObject> m_RectFusingState;
};
