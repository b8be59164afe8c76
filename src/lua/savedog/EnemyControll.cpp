/*
 * Steers one enemy by setting its body's velocity on each physics step. MoveToSpawnPoint starts
 * the waypoint phase, which ends in attack on arrival at the second point or when the shared wait
 * runs out; attack then heads for the target at a speed that depends on a raycast for the stroke.
 * The shared game state overrides all of this: outside play the velocity is zero.
 */
#include "lua/savedog/EnemyControll.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/SaveDogPhysics.h"

namespace {

// Direction of length 1: an offset of (3, 4, 0) becomes (0.6, 0.8, 0). Points that nearly coincide
// give the zero vector, which avoids a division by zero.
engine::Vec3 UnitTowards(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = d.magnitude();
    return length < 0.00001f ? engine::Vec3{} : d * (1 / length);
}

float DistanceSq2D(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// Leaves state and waypoints alone, so it may run before or after MoveToSpawnPoint. Gravity is off
// because the velocity alone moves the enemy.
void EnemyControll::Start() {
    rb = engine::Ref<engine::Rigidbody2D>(sceneObject()->Get<engine::Rigidbody2D>());
    if (rb) rb->SetGravityScale(0);
    countTime = 0;
    currSpeed = speed;
}

void EnemyControll::MoveToSpawnPoint(engine::Vec3 point1, engine::Vec3 point2) {
    targetPoint1 = point1;
    targetPoint2 = point2;
    state = GameSaveDogState::moveToPoint;
}

void EnemyControll::PlayIdleAnim() { SetVelocity({}); }

void EnemyControll::SetVelocity(engine::Vec2 v) {
    if (rb) rb->SetVelocity(v);
}

void EnemyControll::FixedUpdate() {
    if (GameSaveDogControll::mainGameState != GameSaveDogState::onPlayIdle) {
        SetVelocity({});
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vec3 here = transform()->position();
    if (state == GameSaveDogState::moveToPoint || state == GameSaveDogState::moveToPoint2) {
        // The wait adds up over both waypoints; the move of this step still goes on.
        const bool first = state == GameSaveDogState::moveToPoint;
        countTime += step;
        if (countTime > maxTimeWaitting) state = GameSaveDogState::attack;
        const engine::Vec3 point = first ? targetPoint1 : targetPoint2;
        // Compares squares to save a root: 0.1 means within about 0.32 units, with z ignored.
        if (DistanceSq2D(here, point) <= kArriveDistanceSq) {
            if (!first) SetVelocity({});
            // Reaching the first point overwrites an attack set just above; countTime is not
            // reset, so the next step sets attack again.
            state = first ? GameSaveDogState::moveToPoint2 : GameSaveDogState::attack;
        } else {
            SetVelocity((UnitTowards(here, point) * currSpeed).xy());
        }
        return;
    }
    if (state != GameSaveDogState::attack) return;
    engine::SceneObject* chased = target.get();
    if (!chased) return;
    const engine::Vec3 there = chased->transform()->position();
    const engine::Vec3 toTarget = there - here;
    // The ray stops at the target's position and tests only lineLM, so a stroke behind the target
    // does not count.
    const engine::Hit2D hit =
        SaveDogPhysics::Current().Raycast(here.xy(), toTarget.xy(), toTarget.magnitude(), lineLM);
    if (hit) {
        engine::Debug::Log("EnemyControll: the stroke is in the way");
        const float dx = hit.point.x - here.x, dy = hit.point.y - here.y;
        const float d2 = dx * dx + dy * dy;
        // Distances to the stroke are squared: beyond 2 units the speed is three times the base,
        // and between 1 and 2 it grows gradually. With speed 1 and a step of 0.02 s, that adds
        // 0.01 per step.
        if (d2 > 4) {
            currSpeed = speed * 3;
        } else if (d2 > 1) {
            currSpeed += speed * step * 0.5f;
        } else {
            return;  // the stroke within 1 unit: the velocity stays
        }
    } else {
        currSpeed = speed * 2;
    }
    SetVelocity((UnitTowards(here, there) * currSpeed).xy());
}
