/*
 * Finds the main camera, keeps overlay stacks and converts points between screen, viewport and
 * world. Each constructor enters its camera in one shared list, which Main searches instead of the
 * scene tree. Conversions between screen and world go through viewport space, so the camera's
 * position, size and aspect matter in just one pair of methods. Cameras are held through Ref, and
 * dead entries are skipped or swept out when a list is used.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Shutdown.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Every camera made, in creation order (dead ones dropped as found).
std::vector<Ref<Camera>>& All() {
    static std::vector<Ref<Camera>> all;
    static const bool hooked = (RegisterShutdownHook([] { All().clear(); }), true);
    (void)hooked;
    return all;
}

Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

float Camera::aspect() const {
    // Zero or less means unset: a 1920 by 1080 screen then gives about 1.78, and a screen without
    // height gives 1.
    if (m_aspect > 0) return m_aspect;
    const Vec2 screen = ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

Camera::Camera() { All().emplace_back(this); }

// Written out because a copy must enter the list too, or Main would not find a cloned camera. A
// new field has to be added here by hand.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      m_orthographicSize(other.m_orthographicSize),
      m_aspect(other.m_aspect),
      m_isMain(other.m_isMain),
      m_renderType(other.m_renderType),
      m_stack(other.m_stack),
      m_postMaterial(other.m_postMaterial) {
    All().emplace_back(this);
}

Camera* Camera::Main() {
    auto& all = All();
    // Must come first, since the loop below dereferences every entry.
    std::erase_if(all, [](const Ref<Camera>& c) { return !c; });
    Camera* only = nullptr;
    int candidates = 0;
    for (const Ref<Camera>& c : all)
        if (c->isMain() && c->enabled() && c->sceneObject()->activeInHierarchy()) {
            only = c.get();
            ++candidates;
        }
    if (candidates <= 1) return only;
    // Several: the first in tree order.
    for (Camera* camera : SceneObject::FindAll<Camera>())
        if (camera->isMain() && camera->enabled()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::stack() const {
    std::vector<Camera*> live;
    for (const Ref<Camera>& c : m_stack)
        if (c && !c.IsDestroying()) live.push_back(c.get());
    return live;
}

void Camera::AddToStack(Camera* overlay) {
    if (!overlay || overlay == this || overlay->renderType() != CameraRenderType::Overlay) {
        Debug::LogWarning("Camera.AddToStack on " + path() + ": only another Overlay camera can be stacked");
        return;
    }
    for (const Ref<Camera>& c : m_stack)
        if (c.get() == overlay) return;
    m_stack.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera* overlay) {
    // Sweeps out dead entries along with the one asked for.
    std::erase_if(m_stack, [overlay](const Ref<Camera>& c) { return !c || c.get() == overlay; });
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    // With z 0 the origin lies on the camera's own plane.
    return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}};
}

// Maps 0..1 to -1..1 and scales by the half extents: with size 5, aspect 2 and the camera at the
// origin, viewport (1, 0.5) is world (10, 0).
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 centre = transform()->position();
    const float halfHeight = m_orthographicSize;
    const float halfWidth = m_orthographicSize * aspect();
    return {centre.x + (viewport.x * 2 - 1) * halfWidth, centre.y + (viewport.y * 2 - 1) * halfHeight,
            centre.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 centre = transform()->position();
    const float halfHeight = m_orthographicSize;
    const float halfWidth = m_orthographicSize * aspect();
    // A view without extent maps everything to its middle instead of dividing by zero.
    const float vx = halfWidth != 0 ? ((world.x - centre.x) / halfWidth + 1) / 2 : 0.5f;
    const float vy = halfHeight != 0 ? ((world.y - centre.y) / halfHeight + 1) / 2 : 0.5f;
    return {vx, vy, world.z - centre.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Vec2 size = ScreenSize();
    return {size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Vec2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

namespace tween {

Tween OrthoSize(Camera* target, float to, float duration) {
    if (!target) {
        Debug::LogWarning("tween::OrthoSize: no target");
        return {};
    }
    // The setter holds a Ref and not the raw pointer, so a step after the camera is destroyed does
    // nothing.
    Ref<Camera> camera(target);
    return Value(target, target->orthographicSize(), to, duration, [camera](float size) {
        if (camera) camera->SetOrthographicSize(size);
    });
}

}  // namespace tween

}  // namespace engine
