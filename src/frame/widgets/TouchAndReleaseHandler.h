/*
 * Two engine receiver interfaces become plain callbacks, so an owner can react without a class of
 * its own. The event data is not passed on, and an unset callback makes its half do nothing.
 */
#pragma once
// Relays a press and a release of its object to callbacks.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"

class TouchAndReleaseHandler : public engine::Behaviour,
                               public engine::PointerDownReceiver,
                               public engine::PointerUpReceiver {
public:
    void OnPointerDown(const engine::PointerEvent&) override {
        if (m_OnTouchCb) m_OnTouchCb();
    }
    void OnPointerUp(const engine::PointerEvent&) override {
        if (m_OnReleaseCb) m_OnReleaseCb();
    }

    std::function<void()> m_OnTouchCb;
    std::function<void()> m_OnReleaseCb;
};
