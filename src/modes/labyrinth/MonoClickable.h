#pragma once
// Taps on a world object: a press whose pointer, seen through the main camera, first lands on the
// click box's collider, released less than 0.16 s later (wherever), calls m_ClickedCb.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class MonoClickable : public engine::Behaviour {
public:
    static constexpr float TIME_COUNT_A_CLICK = 0.16f;

    void SetClickable(bool clickable);
    bool Clickable() const { return _clickable; }

    void Update() override;

    // The object whose collider takes the press; this object's when unset.
    engine::Ref<engine::SceneObject> m_GoClickBox;
    std::function<void()> m_ClickedCb;

protected:
    // One frame of the tap rule.
    void DetectTap();

private:
    bool _clickable = true;
    bool _onMouseDown = false;
    double _timeMouseDown = 0;
};
