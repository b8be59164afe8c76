/*
 * Sizes and places root canvases to cover the screen or a camera's view, and answers which canvas
 * governs scale, sorting and events. Setters that affect the fit store their value and call
 * FitToScreen at once; UpdateAll refits every enabled canvas and then runs the update handlers.
 * Canvases with a camera are also kept in a shared list that two frame phases refit, because the
 * camera can move or change size without telling them. Nested canvases take mode and scale from
 * the root, found by walking up through enabled canvases.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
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

// Camera canvases follow their camera: refitted before pointer dispatch and before drawing.
std::vector<Ref<Canvas>>& CameraCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

void RefitCameraCanvases() {
    auto& all = CameraCanvases();
    // A canvas whose camera is gone goes back over the screen once, then leaves the list.
    for (const Ref<Canvas>& c : all)
        if (c && c->isActiveAndEnabled() && c->renderMode() == RenderMode::Camera) c->FitToScreen();
    // Comes after the refit, so a canvas that lost its camera is still placed over the screen
    // before it is forgotten.
    std::erase_if(all, [](const Ref<Canvas>& c) { return !c || !c->worldCamera(); });
}

void EnsureCameraHooks() {
    // The static makes the hooks register once, when the first canvas gets a camera.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Begin, RefitCameraCanvases);
        Engine::AddPhaseHook(FramePhase::Layout, RefitCameraCanvases);
        Engine::OnShutdown([] { CameraCanvases().clear(); });
        return true;
    }();
    (void)hooked;
}

void TrackCameraCanvas(Canvas* canvas) {
    EnsureCameraHooks();
    auto& all = CameraCanvases();
    // SetWorldCamera and OnEnable may both bring the same canvas; a second entry would refit it
    // twice per phase.
    if (std::none_of(all.begin(), all.end(), [canvas](const Ref<Canvas>& c) { return c.get() == canvas; }))
        all.emplace_back(canvas);
}

// Starts at the parent, so an object's own canvas is not found, and passes over disabled canvases
// as if they were not there.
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

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = Ref<Camera>(camera);
    if (camera) TrackCameraCanvas(this);
    FitToScreen();
}

void Canvas::SetPlaneDistance(float d) {
    m_planeDistance = d;
    FitToScreen();
}

// The camera used is the root's, and one that is inactive or being destroyed counts as none. Only
// World mode then falls back to the main camera; in Camera mode null makes FitToScreen use the
// plain screen placement.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    Camera* camera = root->m_worldCamera.get();
    if (camera && (!camera->isActiveAndEnabled() || root->m_worldCamera.IsDestroying())) camera = nullptr;
    switch (root->m_renderMode) {
        case RenderMode::Overlay:
            return nullptr;
        case RenderMode::Camera:
            return camera;
        case RenderMode::World:
            return camera ? camera : Camera::Main();
    }
    return nullptr;
}

void Canvas::SetSortingLayer(const std::string& name) {
    m_sortingLayer = SortingLayers::Validate(name, "canvas " + path());
}

// A layer that is not found has a negative index and sorts as layer 0.
int Canvas::sortingLayerIndex() const { return std::max(0, SortingLayers::IndexOf(m_sortingLayer)); }

void Canvas::SetReferenceResolution(Vec2 r) {
    m_referenceResolution = r;
    FitToScreen();
}

void Canvas::SetMatch(float m) {
    m_match = std::clamp(m, 0.f, 1.f);
    FitToScreen();
}

// Blends the width and height ratios as logarithms, so match 0 gives the width ratio, 1 the height
// ratio and 0.5 their geometric mean. A 1920 by 1080 screen with reference 960 by 1080 has logs 1
// and 0; match 0.5 gives 2^0.5, about 1.41.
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
    // In canvas units: a 1920 by 1080 screen at scale 2 is 960 by 540.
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

// Climbs until a canvas overrides sorting; if none does, the root canvas decides.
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
    // Nested and World canvases keep the rectangle they were given.
    if (!t || !isRootCanvas() || m_renderMode == RenderMode::World) return;
    if (!t->IsRect()) t->MakeRect();
    float s = scaleFactor();
    Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Only real changes: every write marks layouts dirty.
    if (t->anchorMin() != Vec2{}) t->SetAnchorMin({});
    if (t->anchorMax() != Vec2{}) t->SetAnchorMax({});
    if (t->pivot() != Vec2(0.5f, 0.5f)) t->SetPivot({0.5f, 0.5f});
    if (t->sizeDelta() != screen / s) t->SetSizeDelta(screen / s);
    if (m_renderMode == RenderMode::Camera)
        if (Camera* camera = eventCamera()) {
            // Canvas units to the camera's world: the canvas height spans the camera's view.
            const Vec3 eye = camera->transform()->position();
            // World units per pixel. With orthographic size 5 and 1080 pixels it is 10/1080; the
            // canvas is 1080/s units high and scaled by s times this, so it spans the full 10
            // world units.
            const float unit = screen.y > 0 ? 2 * camera->orthographicSize() / screen.y : 0;
            const Vec3 at(eye.x, eye.y, eye.z + m_planeDistance);
            if (t->localPosition() != at) t->SetLocalPosition(at);
            if (t->localScale() != Vec3(s * unit, s * unit, 1)) t->SetLocalScale({s * unit, s * unit, 1});
            return;
        }
    // z is tested as well, because a canvas that was in front of a camera still has that depth.
    if (t->anchoredPosition() != screen / 2 || t->localPosition().z != 0) {
        t->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
        t->SetAnchoredPosition(screen / 2);
    }
    if (t->localScale() != Vec3(s, s, 1)) t->SetLocalScale({s, s, 1});
}

void Canvas::UpdateAll() {
    for (Canvas* c : SceneObject::FindAll<Canvas>())
        if (c->enabled()) c->FitToScreen();
    // Iterates over a copy, so a handler may add another without upsetting the loop; the new one
    // first runs at the next update.
    auto handlers = UpdateHandlers();
    for (auto& fn : handlers) fn();
}

void Canvas::AddUpdateHandler(std::function<void()> fn) { UpdateHandlers().push_back(std::move(fn)); }

void Canvas::Awake() { EventSystem::EnsureHooked(); }

void Canvas::OnEnable() {
    // A clone copies its camera without passing through SetWorldCamera, so it joins the list here.
    if (m_worldCamera) TrackCameraCanvas(this);
    FitToScreen();
}

std::unique_ptr<Component> Canvas::Clone(CloneMap&) const { return std::make_unique<Canvas>(*this); }

}  // namespace engine
