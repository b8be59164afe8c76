#pragma once
// The software drawing surface: width x height opaque pixels, rows top first, 0xAARRGGBB (the layout
// SDL calls ARGB8888, so a window or a PNG writer takes the rows as they are). Points given to the
// drawing calls are screen pixels with a lower-left origin, as the engine's screen points are.
// The drawing calls write only inside the scissor (the whole picture unless set), and every pixel
// inside it gets the value an unscissored call gives it: redrawing a region alone is exact.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Texture2D;
}

namespace render {

// Clipping rectangle in pixels, lower-left origin, [x0, x1) x [y0, y1).
struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Clip Intersect(const Clip& o) const;
};

// A screen-space parallelogram: origin is the local rectangle's lower-left corner, uAxis runs to the
// lower-right corner and vAxis to the upper-left one.
struct Quad {
    engine::Vec2 origin, uAxis, vAxis;
    static Quad FromCorners(engine::Vec2 bottomLeft, engine::Vec2 topLeft, engine::Vec2 bottomRight);
    Clip Bounds() const;
};

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Clip full() const { return {0, 0, m_width, m_height}; }
    // The pixels the drawing calls may write; the whole picture by default.
    const Clip& scissor() const { return m_scissor; }
    void SetScissor(const Clip& c) { m_scissor = c.Intersect(full()); }
    void ClearScissor() { m_scissor = full(); }
    const std::vector<uint32_t>& pixels() const { return m_pixels; }
    std::vector<uint32_t>& pixels() { return m_pixels; }
    // Pixel at (x, y) from the lower-left corner.
    uint32_t At(int x, int y) const {
        return m_pixels[static_cast<size_t>((m_height - 1 - y) * m_width + x)];
    }
    Rgba RgbaAt(int x, int y) const;

    // The scissor's pixels in one colour.
    void Fill(Rgba colour);
    // Source-over of one colour at coverage 0..255 (the caller keeps (x, y) inside the scissor).
    void Blend(int x, int y, Rgba c, int coverage = 255) {
        BlendInto(m_pixels[static_cast<size_t>((m_height - 1 - y) * m_width + x)], c, coverage);
    }
    [[gnu::always_inline]] static void BlendInto(uint32_t& d, Rgba c, int coverage = 255) {
        int a = coverage == 255 ? c.a : c.a * coverage / 255;
        if (a <= 0) return;
        if (a >= 255) {
            d = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
            return;
        }
        uint32_t ia = 255 - static_cast<uint32_t>(a), ua = static_cast<uint32_t>(a);
        uint32_t r = (c.r * ua + ((d >> 16) & 0xFF) * ia + 127) / 255;
        uint32_t g = (c.g * ua + ((d >> 8) & 0xFF) * ia + 127) / 255;
        uint32_t b = (c.b * ua + (d & 0xFF) * ia + 127) / 255;
        d = 0xFF000000u | (r << 16) | (g << 8) | b;
    }

    // One colour over pixels [x0, x1) of row y (the caller keeps them inside the scissor).
    void FillSpan(int y, int x0, int x1, Rgba c) {
        uint32_t* row = &m_pixels[static_cast<size_t>((m_height - 1 - y) * m_width)];
        if (c.a == 255) {
            std::fill(row + x0, row + x1, 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
            return;
        }
        if (c.a == 0) return;
        // Red and blue in one word, green in another: two multiplies a pixel, rounded as x / 255.
        const uint32_t a = c.a, ia = 255 - a;
        const uint32_t srb = ((uint32_t(c.r) << 16) | c.b) * a + 0x00800080u;
        const uint32_t sg = (uint32_t(c.g) << 8) * a + 0x00008000u;
        for (int x = x0; x < x1; ++x) {
            const uint32_t d = row[x];
            uint32_t rb = (d & 0x00FF00FFu) * ia + srb;
            rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            uint32_t g = (d & 0x0000FF00u) * ia + sg;
            g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
            row[x] = 0xFF000000u | rb | g;
        }
    }
    // The pixels whose centres lie inside an axis-aligned quad; nullopt when it is rotated or sheared.
    static std::optional<Clip> PixelsOf(const Quad& q);

    // Calls shade(u, v) for every pixel centre inside quad and clip (u, v in 0..1 over the quad) and
    // blends the colour it returns; shade may return alpha 0 to skip a pixel.
    template <typename Shade>
    void FillQuad(const Quad& quad, const Clip& clip, Shade&& shade);
    // A plain filled quad.
    void FillQuad(const Quad& quad, const Clip& clip, Rgba colour);
    // An axis-aligned frame of thickness 1.
    void Outline(const Clip& box, const Clip& clip, Rgba colour);

    // The picture as a texture (rows bottom first), for tests and PNG encoding.
    std::shared_ptr<engine::Texture2D> ToTexture() const;

private:
    int m_width = 0, m_height = 0;
    std::vector<uint32_t> m_pixels;
    Clip m_scissor;
};

