#pragma once
// A picture to draw into: width x height RGBA pixels, 8 bits a channel, rows bottom first (y up), as
// Texture2D holds them, so a renderer or Texture2D::ReadPixels reads them as they are. Immediate
// drawing (Draw) writes into the current target.
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace engine {

class RenderTexture {
public:
    // Every pixel starts transparent black; sizes below 1 become 1.
    RenderTexture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Out-of-range coordinates are clamped to the edge.
    Color32 GetPixel32(int x, int y) const;
    const std::vector<Color32>& pixels() const { return m_pixels; }
    std::vector<Color32>& pixels() { return m_pixels; }

    // A target from the pool (one released before at this size, its old pixels still in it, or a new one).
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    // Back to the pool; one not taken from it (or released twice) is refused with a warning.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries handed out and not released yet.
    static int temporaryInUse();

private:
    int m_width, m_height;
    std::vector<Color32> m_pixels;
};

}  // namespace engine
