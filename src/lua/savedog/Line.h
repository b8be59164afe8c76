#pragma once
// The drawn stroke: a polyline renderer with a matching chain collider and one circle collider per
// point, on one 2D body.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class EdgeCollider2D;
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

class Line : public engine::Behaviour {
public:
    // Drops a point nearer than pointsMinDistance to the last one.
    void AddPoint(engine::Vec2 newPoint);
    // The last accepted point; (0, 0) before the first.
    engine::Vec2 GetLastPoint() const;
    void SetLineWidth(float width);

    std::unique_ptr<Component> Clone(engine::CloneMap& map) const override;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    std::vector<engine::Vec2> points;
    int pointsCount = 0;
    float pointsMinDistance = 0;
    float circleColliderRadius = 0;
};
