#pragma once
// Makes the graphics of the canvas on the same object hittable. A nested canvas needs its own.
#include "engine/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<GraphicRaycaster>(*this);
    }
};

}  // namespace engine
