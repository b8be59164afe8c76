#pragma once
// One place of a battle side where a unit stands: its centre point, the unit on it, and the highlight
// that follows the pointer while a unit is dragged (developer placing).
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}
class ToggleScript;

class BattleSlot : public engine::Behaviour {
public:
    engine::Ref<ToggleScript> m_ToggleOnOff;
    engine::Ref<engine::SceneObject> m_GoPointCenter;
    engine::Ref<engine::SceneObject> m_GoHero;
    bool m_DetectMouseOver = false;

    void Update() override;

    engine::Vec2 GetPositionCenter() const;
    void SetPositionCenter(engine::Vec2 point);
    void SetDetectMouseOverOn(bool on);
    bool IsHighlighted() const;
    void SetHighlight(bool on);
    // The world point under the pointer hits one of this slot's own colliders.
    bool IsPointerOver() const;
};
