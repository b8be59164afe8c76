/*
 * Measures the object's box collider once at start, then asks for an enemy overlapping that area
 * each frame of play and destroys it.
 */
#include "lua/savedog/TrapCheckCollision.h"

#include "engine/Collider2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/SaveDogPhysics.h"

void TrapCheckCollision::Start() {
    needToCheckLayerMask = kEnemyLayers;
    const auto* box = sceneObject()->Get<engine::BoxCollider2D>();
    const engine::Rect bounds = box ? box->bounds() : engine::Rect{};
    center = bounds.center();
    // Half the size times 2.05 is 2.5 percent more than the bounds: a width of 2 becomes 2.05,
    // which also catches enemies resting against the sides.
    size = engine::Vec2(bounds.width * 0.5f, bounds.height * 0.5f) * 2.05f;
}

void TrapCheckCollision::Update() {
    if (GameSaveDogControll::mainGameState != GameSaveDogState::onPlayIdle) return;
    const float angle = transform()->eulerAngles().z;
    engine::Hit2D hit =
        SaveDogPhysics::Current().BoxCast(center, size, angle, {}, distion, needToCheckLayerMask);
    // A cast yields one hit, so two enemies touching at once take two frames.
    if (hit) engine::Destroy(hit.collider->sceneObject());
}
