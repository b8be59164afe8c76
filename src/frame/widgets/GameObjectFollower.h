#pragma once
// Eases a follower toward a followed object: each frame it moves 30 % of the remaining way to the
// followed x, y plus the offset, keeping its own z. The approach is per frame, so it is faster at
// higher frame rates.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Types.h"

class GameObjectFollower : public engine::Behaviour {
public:
    static constexpr float APPROACH_PER_FRAME = 0.3f;

    void SetOffset(engine::Vec2 offset) { _offsetPosition = offset; }
    void Update() override;

    engine::Ref<engine::Transform> m_TfMaster;
    engine::Ref<engine::Transform> m_TfFollower;
    engine::Vec2 _offsetPosition;
    engine::Vec3 _tmp;
    engine::Vec3 _oldPos;
    engine::Vec3 _newPos;
};
