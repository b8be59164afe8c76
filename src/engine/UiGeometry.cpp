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

}  // namespace

std::optional<Vec2> ScreenToLocalPointInRect(const Transform& rect, Vec2 screenPoint) {
    Vec3 scale = rect.lossyScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;  // collapsed: no point maps back
    const float z = rect.position().z;
    Vec3 world(screenPoint.x, screenPoint.y, z);
    if (Camera* camera = CameraOf(rect))
        world =
            camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, z - camera->transform()->position().z});
    return rect.InverseTransformPoint(world).xy();
}

bool RectContainsScreenPoint(const Transform& rect, Vec2 screenPoint) {
    if (!rect.IsRect()) return false;
    auto local = ScreenToLocalPointInRect(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

Vec2 ScreenCenterOf(const Transform& rect) {
    Vec2 c = rect.IsRect() ? rect.rect().center() : Vec2{};
    const Vec3 world = rect.TransformPoint(Vec3(c.x, c.y, 0));
    if (Camera* camera = CameraOf(rect)) return camera->WorldToScreenPoint(world).xy();
    return world.xy();
}

}  // namespace engine::Ui
