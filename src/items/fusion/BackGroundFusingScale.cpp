/*
 * On waking, scales the background by one factor on both axes and the stage on it by the inverse.
 */
#include "items/fusion/BackGroundFusingScale.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"

void BackGroundFusingScale::Awake() {
    engine::Transform& transform = *sceneObject()->transform();
    const engine::Vec2 canvas = CanvasHelper::GetCanvasSize();
    const engine::Vec2 own = transform.rect().size();
    if (own.x <= 0 || own.y <= 0) return;
    // The larger ratio covers both axes: a 1200x800 canvas over 1000x400 gives max(1.2, 2) = 2.
    const float s = std::max(canvas.x / own.x, canvas.y / own.y);
    if (s <= 0) return;
    transform.SetLocalScale({s, s, 1});
    if (!m_RectFusingState) return;
    engine::Transform& stage = *m_RectFusingState->transform();
    const engine::Vec3 p = stage.localPosition();
    stage.SetLocalPosition({p.x * s, p.y, 1});
    stage.SetLocalScale({1 / s, 1 / s, 1});
}
