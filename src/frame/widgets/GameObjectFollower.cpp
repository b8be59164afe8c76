#include "frame/widgets/GameObjectFollower.h"

void GameObjectFollower::Update() {
    if (!m_TfMaster || !m_TfFollower) return;
    _oldPos = m_TfFollower->position();
    const engine::Vec3 master = m_TfMaster->position();
    _tmp = {master.x + _offsetPosition.x, master.y + _offsetPosition.y, _oldPos.z};
    _newPos = engine::Vec3::Lerp(_oldPos, _tmp, APPROACH_PER_FRAME);
    m_TfFollower->SetPosition(_newPos);
}
