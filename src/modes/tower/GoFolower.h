#pragma once
// Follows a master object with an offset, closing half the gap each frame. No screen of the client uses it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Transform;
}

class GoFolower : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    void SetPostion(engine::Vec2 pos);
    void SetGoMaster(engine::Transform* tfMaster, engine::Vec2 offset, bool attachToMaster);
    void AttachToMaster();
    void SetEnableFollowing(bool enable) { m_EnableFollowing = enable; }

    engine::Ref<engine::Transform> m_TransformMaster;
    engine::Vec2 m_Offset{};
    engine::Transform* m_Transform = nullptr;  // its own
    bool m_EnableFollowing = true;
};
