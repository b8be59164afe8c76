#pragma once
// A trap: destroys the enemy its box (turned as the trap turns, kept where the trap stood when it
// started) touches during play.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Types.h"

class TrapCheckCollision : public engine::Behaviour {
public:
    static constexpr uint32_t kEnemyLayers = 1u << 5;

    void Start() override;
    void Update() override;

    uint32_t needToCheckLayerMask = 0;
    engine::Vec2 center;
    engine::Vec2 size;
    // Set in the template.
    float distion = 0;
};
