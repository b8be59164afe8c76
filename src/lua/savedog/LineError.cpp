/*
 * Keeps a line of two points by moving one end at a time, creating both on the first call.
 */
#include "lua/savedog/LineError.h"

#include "engine/LineRenderer.h"

void LineError::SetPointPosition(engine::Vec2 position, bool isFirstPoint) {
    auto* renderer = lineRenderer.get();
    if (!renderer) return;
    const engine::Vec3 p{position.x, position.y, 0};
    if (renderer->positionCount() == 0) {
        // Both ends start together whatever isFirstPoint says, so the line has no length until a
        // later call moves one of them.
        renderer->SetPositions({p, p});
        return;
    }
    renderer->SetPosition(isFirstPoint ? 0 : renderer->positionCount() - 1, p);
}

engine::Vec2 LineError::GetLastPoint() const {
    auto* renderer = lineRenderer.get();
    if (!renderer || renderer->positionCount() < 2) return {};
    return renderer->GetPosition(renderer->positionCount() - 1).xy();
}

std::unique_ptr<engine::Component> LineError::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<LineError>(*this);
    map.Remap(copy->lineRenderer);
    return copy;
}
