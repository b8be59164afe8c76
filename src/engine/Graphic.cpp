/*
 * Fills in what a graphic takes from its place in the scene tree: group alpha, layout marks, and
 * its canvas, cached with the tree version it was found under so that the parents are walked again
 * only after that version moves.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/UiGeometry.h"
#include "engine/World.h"

namespace engine {

// The cached canvas is left out, since a copy may stand elsewhere in the tree.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      m_color(other.m_color),
      m_material(other.m_material),
      m_raycastTarget(other.m_raycastTarget),
      m_renderAlpha(other.m_renderAlpha) {}

void Graphic::SetAlpha(float a) {
    // Goes through the virtual SetColor, so an override sees an alpha change too.
    Color c = color();
    c.a = a;
    SetColor(c);
}

float Graphic::drawnAlpha() const {
    float groups = sceneObject() ? CanvasGroup::AlphaAt(*sceneObject()) : 1.f;
    return m_color.a * m_renderAlpha * groups;
}

Canvas* Graphic::canvas() const {
    if (m_canvasVersion == detail::World::TreeVersion()) return m_canvas;
    m_canvas = nullptr;
    for (const SceneObject* o = sceneObject(); o && !m_canvas; o = o->parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->enabled()) m_canvas = c;
    m_canvasVersion = detail::World::TreeVersion();
    return m_canvas;
}

bool Graphic::ContainsScreenPoint(Vec2 screenPoint) const {
    return Ui::RectContainsScreenPoint(*transform(), screenPoint);
}

std::unique_ptr<Component> Graphic::Clone(CloneMap&) const { return std::make_unique<Graphic>(*this); }

void Graphic::MarkLayoutDirty() {
    Transform* t = transform();
    if (!t) return;
    t->SetLayoutDirty();
    // The parent may arrange its children by their preferred sizes, so it is marked too.
    if (Transform* p = t->parent(); p && p->IsRect()) p->SetLayoutDirty();
}

}  // namespace engine
