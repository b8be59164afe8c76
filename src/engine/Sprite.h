#pragma once
// A picture to draw: a rectangle of a texture with a pivot and a pixels-per-unit scale.
// A sprite made from a PNG file knows its size from the file header; the pixels are decoded
// only when something asks for them (texture()->GetPixels...).
#include <memory>
#include <string>

#include "engine/Types.h"

namespace engine {

class Texture2D;

enum class SpriteMeshType { FullRect, Tight };

class Sprite {
public:
    // rect in texture pixels (lower-left origin), pivot as a fraction of rect (0.5, 0.5 = centre).
    // Null plus an error line without a texture or when rect leaves it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot,
                                          float pixelsPerUnit = 100, uint32_t extrude = 0,
                                          SpriteMeshType meshType = SpriteMeshType::Tight);
    // The whole picture of a PNG file, pivot at the centre, named after the file (no extension);
    // null plus an error line when the file is missing or no PNG.
    static std::shared_ptr<Sprite> FromPngFile(const std::string& path, float pixelsPerUnit = 100);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    Vec2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    uint32_t extrude() const { return m_extrude; }
    SpriteMeshType meshType() const { return m_meshType; }
    // Nine-slice borders in pixels: a Sliced image stretches only what lies between them.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border border() const { return m_border; }
    void SetBorder(Border b) { m_border = b; }

    // Size in world units: rect size / pixels per unit.
    Vec2 worldSize() const { return m_rect.size() / m_pixelsPerUnit; }

private:
    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100;
    uint32_t m_extrude = 0;
    SpriteMeshType m_meshType = SpriteMeshType::Tight;
    Border m_border;
};

}  // namespace engine
