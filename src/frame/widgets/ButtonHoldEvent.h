#pragma once
// Repeats the button's click while it is held: every m_IntervalFireEvent seconds of holding, and at once
// on the press when first-touch firing is on.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"

class ButtonHoldEvent : public engine::Behaviour,
                        public engine::PointerDownReceiver,
                        public engine::PointerUpReceiver {
public:
    void MakeEventFiredAtFirstTouch() { m_FireEventAtFirstTouch = true; }
    void Reset() { mTouchDown = false; }

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void Update() override;
    void OnDisable() override { Reset(); }

    bool mTouchDown = false;
    float mCountTime = 0;
    float m_IntervalFireEvent = 0.15f;
    bool m_FireEventAtFirstTouch = false;
    std::function<void()> m_ButtonReleasedCb;
};
