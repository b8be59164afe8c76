#include "engine/UiGeometry.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine::Ui {

namespace {

Camera* CameraOf(const Transform& rect) {
    for (const SceneObject* o = rect.sceneObject(); o; o = o->parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->enabled()) return c->eventCamera();
    return nullptr;
}

// The screen point in the world of the rectangle's canvas, at the rectangle's depth: through the
// canvas's camera when it has one.
Vec3 WorldPointOf(const Transform& rect, Vec2 screenPoint) {
    const float z = rect.position().z;
    if (Camera* camera = CameraOf(rect))
        return camera->ScreenToWorldPoint(
            {screenPoint.x, screenPoint.y, z - camera->transform()->position().z});
    return Vec3(screenPoint.x, screenPoint.y, z);
}

// The world point in the rectangle's local space; none when it is collapsed to zero scale.
std::optional<Vec2> WorldToLocal(const Transform& rect, Vec3 world) {
    Vec3 scale = rect.lossyScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;  // collapsed: no point maps back
    return rect.InverseTransformPoint(world).xy();
}

}  // namespace

std::optional<Vec2> ScreenToLocalPointInRect(const Transform& rect, Vec2 screenPoint) {
    return WorldToLocal(rect, WorldPointOf(rect, screenPoint));
}

bool RectContainsScreenPoint(const Transform& rect, Vec2 screenPoint) {
    if (!rect.IsRect()) return false;
    // The cached world bounds rule out clear misses at once; the rest is mapped exactly.
    Vec3 world = WorldPointOf(rect, screenPoint);
    if (rect.WorldBoundsExclude(world.xy())) return false;
    auto local = WorldToLocal(rect, world);
    return local && rect.rect().Contains(*local);
}

Vec2 ScreenCenterOf(const Transform& rect) {
    Vec2 c = rect.IsRect() ? rect.rect().center() : Vec2{};
    const Vec3 world = rect.TransformPoint(Vec3(c.x, c.y, 0));
    if (Camera* camera = CameraOf(rect)) return camera->WorldToScreenPoint(world).xy();
    return world.xy();
}

}  // namespace engine::Ui
