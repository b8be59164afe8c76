#pragma once
// The character's hit test: a circle a little larger than its collider, tested every frame of play
// against enemies and hazards (layers 5 and 15).
#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"

class CheckCollision : public engine::Behaviour {
public:
    static constexpr uint32_t kHitLayers = (1u << 5) | (1u << 15);

    void Start() override;
    void Update() override;
    void SetCollisionCallback(std::function<void(int)> action) { collisionCallback = std::move(action); }

    float radius = 0;
    uint32_t needToCheckLayer = 0;
    std::function<void(int)> collisionCallback;
};
