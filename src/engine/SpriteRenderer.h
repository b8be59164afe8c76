#pragma once
// A sprite drawn in the world at its object's transform: the sprite's rectangle in world units
// (pixels / pixels per unit) around its pivot, tinted by color, mirrored by flipX / flipY.
#include <memory>

#include "engine/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool on) { m_flipX = on; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool on) { m_flipY = on; }

    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<SpriteRenderer>(*this);
    }

private:
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false, m_flipY = false;
};

}  // namespace engine
