#pragma once
// Building and applying Mat4 transforms (column-major, points as columns: M * p).
#include "engine/Types.h"

namespace engine {

Mat4 operator*(const Mat4& a, const Mat4& b);

namespace mat4 {
Mat4 Translate(Vec3 t);
Mat4 Scale(Vec3 s);
// About z, counter-clockwise for positive degrees in a y-up space; quarter turns are exact.
Mat4 RotateZ(float degrees);
Vec3 MultiplyPoint(const Mat4& m, Vec3 p);
}  // namespace mat4

}  // namespace engine
