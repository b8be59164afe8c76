/*
 * Each frame, turns the object about z towards its target and keeps the other two angles.
 */
#include "lua/savedog/ScrTest.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

void ScrTest::Update() {
    engine::SceneObject* to = target.get();
    if (!to) return;
    const engine::Vec3 d = to->transform()->position() - transform()->position();
    // At the target's own position there is no direction, so the last rotation stays.
    if (d.x == 0 && d.y == 0) return;
    // atan2 measures from the x axis, the up axis is 90 degrees further: a target straight above
    // gives 90 - 90 = 0, one to the right gives -90.
    const float angle = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> - 90;
    const engine::Vec3 e = transform()->eulerAngles();
    transform()->SetEulerAngles({e.x, e.y, angle});
}
