/*
 * Tracks whether the pointer is over one battle slot and shows it through a toggle. While
 * detection is on, Update copies the pointer test into the toggle each frame; the toggle's own
 * state is the sole record of the highlight, so a slot without one never reports itself
 * highlighted.
 */
#include "battle/sides/BattleSlot.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/widgets/ToggleScript.h"

void BattleSlot::Update() {
    if (m_DetectMouseOver) SetHighlight(IsPointerOver());
}

engine::Vec2 BattleSlot::GetPositionCenter() const {
    if (!m_GoPointCenter) return {0, 0};
    engine::Vec3 p = m_GoPointCenter->transform()->position();
    return {p.x, p.y};
}

void BattleSlot::SetPositionCenter(engine::Vec2 point) {
    if (m_GoPointCenter) m_GoPointCenter->transform()->SetPosition({point.x, point.y, 0});
}

void BattleSlot::SetDetectMouseOverOn(bool on) {
    // Clears a highlight left from the last drag; when detection goes on, the next Update sets it
    // afresh.
    SetHighlight(false);
    m_DetectMouseOver = on;
}

bool BattleSlot::IsHighlighted() const { return m_ToggleOnOff && m_ToggleOnOff->m_IsOn; }

void BattleSlot::SetHighlight(bool on) {
    if (!m_ToggleOnOff) return;
    if (on) {
        m_ToggleOnOff->SetOn();
    } else {
        m_ToggleOnOff->SetOff();
    }
}

bool BattleSlot::IsPointerOver() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::Vec2 screen = engine::Input::PointerPosition();
    engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
        // The collider must sit on the slot's own object; one on a child object does not count.
        if (collider && collider->sceneObject() == sceneObject()) return true;
    }
    return false;
}
