/*
 * Builds and combines 4x4 transforms stored column by column: row r of column c is m[c * 4 + r].
 * The builders write only the entries that differ from the identity, so they rely on a default
 * Mat4 being the identity.
 */
#include "engine/Matrix.h"

#include <cmath>

namespace engine {

// The product applied to a point acts as b first, then a.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            out.m[col * 4 + row] = sum;
        }
    return out;
}

namespace mat4 {

Mat4 Translate(Vec3 t) {
    Mat4 m;
    m.m[12] = t.x;
    m.m[13] = t.y;
    m.m[14] = t.z;
    return m;
}

Mat4 Scale(Vec3 s) {
    Mat4 m;
    m.m[0] = s.x;
    m.m[5] = s.y;
    m.m[10] = s.z;
    return m;
}

Mat4 RotateZ(float degrees) {
    float c, s;
    const double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        // Quarter turns exactly, so pictures turned by them stay exact to the pixel.
        static constexpr float kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
        // The second modulo brings negative turns into 0..3: -90 degrees gives -1, then 3, so c =
        // 0 and s = -1.
        const int q = static_cast<int>(((static_cast<long long>(turns) % 4) + 4) % 4);
        c = kCos[q];
        s = kSin[q];
    } else {
        const double rad = degrees * 3.14159265358979323846 / 180.0;
        c = static_cast<float>(std::cos(rad));
        s = static_cast<float>(std::sin(rad));
    }
    Mat4 m;
    m.m[0] = c;
    m.m[1] = s;
    m.m[4] = -s;
    m.m[5] = c;
    return m;
}

// Takes p with w = 1 and leaves out the bottom row, so there is no perspective divide.
Vec3 MultiplyPoint(const Mat4& m, Vec3 p) {
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12],
            m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
            m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]};
}

}  // namespace mat4

}  // namespace engine
