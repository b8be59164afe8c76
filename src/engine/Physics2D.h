#pragma once
// Queries against the 2D colliders (Collider2D). Rules shared by every query:
// - mask bit i selects layer i (the collider object's layer); kAllLayers selects every layer;
// - triggers count;
// - results are nearest first, ties in creation order (overlaps: creation order);
// - a cast that starts overlapping a collider hits it at distance 0, at the origin, with the normal
//   against the direction;
// - a zero direction is a point test: what overlaps the cast shape at the origin, distance 0, normal 0.
// Casts move a shape (a point, a circle, a box turned by angle degrees) from origin along direction
// for at most distance world units.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Types.h"

namespace engine {

class Collider2D;
class SceneObject;

struct Hit2D {
    Collider2D* collider = nullptr;  // null: nothing hit
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Collider2D* OverlapPoint(Vec2 point, uint32_t mask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t mask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t mask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t mask = kAllLayers);

    static Hit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, uint32_t mask = kAllLayers);
    static std::vector<Hit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                         uint32_t mask = kAllLayers);
    static Hit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                            uint32_t mask = kAllLayers);
    static Hit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance = kInfinity,
                         uint32_t mask = kAllLayers);
    // From start to end.
    static Hit2D Linecast(Vec2 start, Vec2 end, uint32_t mask = kAllLayers);

    // The world's gravity for dynamic bodies (Rigidbody2D); (0, -9.81) by default.
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
    // The layer matrix of body contacts: every pair of layers (0..31) collides unless ignored. Queries
    // select by their masks and ignore the matrix.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that layer collides with (bit i = layer i).
    static uint32_t CollisionMaskOf(int layer);

    // What a pointer at the screen point touches in the world through the main camera: the object of
    // the collider nearest the camera (smallest depth in front of it, ties in creation order); null
    // without a main camera or collider there. Pointer dispatch uses it when no UI graphic is hit.
    static SceneObject* ObjectAtScreenPoint(Vec2 screenPoint);
};

}  // namespace engine
