#pragma once
// A half-line in world space: origin plus distance times a unit direction.
#include "engine/Types.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
    constexpr bool operator==(const Ray&) const = default;
};

}  // namespace engine
