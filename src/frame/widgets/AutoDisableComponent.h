#pragma once
// Switches an image off when the screen starts; its object stays active.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class AutoDisableComponent : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::Image> m_Image;

    void Start() override;

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
