#pragma once
// The red two-point line shown where a stroke would cross an obstacle.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class LineRenderer;
}

class LineError : public engine::Behaviour {
public:
    // Without positions both ends start at position; else the first (isFirstPoint) or the last moves.
    void SetPointPosition(engine::Vec2 position, bool isFirstPoint);
    // (0, 0) with fewer than two positions.
    engine::Vec2 GetLastPoint() const;

    std::unique_ptr<Component> Clone(engine::CloneMap& map) const override;

    engine::Ref<engine::LineRenderer> lineRenderer;
};
