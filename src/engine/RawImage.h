#pragma once
// A texture drawn in the rectangle through a UV window (video frames, render textures).
#include <memory>

#include "engine/Graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_texture = std::move(texture); }
    // In texture fractions: (0, 0, 1, 1) is the whole texture.
    Rect uvRect() const { return m_uvRect; }
    void SetUvRect(Rect r) { m_uvRect = r; }

    std::unique_ptr<Component> Clone(CloneMap&) const override { return std::make_unique<RawImage>(*this); }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine
