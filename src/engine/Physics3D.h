#pragma once
// Ray casts against the 3D box colliders (BoxCollider), in world units: the nearest hit within
// maxDistance, ties in creation order; mask bit i selects layer i. A ray that starts inside a box
// hits it at distance 0, at the origin, with the normal against the direction.
#include <cstdint>
#include <limits>

#include "engine/Ray.h"
#include "engine/Types.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;  // null: nothing hit
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics3D {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    static RaycastHit Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                              uint32_t mask = kAllLayers);
};

}  // namespace engine
