#pragma once
// Turns its object every frame so that its up axis points at the target.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class ScrTest : public engine::Behaviour {
public:
    void Update() override;

    engine::Ref<engine::SceneObject> target;
};
