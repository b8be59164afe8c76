/*
 * On start, spreads an evenly spaced grid over the world rectangle of the object's sprite, notes
 * each point in a dictionary under its "i_j" key and, if a marker template is set, places a marker
 * there as a child of the object.
 */
#include "lua/savedog/MapHandle.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace {

// The world rectangle of the object's sprite (none: an empty rectangle at the object).
engine::Rect BoundsOf(const engine::SceneObject& o) {
    const engine::Vec3 at = o.transform()->position();
    const auto* sr = o.Get<engine::SpriteRenderer>();
    if (!sr || !sr->sprite()) return {at.x, at.y, 0, 0};
    const engine::Vec3 s = o.transform()->lossyScale();
    // The size follows the object's scale and the pivot is a fraction of it: a 4 wide sprite with
    // pivot 0.5 at x = 10 starts at x = 8.
    const engine::Vec2 size = sr->sprite()->worldSize() * engine::Vec2(s.x, s.y);
    const engine::Vec2 pivot = sr->sprite()->pivot();
    return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

}  // namespace

void MapHandle::Start() {
    const engine::Rect bounds = BoundsOf(*sceneObject());
    const float columnStep = bounds.width / kColumns, rowStep = bounds.height / kRows;
    // Both loops include their upper bound, so the points lie on the outer edges too: 50 steps
    // give 51 columns, the last one at bounds.x + width.
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i <= kColumns; ++i) {
            mapDic[KeyOf(i, j)] = 0;
            if (xxx)
                engine::Instantiate(xxx, {bounds.x + columnStep * i, bounds.y + rowStep * j, 0}, 0,
                                    sceneObject());
        }
}
