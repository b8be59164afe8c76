/*
 * Finds the nearest box along a ray by testing the live colliders one after another. Raycast
 * normalises the direction, filters by layer and keeps the best result, while Cast does the
 * geometry for one box and answers with an entry distance and face normal. Nothing is kept between
 * calls, so a query reads the transforms as they stand.
 */
#include "engine/Physics3D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Entry {
    float distance;
    Vec3 normal;
};

// The ray against the box in world space: the box's faces through its object's placement (position,
// rotation, scale), slab by slab along its three world axes.
std::optional<Entry> Cast(const BoxCollider& box, Vec3 origin, Vec3 dir, float maxDistance) {
    const Transform& t = *box.transform();
    const Vec3 h = box.size() * 0.5f, c = box.center();
    const Vec3 centre = t.TransformPoint(c);
    const Vec3 axes[3] = {t.TransformPoint(c + Vec3(h.x, 0, 0)) - centre,
                          t.TransformPoint(c + Vec3(0, h.y, 0)) - centre,
                          t.TransformPoint(c + Vec3(0, 0, h.z)) - centre};
    // The ray lies within the slabs tested so far between enter and exit. With a box from x = 2 to
    // 4 and a ray from 0 along +x, offset is -3 and half is 1, so t0 = 2 and t1 = 4.
    float enter = -INFINITY, exit = INFINITY;
    Vec3 enterNormal;
    bool inside = true;
    for (const Vec3& axis : axes) {
        const float half = axis.magnitude();
        if (half <= 0) return std::nullopt;
        const Vec3 n = axis * (1 / half);
        const float offset = Dot(origin - centre, n);
        const float speed = Dot(dir, n);
        inside = inside && std::fabs(offset) <= half;
        // Parallel to this pair of faces, so there is nothing to divide by: the ray misses
        // outright or the slab sets no limit.
        if (std::fabs(speed) < 1e-9f) {
            if (std::fabs(offset) > half) return std::nullopt;
            continue;
        }
        float t0 = (-half - offset) / speed, t1 = (half - offset) / speed;
        Vec3 n0 = n * -1.f;
        if (t0 > t1) {
            std::swap(t0, t1);
            n0 = n;
        }
        if (t0 > enter) {
            enter = t0;
            enterNormal = n0;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    if (inside) return Entry{0, dir * -1.f};
    if (exit < 0 || enter < 0 || enter > maxDistance) return std::nullopt;
    return Entry{enter, enterNormal};
}

}  // namespace

RaycastHit Physics3D::Raycast(const Ray& ray, float maxDistance, uint32_t mask) {
    RaycastHit best;
    const float length = ray.direction.magnitude();
    // The negated test also refuses a NaN maxDistance.
    if (length <= 0 || !(maxDistance >= 0)) return best;
    const Vec3 dir = ray.direction * (1 / length);
    for (BoxCollider* box : BoxCollider::Live()) {
        const int layer = box->sceneObject()->layer();
        if (layer < 0 || layer > 31 || !(mask & (1u << layer))) continue;
        auto entry = Cast(*box, ray.origin, dir, maxDistance);
        // On equal distances the box found first stays.
        if (!entry || (best && entry->distance >= best.distance)) continue;
        best.collider = box;
        best.distance = entry->distance;
        best.point = ray.origin + dir * entry->distance;
        best.normal = entry->normal;
    }
    return best;
}

}  // namespace engine
