/*
 * Sizes a circle once in Start, then casts it in place each frame of play and reports the layer of
 * what it touches through the callback.
 */
#include "lua/savedog/CheckCollision.h"

#include <cmath>

#include "engine/Collider2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/SaveDogPhysics.h"

void CheckCollision::Start() {
    const auto* circle = sceneObject()->Get<engine::CircleCollider2D>();
    // World radius with a 5% margin: collider radius 0.5 at scale 2 gives 1.05. Without a circle
    // collider it is 0.
    radius = (circle ? circle->radius() : 0) * 1.05f * transform()->lossyScale().x;
    needToCheckLayer = kHitLayers;
}

void CheckCollision::Update() {
    if (GameSaveDogControll::mainGameState != GameSaveDogState::onPlayIdle) return;
    engine::Hit2D hit =
        SaveDogPhysics::Current().CircleCast(transform()->position().xy(), radius, {}, 0, needToCheckLayer);
    if (hit && collisionCallback) collisionCallback(hit.collider->sceneObject()->layer());
}
