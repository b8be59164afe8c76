/*
 * Turns rectangles and parallelograms given in lower-left screen coordinates into pixel ranges,
 * and writes colours into rows that are stored top first. Each write therefore maps y to row
 * m_height - 1 - y. The range helpers round by pixel centres, so neighbouring shapes neither
 * overlap nor leave a gap.
 */
#include "render/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture2D.h"

namespace render {

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

// Disjoint rectangles give an inverted result, not a zero one: [0, 10) and [20, 30) give x0 = 20
// and x1 = 10. Test it with empty() before taking a width from it.
Clip Clip::Intersect(const Clip& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Quad Quad::FromCorners(engine::Vec2 bottomLeft, engine::Vec2 topLeft, engine::Vec2 bottomRight) {
    return {bottomLeft, bottomRight - bottomLeft, topLeft - bottomLeft};
}

Clip Quad::Bounds() const {
    const engine::Vec2 pts[] = {origin, origin + uAxis, origin + vAxis, origin + uAxis + vAxis};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Pixels whose centre may lie inside.
    auto lo = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e7f, 1e7f))); };
    // The clamp comes first because casting a float outside int's range is undefined.
    auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7f, 1e7f))); };
    return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

std::optional<Clip> Picture::PixelsOf(const Quad& q) {
    if (q.uAxis.y != 0 || q.vAxis.x != 0) return std::nullopt;
    // Pixel x has its centre at x + 0.5, so the first one inside is ceil(lo - 0.5), and the same
    // formula gives the exclusive end. From 2.3 to 5.5 this gives 2 and 5: pixels 2, 3 and 4. A
    // negative len (a mirrored quad) is put in order first.
    auto span = [](float a, float len) {
        float lo = std::min(a, a + len), hi = std::max(a, a + len);
        return std::pair{static_cast<int>(std::ceil(std::clamp(lo - 0.5f, -1e7f, 1e7f))),
                         static_cast<int>(std::ceil(std::clamp(hi - 0.5f, -1e7f, 1e7f)))};
    };
    auto [x0, x1] = span(q.origin.x, q.uAxis.x);
    auto [y0, y1] = span(q.origin.y, q.vAxis.y);
    return Clip{x0, y0, x1, y1};
}

Picture::Picture(int width, int height)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0xFF000000u),
      m_scissor(full()) {}

Rgba Picture::RgbaAt(int x, int y) const {
    uint32_t p = At(x, y);
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

void Picture::Fill(Rgba c) {
    const uint32_t value = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    if (m_scissor.x0 == 0 && m_scissor.x1 == m_width) {
        // Whole rows: one run.
        if (m_scissor.empty()) return;
        // The top row of the scissor comes first in memory: at height 100 and y 10 to 30, the run
        // starts at row 70 and is 20 rows long.
        auto first = m_pixels.begin() + static_cast<ptrdiff_t>((m_height - m_scissor.y1) * m_width);
        std::fill(first, first + static_cast<ptrdiff_t>((m_scissor.y1 - m_scissor.y0) * m_width), value);
        return;
    }
    for (int y = m_scissor.y0; y < m_scissor.y1; ++y) {
        uint32_t* row = &m_pixels[static_cast<size_t>((m_height - 1 - y) * m_width)];
        std::fill(row + m_scissor.x0, row + m_scissor.x1, value);
    }
}

void Picture::FillQuad(const Quad& quad, const Clip& clip, Rgba colour) {
    FillQuad(quad, clip, [colour](float, float) { return colour; });
}

void Picture::Outline(const Clip& box, const Clip& clip, Rgba colour) {
    Clip c = clip.Intersect(m_scissor);
    auto put = [&](int x, int y) {
        if (x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1) Blend(x, y, colour);
    };
    for (int x = box.x0; x < box.x1; ++x) {
        put(x, box.y0);
        if (box.y1 - 1 > box.y0) put(x, box.y1 - 1);
    }
    // Leaves out the corner rows, which the loop above has drawn; a translucent frame would
    // otherwise be blended twice there.
    for (int y = box.y0 + 1; y < box.y1 - 1; ++y) {
        put(box.x0, y);
        if (box.x1 - 1 > box.x0) put(box.x1 - 1, y);
    }
}

std::shared_ptr<engine::Texture2D> Picture::ToTexture() const {
    auto tex = std::make_shared<engine::Texture2D>(m_width, m_height);
    std::vector<engine::Color32> px(m_pixels.size());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            Rgba c = RgbaAt(x, y);
            px[static_cast<size_t>(y * m_width + x)] = {c.r, c.g, c.b, 255};
        }
    tex->SetPixels32(std::move(px));
    tex->Apply();
    return tex;
}

Rgba ToRgba(engine::Color c, float alpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

}  // namespace render
