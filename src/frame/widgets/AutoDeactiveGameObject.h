#pragma once
// Hides a set of objects when the screen starts.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class AutoDeactiveGameObject : public engine::Behaviour {
public:
    // Set in the template.
    std::vector<engine::Ref<engine::SceneObject>> m_LstGameObject;

    void Start() override;

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
