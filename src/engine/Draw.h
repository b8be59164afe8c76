#pragma once
// Immediate drawing into a render texture, in software, exact to the pixel:
// - SetTarget(rt) makes rt current (null: none) and resets the projection to its pixels, y up;
// - PixelProjection(w, h, yDown) maps x 0..w and y 0..h onto the whole target (yDown: y 0 at the top);
// - TexturedQuad(tex, rect, model) draws tex upright (its top row at the rectangle's top as seen)
//   into rect, each point going through model, then the projection. A target pixel is covered when
//   its centre, taken back through both, falls inside rect (its lower x and y edges in drawing space
//   inclusive, the upper ones exclusive), takes the nearest texel, and is blended source-over in
//   8-bit integer arithmetic.
// Main thread only. Drawing without a target does nothing (one warning per call).
#include <memory>

#include "engine/Types.h"

namespace engine {

class RenderTexture;
class Texture2D;

class Draw {
public:
    static void SetTarget(std::shared_ptr<RenderTexture> target);
    static const std::shared_ptr<RenderTexture>& target();
    // Fills the target with the colour (the headless target keeps no depth to clear).
    static void Clear(Color color, bool clearDepth = true);
    static void PixelProjection(float width, float height, bool yDown);
    static void TexturedQuad(const Texture2D& texture, Rect rect, const Mat4& model = Mat4::identity());
    // Porter-Duff source over destination, non-premultiplied, rounded to the nearest byte.
    static Color32 Blend(Color32 destination, Color32 source);
    // Pixels written by TexturedQuad since the last Reset (for tests and benchmarks).
    static long long pixelsDrawn();
    static void Reset();
};

}  // namespace engine
