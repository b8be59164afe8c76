#include "engine/UiGeometry.h"

#include "engine/Transform.h"

namespace engine::Ui {

std::optional<Vec2> ScreenToLocalPointInRect(const Transform& rect, Vec2 screenPoint) {
    Vec3 scale = rect.lossyScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;  // collapsed: no point maps back
    return rect.InverseTransformPoint(Vec3(screenPoint.x, screenPoint.y, rect.position().z)).xy();
}

bool RectContainsScreenPoint(const Transform& rect, Vec2 screenPoint) {
    if (!rect.IsRect() || rect.WorldBoundsExclude(screenPoint)) return false;
    auto local = ScreenToLocalPointInRect(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

Vec2 ScreenCenterOf(const Transform& rect) {
    Vec2 c = rect.IsRect() ? rect.rect().center() : Vec2{};
    return rect.TransformPoint(Vec3(c.x, c.y, 0)).xy();
}

}  // namespace engine::Ui