Rgba ToRgba(engine::Color c, float alpha = 1);

// A texel through a tint prepared once per draw (ToRgba of the tint with its alpha factor).
inline Rgba Tint(engine::Color32 t, Rgba k) {
    if ((k.r & k.g & k.b & k.a) == 255) return {t.r, t.g, t.b, t.a};  // white: the texel as it is
    return {static_cast<uint8_t>(t.r * k.r / 255), static_cast<uint8_t>(t.g * k.g / 255),
            static_cast<uint8_t>(t.b * k.b / 255), static_cast<uint8_t>(t.a * k.a / 255)};
}
// Colour with a tint and an alpha factor applied, as 8-bit channels.
inline Rgba Tint(engine::Color32 texel, engine::Color tint, float alpha) {
    return Tint(texel, ToRgba(tint, alpha));
}

template <typename Shade>
void Picture::FillQuad(const Quad& q, const Clip& clip, Shade&& shade) {
    Clip box = q.Bounds().Intersect(clip).Intersect(full());
    if (box.empty()) return;
    // Inverse of [uAxis vAxis]: pixel offsets from the origin to (u, v).
    const float det = q.uAxis.x * q.vAxis.y - q.uAxis.y * q.vAxis.x;
    if (det == 0) return;
    const float iux = q.vAxis.y / det, iuy = -q.vAxis.x / det;
    const float ivx = -q.uAxis.y / det, ivy = q.uAxis.x / det;
    uint32_t* row = nullptr;
    auto put = [&](int x, int y, float u, float v) {
        Rgba c;
        if constexpr (std::is_invocable_v<Shade, float, float, int, int>)
            c = shade(u, v, x, y);
        else
            c = shade(u, v);
        if (c.a) BlendInto(row[x], c);
    };
    const bool axisAligned = q.uAxis.y == 0 && q.vAxis.x == 0;
    // Rows and columns outside the scissor are skipped, but u and v still step from the box's first
    // column, so each pixel gets the same coordinates as in an unscissored call.
    const int sx0 = m_scissor.x0, sx1 = m_scissor.x1;
    const int yBegin = std::max(box.y0, m_scissor.y0), yEnd = std::min(box.y1, m_scissor.y1);
    const float px0 = static_cast<float>(box.x0) + 0.5f - q.origin.x;
    if (axisAligned) {
        // u runs along the row alike in every row (iuy is zero) and v is constant along it: the span
        // inside the quad and the scissor, and u at its start, are found once.
        float u = px0 * iux;
        int x = box.x0, end = box.x1;
        if (iux != 0) {
            // Pixels whose u lies in [0, 1): u = u0 + k * iux for the k-th pixel of the row.
            float k0 = -u / iux, k1 = (1 - u) / iux;
            if (k0 > k1) std::swap(k0, k1);
            x = std::max(x, box.x0 + static_cast<int>(std::floor(std::max(k0, -1.f))));
            end = std::min(end, box.x0 + static_cast<int>(std::ceil(std::min(k1, 1e7f))) + 1);
            u += static_cast<float>(x - box.x0) * iux;
        }
        end = std::min(end, sx1);
        for (; x < end && x < sx0; ++x) u += iux;
        const int xStart = x;
        const float uStart = u;
        for (int y = yBegin; y < yEnd; ++y) {
            const float py = static_cast<float>(y) + 0.5f - q.origin.y;
            const float v = px0 * ivx + py * ivy;
            if (v < 0 || v >= 1) continue;
            row = &m_pixels[static_cast<size_t>((m_height - 1 - y) * m_width)];
            u = uStart;
            for (x = xStart; x < end; ++x, u += iux)
                if (u >= 0 && u < 1) put(x, y, u, v);
        }
        return;
    }
    for (int y = yBegin; y < yEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f - q.origin.y;
        float u = px0 * iux + py * iuy;
        float v = px0 * ivx + py * ivy;
        row = &m_pixels[static_cast<size_t>((m_height - 1 - y) * m_width)];
        int x = box.x0;
        const int end = std::min(box.x1, sx1);
        for (; x < end && x < sx0; ++x) {
            u += iux;
            v += ivx;
        }
        for (; x < end; ++x, u += iux, v += ivx)
            if (u >= 0 && u < 1 && v >= 0 && v < 1) put(x, y, u, v);
    }
}

}  // namespace render
