#include "engine/Camera.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

namespace {

Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

float Camera::aspect() const {
    if (m_aspect > 0) return m_aspect;
    const Vec2 screen = ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

Camera* Camera::Main() {
    for (Camera* camera : SceneObject::FindAll<Camera>())
        if (camera->isMain() && camera->enabled()) return camera;
    return nullptr;
}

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

}  // namespace engine
