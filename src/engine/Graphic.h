#pragma once
// Base of everything drawn on a canvas (Image, Text, RawImage, canvas skeletons). A graphic is drawn
// and hit-tested only while enabled on an active object under an enabled Canvas; it is hit only when
// raycastTarget is on and that canvas's object carries a GraphicRaycaster.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class Canvas;
class Material;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color color() const { return m_color; }
    virtual void SetColor(Color c) { m_color = c; }
    // Sets only the colour's alpha.
    void SetAlpha(float a);

    // Null = the default material.
    const std::shared_ptr<const Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<const Material> m) { m_material = std::move(m); }

    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }

    // A drawing-only alpha factor kept apart from the colour (a toggle's check mark fades with it).
    float renderAlpha() const { return m_renderAlpha; }
    void SetRenderAlpha(float a) { m_renderAlpha = a; }

    // The alpha it is drawn with: colour alpha x render alpha x the CanvasGroup alphas above it.
    float drawnAlpha() const;

    // Nearest enabled Canvas at or above this object (null when none).
    Canvas* canvas() const;

    // Hit test of a screen point against the rectangle (edges inclusive); masks and groups are the
    // event system's business.
    virtual bool ContainsScreenPoint(Vec2 screenPoint) const;

    std::unique_ptr<Component> Clone(CloneMap& map) const override;

protected:
    // Something that changes the preferred size changed: mark this object's and the parent's layout.
    void MarkLayoutDirty();

private:
    Color m_color = Color::white();
    std::shared_ptr<const Material> m_material;
    bool m_raycastTarget = true;
    float m_renderAlpha = 1;
    // canvas(), kept while the tree stays the same (World::TreeVersion).
    mutable Canvas* m_canvas = nullptr;
    mutable uint64_t m_canvasVersion = 0;
};

}  // namespace engine
