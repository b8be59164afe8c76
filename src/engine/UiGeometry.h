#pragma once
// Screen points against UI rectangles. On an Overlay canvas world units are screen pixels (lower-left
// origin), so a point maps through the rectangle's inverse transform; on a Camera or World canvas the
// point goes through the canvas's camera into its world first (Canvas::eventCamera).
#include <optional>

#include "engine/Types.h"

namespace engine {

class Transform;

namespace Ui {

// The point, in the rectangle's local space (pivot at the origin); none when the rectangle is
// collapsed to zero scale.
std::optional<Vec2> ScreenToLocalPointInRect(const Transform& rect, Vec2 screenPoint);
// Inside rect() of the transform, edges inclusive; false for a transform without a rectangle.
bool RectContainsScreenPoint(const Transform& rect, Vec2 screenPoint);
// Centre of the rectangle in screen pixels (through the canvas's camera when it has one).
Vec2 ScreenCenterOf(const Transform& rect);

}  // namespace Ui
}  // namespace engine
