/*
 * A press starts the count, Update adds frame time and invokes the click, and a release stops it.
 */
#include "frame/widgets/ButtonHoldEvent.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

void ButtonHoldEvent::OnPointerDown(const engine::PointerEvent&) {
    mTouchDown = true;
    // Far past the interval, so the first held frame fires.
    mCountTime = m_FireEventAtFirstTouch ? 1000.f : 0.f;
}

void ButtonHoldEvent::OnPointerUp(const engine::PointerEvent&) {
    mTouchDown = false;
    mCountTime = 0;
    if (m_ButtonReleasedCb) m_ButtonReleasedCb();
}

void ButtonHoldEvent::Update() {
    if (!mTouchDown) return;
    mCountTime += engine::Time::deltaTime();
    if (mCountTime < m_IntervalFireEvent) return;
    // Any overshoot is dropped, so a frame fires at most once: with 0.1 s frames and a 0.15 s
    // interval, clicks come every 0.2 s.
    mCountTime = 0;
    auto* button = sceneObject()->Get<engine::Button>();
    if (button && button->interactable()) button->onClick.Invoke();
}
