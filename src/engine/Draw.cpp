/*
 * Draws into a pixel array on the CPU, with one shared state holding the current target, the
 * projection and a running pixel count. Choosing a target discards the projection, so
 * PixelProjection has to come after SetTarget. TexturedQuad folds projection and model into one 2D
 * affine map, inverts it, then walks the target's pixels back to texels and hands each covered one
 * to Blend.
 */
#include "engine/Draw.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Matrix.h"
#include "engine/RenderTexture.h"
#include "engine/Shutdown.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

struct State {
    std::shared_ptr<RenderTexture> target;
    float width = 1, height = 1;  // projection space; 0 = the target's own pixels
    bool yDown = false;
    // While this is set, width and height are not read and drawing units are target pixels.
    bool pixelSpace = true;
    long long pixels = 0;
};

State& S() {
    static State s;
    // Registered once, on the first touch of the state, so that shutdown lets go of the target.
    static const bool hooked = (RegisterShutdownHook([] { Draw::Reset(); }), true);
    (void)hooked;
    return s;
}

// Clamping comes first because a value above 1 would wrap in the cast; 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool HasTarget(const char* what) {
    if (S().target) return true;
    Debug::LogWarning(std::string("Draw.") + what + ": no target");
    return false;
}

}  // namespace

void Draw::SetTarget(std::shared_ptr<RenderTexture> target) {
    State& s = S();
    s.target = std::move(target);
    s.pixelSpace = true;
    s.yDown = false;
}

// The reference is to the shared state itself, so what it shows changes with the next SetTarget or
// Reset.
const std::shared_ptr<RenderTexture>& Draw::target() { return S().target; }

void Draw::Clear(Color color, bool) {
    if (!HasTarget("Clear")) return;
    const Color32 c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    auto& pixels = S().target->pixels();
    std::fill(pixels.begin(), pixels.end(), c);
}

void Draw::PixelProjection(float width, float height, bool yDown) {
    State& s = S();
    // Both sizes become divisors in TexturedQuad; a refused call leaves the earlier projection in
    // force.
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("Draw.PixelProjection: the size must be positive");
        return;
    }
    s.width = width;
    s.height = height;
    s.yDown = yDown;
    s.pixelSpace = false;
}

Color32 Draw::Blend(Color32 dst, Color32 src) {
    const uint32_t sa = src.a, da = dst.a;
    if (sa == 0) return dst;
    // With sa 0 already gone, outA below is at least 255, so the divisions by it are defined.
    if (sa == 255 || da == 0) return src;
    // Everything scaled by 255 * 255: out alpha = sa + da (1 - sa), colour weighted by each share.
    const uint32_t dstShare = da * (255 - sa);  // x 255 * 255
    const uint32_t outA = sa * 255 + dstShare;  // x 255 * 255
    // Adding outA / 2 rounds to nearest. Source 255 at alpha 128 over an opaque 0: dstShare is
    // 32385, outA 65025, and 8355712 / 65025 gives 128. The sum stays below 2^24, well within 32
    // bits.
    auto channel = [&](uint32_t s, uint32_t d) {
        return static_cast<uint8_t>((s * sa * 255 + d * dstShare + outA / 2) / outA);
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
            static_cast<uint8_t>((outA + 127) / 255)};
}

void Draw::TexturedQuad(const Texture2D& texture, Rect rect, const Mat4& model) {
    if (!HasTarget("TexturedQuad")) return;
    State& s = S();
    RenderTexture& target = *s.target;
    const int tw = target.width(), th = target.height();
    if (rect.width <= 0 || rect.height <= 0) return;

    // Projection: drawing space to target pixels (x right, y up).
    Mat4 projection;
    if (!s.pixelSpace) {
        // With a target 100 high and s.height 50, sy is 2, so in y-down drawing y 10 lands at 100
        // - 20 = 80 from the bottom.
        const float sx = static_cast<float>(tw) / s.width, sy = static_cast<float>(th) / s.height;
        projection = s.yDown ? mat4::Translate({0, static_cast<float>(th), 0}) * mat4::Scale({sx, -sy, 1})
                             : mat4::Scale({sx, sy, 1});
    }
    const Mat4 m = projection * model;
    // The 2D affine part: target = A * (x, y) + t.
    const double a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5], tx = m.m[12], ty = m.m[13];
    const double det = a * d - b * c;
    // A zero determinant means the quad has collapsed to a line or point, and the inverse would
    // divide by zero.
    if (det == 0 || !std::isfinite(det)) return;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;

    // Target box of the quad.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Vec2 corner :
         {rect.min(), Vec2(rect.x + rect.width, rect.y), rect.max(), Vec2(rect.x, rect.y + rect.height)}) {
        const double px = a * corner.x + b * corner.y + tx, py = c * corner.x + d * corner.y + ty;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    // The box is rounded outward and cut to the target; it only limits the loop, and the u, v test
    // decides coverage.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
              x1 = std::min(tw - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(th - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;

    const int sw = texture.width(), sh = texture.height();
    const auto& src = texture.GetPixels32();
    auto& dst = target.pixels();
    // In y-down drawing the rectangle's y is its top, where the texture's top row goes.
    const bool flipRows = !s.pixelSpace && s.yDown;
    long long drawn = 0;
    for (int y = y0; y <= y1; ++y) {
        // The 0.5 moves from the pixel's corner to its centre. The translation comes off here
        // because ia to id invert only the 2x2 part.
        const double cy = y + 0.5 - ty;
        for (int x = x0; x <= x1; ++x) {
            const double cx = x + 0.5 - tx;
            const double mx = ia * cx + ib * cy, my = ic * cx + id * cy;
            const double u = (mx - rect.x) / rect.width, v = (my - rect.y) / rect.height;
            // A centre exactly on the edge that two abutting rectangles share counts for one of
            // them, so it is not blended twice.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const int sx = std::min(sw - 1, static_cast<int>(u * sw));
            int sy = std::min(sh - 1, static_cast<int>(v * sh));
            // Here v 0 is the rectangle's top while row 0 is the texture's bottom, so with sh 4
            // row 0 becomes row 3.
            if (flipRows) sy = sh - 1 - sy;
            Color32& out = dst[size_t(y) * tw + x];
            out = Blend(out, src[size_t(sy) * sw + sx]);
            // Counts covered pixels, including those where a fully transparent texel leaves the
            // target as it was.
            ++drawn;
        }
    }
    s.pixels += drawn;
}

long long Draw::pixelsDrawn() { return S().pixels; }

void Draw::Reset() { S() = State{}; }

}  // namespace engine
