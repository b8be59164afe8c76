#pragma once
// Automatic layout of UI rectangles. Layout groups place their children, content size fitters size
// their own rectangle; both read the children's layout sizes:
// - an object's min / preferred / flexible size along an axis comes from its enabled LayoutElement
//   (a set value, >= 0, wins), else the largest of its Text metrics, Image native size and layout
//   group; nothing set gives 0. Preferred is never below min.
// - a rebuild walks a layout root's active subtree top-down, widths first (every rectangle), then
//   heights, so a wrapped text's height is measured at the width it was given.
// Anything that changes a size (texts, sprites, children, active flags, rectangles, layout
// properties) marks the rectangle dirty; dirty layouts are rebuilt in the frame's layout phase, or
// at once by RebuildNow / Canvas::UpdateAll.
#include "engine/Transform.h"
#include "engine/Types.h"

namespace engine {

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class Layout {
public:
    // Lays out rect's subtree now (its own fitter and group, then every one below). Null is ignored.
    static void RebuildNow(Transform* rect);
    // The rectangle's preferred width and height (the height measured at its current width).
    static Vec2 PreferredSize(const Transform* rect);
    static Vec2 MinSize(const Transform* rect);
    static LayoutSizes SizesOf(const Transform& rect, Transform::Axis axis);

    // Rebuilds every dirty layout until none is left (frame phase 11, Canvas::UpdateAll).
    static void RebuildDirty();
    // Registers the layout phase hook and the Canvas::UpdateAll handler once.
    static void EnsureHooked();
};

}  // namespace engine
