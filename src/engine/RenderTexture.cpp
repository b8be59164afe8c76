/*
 * Keeps pixels in one row-major vector and recycles temporary targets by exact size. GetTemporary
 * takes a texture off the free list or makes one and records it as in use; ReleaseTemporary
 * reverses that. A shutdown hook empties both lists.
 */
#include "engine/RenderTexture.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

// The free list owns its textures; inUse holds bare addresses, so a handed-out texture belongs to
// the caller.
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::vector<RenderTexture*> inUse;
};

Pool& P() {
    static Pool pool;
    static const bool hooked = (RegisterShutdownHook([] { P() = Pool{}; }), true);
    (void)hooked;
    return pool;
}

}  // namespace

// Members initialise in declaration order, so the pixel count uses the sizes already raised to 1.
RenderTexture::RenderTexture(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_pixels(size_t(m_width) * m_height, Color32{0, 0, 0, 0}) {}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[size_t(y) * m_width + x];
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    Pool& pool = P();
    // Raised before the search, as stored sizes are: a request for 0 x 5 can then reuse a 1 x 5
    // texture.
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::shared_ptr<RenderTexture> texture;
    auto it = std::find_if(pool.free.begin(), pool.free.end(),
                           [&](const auto& t) { return t->width() == width && t->height() == height; });
    if (it != pool.free.end()) {
        texture = *it;
        pool.free.erase(it);
    } else {
        texture = std::make_shared<RenderTexture>(width, height);
    }
    pool.inUse.push_back(texture.get());
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    Pool& pool = P();
    auto it = std::find(pool.inUse.begin(), pool.inUse.end(), texture.get());
    if (!texture || it == pool.inUse.end()) {
        Debug::LogWarning("RenderTexture.ReleaseTemporary: not a temporary in use");
        return;
    }
    pool.inUse.erase(it);
    // The caller's pointer stays valid, but the next request of this size may hand out the same
    // pixels.
    pool.free.push_back(texture);
}

int RenderTexture::temporaryInUse() { return static_cast<int>(P().inUse.size()); }

}  // namespace engine
