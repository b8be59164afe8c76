#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SortingLayers.h"
#include "engine/Transform.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& UpdateHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

Canvas* EnabledCanvasAbove(const SceneObject* object) {
    for (const SceneObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root ? root->m_renderMode : m_renderMode;
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    FitToScreen();
}

void Canvas::SetSortingLayer(const std::string& name) {
    m_sortingLayer = SortingLayers::Validate(name, "canvas " + path());
}

int Canvas::sortingLayerIndex() const { return std::max(0, SortingLayers::IndexOf(m_sortingLayer)); }

void Canvas::SetReferenceResolution(Vec2 r) {
    m_referenceResolution = r;
    FitToScreen();
}

void Canvas::SetMatch(float m) {
    m_match = std::clamp(m, 0.f, 1.f);
    FitToScreen();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (!root) root = this;
    if (root->m_renderMode == RenderMode::World) return 1;
    Vec2 ref = root->m_referenceResolution;
    if (ref.x <= 0 || ref.y <= 0) return 1;
    float w = std::log2(static_cast<float>(Screen::width()) / ref.x);
    float h = std::log2(static_cast<float>(Screen::height()) / ref.y);
    return std::exp2(w + (h - w) * root->m_match);
}

Vec2 Canvas::size() const {
    if (isRootCanvas() && m_renderMode != RenderMode::World)
        return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
               scaleFactor();
    const Transform* t = transform();
    return t && t->IsRect() ? t->rect().size() : Vec2{};
}

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(sceneObject()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Canvas* c = EnabledCanvasAbove(sceneObject()); c; c = EnabledCanvasAbove(c->sceneObject())) root = c;
    return root;
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->m_overrideSorting) {
        Canvas* above = EnabledCanvasAbove(c->sceneObject());
        if (!above) break;
        c = above;
    }
    return const_cast<Canvas*>(c);
}

void Canvas::FitToScreen() {
    Transform* t = transform();
    if (!t || !isRootCanvas() || m_renderMode == RenderMode::World) return;
    if (!t->IsRect()) t->MakeRect();
    float s = scaleFactor();
    Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Only real changes: every write marks layouts dirty.
    if (t->anchorMin() != Vec2{}) t->SetAnchorMin({});
    if (t->anchorMax() != Vec2{}) t->SetAnchorMax({});
    if (t->pivot() != Vec2(0.5f, 0.5f)) t->SetPivot({0.5f, 0.5f});
    if (t->sizeDelta() != screen / s) t->SetSizeDelta(screen / s);
    if (t->anchoredPosition() != screen / 2) t->SetAnchoredPosition(screen / 2);
    if (t->localScale() != Vec3(s, s, 1)) t->SetLocalScale({s, s, 1});
}

void Canvas::UpdateAll() {
    for (Canvas* c : SceneObject::FindAll<Canvas>())
        if (c->enabled()) c->FitToScreen();
    auto handlers = UpdateHandlers();
    for (auto& fn : handlers) fn();
}

void Canvas::AddUpdateHandler(std::function<void()> fn) { UpdateHandlers().push_back(std::move(fn)); }

void Canvas::Awake() { EventSystem::EnsureHooked(); }

void Canvas::OnEnable() { FitToScreen(); }

std::unique_ptr<Component> Canvas::Clone(CloneMap&) const { return std::make_unique<Canvas>(*this); }

}  // namespace engine
