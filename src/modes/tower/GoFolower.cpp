/*
 * Moves its object towards a master's position plus an offset, keeping its own z. Awake must run
 * first, since it sets the transform that the other methods test before moving.
 */
#include "modes/tower/GoFolower.h"

#include "engine/Transform.h"

void GoFolower::Awake() { m_Transform = transform(); }

void GoFolower::SetPostion(engine::Vec2 pos) {
    if (!m_Transform) return;
    m_Transform->SetPosition({pos.x, pos.y, m_Transform->position().z});
}

void GoFolower::SetGoMaster(engine::Transform* tfMaster, engine::Vec2 offset, bool attachToMaster) {
    m_TransformMaster = engine::Ref<engine::Transform>(tfMaster);
    m_Offset = offset;
    if (attachToMaster) AttachToMaster();
}

void GoFolower::AttachToMaster() {
    if (!m_Transform || !m_TransformMaster) return;
    const engine::Vec3 master = m_TransformMaster->position();
    SetPostion({master.x + m_Offset.x, master.y + m_Offset.y});
}

void GoFolower::Update() {
    if (!m_EnableFollowing || !m_Transform || !m_TransformMaster) return;
    const engine::Vec3 master = m_TransformMaster->position();
    const engine::Vec3 p = m_Transform->position();
    const engine::Vec2 target{master.x + m_Offset.x, master.y + m_Offset.y};
    // Taking the midpoint halves the gap on each update: 8 units become 4, then 2. The speed
    // therefore depends on the frame rate.
    m_Transform->SetPosition({(p.x + target.x) / 2, (p.y + target.y) / 2, p.z});
}
