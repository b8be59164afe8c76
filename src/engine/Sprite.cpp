/*
 * Checks a texture and rectangle before making a sprite of them, and loads a PNG file as one
 * full-size sprite through the same check.
 */
#include "engine/Sprite.h"

#include <filesystem>

#include "engine/Debug.h"
#include "engine/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, uint32_t extrude, SpriteMeshType meshType) {
    if (!texture) {
        Debug::LogError("Sprite::Create: no texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Touching the far edge is allowed: in a texture 64 wide, x 32 with width 32 passes, since 64
    // > 64 is false, and width 33 fails.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.x + rect.width > w ||
        rect.y + rect.height > h) {
        Debug::LogError("Sprite::Create: rectangle outside the " + std::to_string(texture->width()) + "x" +
                        std::to_string(texture->height()) + " texture \"" + texture->name() + "\"");
        return nullptr;
    }
    if (pixelsPerUnit <= 0) {
        Debug::LogWarning("Sprite::Create: pixels per unit must be positive; 100 used");
        pixelsPerUnit = 100;
    }
    auto sprite = std::make_shared<Sprite>();
    // Must come before the next line, which moves the texture out and leaves this pointer null.
    sprite->m_name = texture->name();
    sprite->m_texture = std::move(texture);
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit;
    sprite->m_extrude = extrude;
    sprite->m_meshType = meshType;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPngFile(const std::string& path, float pixelsPerUnit) {
    auto texture = Texture2D::FromPngFile(path);
    if (!texture) return nullptr;
    // Create copies the texture's name into the sprite, so the name has to be set first;
    // "icons/ok.png" gives "ok".
    texture->SetName(std::filesystem::path(path).stem().string());
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit, 0, SpriteMeshType::FullRect);
}

}  // namespace engine
