#pragma once
// One enemy of the draw-a-line game: flies to two waypoints, then rushes the character, faster while
// a stroke stands between them. Frozen whenever the game is not playing.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "lua/savedog/GameSaveDogState.h"

namespace engine {
class Rigidbody2D;
}

class EnemyControll : public engine::Behaviour {
public:
    static constexpr float kArriveDistanceSq = 0.1f;

    void Start() override;
    void FixedUpdate() override;

    void MoveToSpawnPoint(engine::Vec3 point1, engine::Vec3 point2);
    void SetTarget(engine::SceneObject* newTarget) { target = engine::Ref<engine::SceneObject>(newTarget); }
    void PlayIdleAnim();

    // Set in the template.
    float speed = 1;

    float currSpeed = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 targetPoint1, targetPoint2;
    GameSaveDogState state = GameSaveDogState::moveToPoint;
    float maxTimeWaitting = 2;
    float countTime = 0;
    uint32_t lineLM = 1u << 12;

private:
    void SetVelocity(engine::Vec2 v);
};
