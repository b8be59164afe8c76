/*
 * Grows the stroke point by point, keeping the renderer, the edge collider and the circle
 * colliders in step with the points list. Set the width before adding points, because each circle
 * takes its radius when it is created.
 */
#include "lua/savedog/Line.h"

#include "engine/Collider2D.h"
#include "engine/LineRenderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"

void Line::AddPoint(engine::Vec2 newPoint) {
    if (!points.empty() && (newPoint - GetLastPoint()).magnitude() < pointsMinDistance) return;
    points.push_back(newPoint);
    ++pointsCount;
    auto* circle = sceneObject()->Add<engine::CircleCollider2D>();
    circle->SetOffset(newPoint);
    circle->SetRadius(circleColliderRadius);
    if (auto* renderer = lineRenderer.get()) {
        // The count grows first so that the new last index exists.
        renderer->SetPositionCount(pointsCount);
        renderer->SetPosition(pointsCount - 1, {newPoint.x, newPoint.y, 0});
    }
    // An edge needs two points, so a single point has only its circle.
    if (pointsCount >= 2)
        if (auto* edge = edgeCollider.get()) edge->SetPoints(points);
}

engine::Vec2 Line::GetLastPoint() const { return points.empty() ? engine::Vec2{} : points.back(); }

void Line::SetLineWidth(float width) {
    if (auto* renderer = lineRenderer.get()) {
        renderer->SetStartWidth(width);
        renderer->SetEndWidth(width);
    }
    // Half the width matches the drawn stroke: width 0.2 gives radius 0.1. Circles already added
    // keep their old radius.
    circleColliderRadius = width / 2;
    if (auto* edge = edgeCollider.get()) edge->SetEdgeRadius(width / 2);
}

std::unique_ptr<engine::Component> Line::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<Line>(*this);
    // The member copy still refers to the source's components; remapping points it at the cloned
    // ones.
    map.Remap(copy->lineRenderer);
    map.Remap(copy->edgeCollider);
    map.Remap(copy->rigidBody);
    return copy;
}
