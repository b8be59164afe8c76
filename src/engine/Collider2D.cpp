/*
 * Turns box, circle and edge shapes into world-space convex pieces, which bounds() folds into one
 * rectangle. Constructing a collider adds it to a shared registry that hands out its serial;
 * Live() filters that registry down to the ones that are active and enabled.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/LiveRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

using Registry = detail::LiveRegistry<Collider2D>;

// A circle cannot become an ellipse here, so radii grow by the larger of the x and y scales:
// radius 0.5 under scale (2, -3) becomes 1.5.
float MaxAbsScale(const Transform& t) {
    Vec3 s = t.lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

Vec2 World(const Transform& t, Vec2 local) { return t.TransformPoint(Vec3(local.x, local.y, 0)).xy(); }

}  // namespace

Collider2D::Collider2D() : m_serial(Registry::Get().Add(this)) {}

// A copy registers itself and takes its own serial, rather than sharing the source's.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      m_isTrigger(other.m_isTrigger),
      m_offset(other.m_offset),
      m_serial(Registry::Get().Add(this)) {}

std::vector<Collider2D*> Collider2D::Live() {
    return Registry::Get().Live([](const Collider2D& c) { return c.isActiveAndEnabled(); });
}

bool Collider2D::AnyExist() { return !Registry::Get().empty(); }

Rect Collider2D::bounds() const {
    // Kept between calls so its storage is reused; cleared first because WorldPieces appends.
    thread_local std::vector<Piece> pieces;
    pieces.clear();
    WorldPieces(pieces);
    return BoundsOf(pieces);
}

Rect Collider2D::BoundsOf(const std::vector<Piece>& pieces) {
    // No pieces would leave the infinities below in the result.
    if (pieces.empty()) return {};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Piece& p : pieces)
        for (int i = 0; i < p.count; ++i) {
            minX = std::min(minX, p.points[i].x - p.radius);
            minY = std::min(minY, p.points[i].y - p.radius);
            maxX = std::max(maxX, p.points[i].x + p.radius);
            maxY = std::max(maxY, p.points[i].y + p.radius);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

void BoxCollider2D::WorldPieces(std::vector<Piece>& out) const {
    const Transform& t = *transform();
    const Vec2 h = m_size * 0.5f, o = offset();
    Piece p;
    p.count = 4;
    // Counter-clockwise in local space; a mirrored scale turns it clockwise, which the queries accept.
    p.points[0] = World(t, o + Vec2(-h.x, -h.y));
    p.points[1] = World(t, o + Vec2(h.x, -h.y));
    p.points[2] = World(t, o + Vec2(h.x, h.y));
    p.points[3] = World(t, o + Vec2(-h.x, h.y));
    out.push_back(p);
}

void CircleCollider2D::WorldPieces(std::vector<Piece>& out) const {
    Piece p;
    p.count = 1;
    p.points[0] = World(*transform(), offset());
    p.radius = m_radius * MaxAbsScale(*transform());
    out.push_back(p);
}

void EdgeCollider2D::WorldPieces(std::vector<Piece>& out) const {
    if (m_points.empty()) return;
    const Transform& t = *transform();
    const float radius = m_edgeRadius * MaxAbsScale(*transform());
    Vec2 previous = World(t, offset() + m_points[0]);
    // A lone point has no segment, so it becomes a disc of the edge radius.
    if (m_points.size() == 1) {
        Piece p;
        p.count = 1;
        p.points[0] = previous;
        p.radius = radius;
        out.push_back(p);
        return;
    }
    // n points give n - 1 pieces; neighbours share an end point, so each point is transformed
    // once.
    for (size_t i = 1; i < m_points.size(); ++i) {
        Vec2 next = World(t, offset() + m_points[i]);
        Piece p;
        p.count = 2;
        p.points[0] = previous;
        p.points[1] = next;
        p.radius = radius;
        out.push_back(p);
        previous = next;
    }
}

}  // namespace engine
