#pragma once
// 2D collision shapes on scene objects, for the queries of Physics2D. A shape lives in its object's
// local space (offset from the pivot, sizes in local units) and follows the object's world placement:
// position, rotation about z and scale. A collider counts while enabled on an active object not
// marked for destruction; its layer is its object's layer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    Collider2D();
    Collider2D(const Collider2D& other);

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool on) { m_isTrigger = on; }
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { m_offset = offset; }

    // World-space bounding box and its centre.
    Rect bounds() const;
    Vec2 worldCenter() const { return bounds().center(); }
    // True when the world point is inside the shape (edges inclusive).
    bool OverlapPoint(Vec2 point) const;
    // Order of creation, the tie-break of every query.
    uint64_t serial() const { return m_serial; }
    // Colliders that count now (enabled, active, not marked), in creation order.
    static std::vector<Collider2D*> Live();
    // False when no collider exists at all (a cheap early out).
    static bool AnyExist();

    // Engine internal: the shape in world space as convex pieces, each a polygon of up to 8 points
    // (a point or a segment when fewer than 3) grown by a radius.
    struct Piece {
        Vec2 points[8];
        int count = 0;
        float radius = 0;
    };
    virtual void WorldPieces(std::vector<Piece>& out) const = 0;
    static Rect BoundsOf(const std::vector<Piece>& pieces);

private:
    bool m_isTrigger = false;
    Vec2 m_offset;
    uint64_t m_serial = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }
    void WorldPieces(std::vector<Piece>& out) const override;
    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<BoxCollider2D>(*this);
    }

private:
    Vec2 m_size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r < 0 ? 0 : r; }
    void WorldPieces(std::vector<Piece>& out) const override;
    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<CircleCollider2D>(*this);
    }

private:
    float m_radius = 0.5f;
};

// A chain of segments through points (local space), grown by edgeRadius.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }
    float edgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float r) { m_edgeRadius = r < 0 ? 0 : r; }
    void WorldPieces(std::vector<Piece>& out) const override;
    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<EdgeCollider2D>(*this);
    }

private:
    std::vector<Vec2> m_points{{-0.5f, 0}, {0.5f, 0}};
    float m_edgeRadius = 0;
};

}  // namespace engine
