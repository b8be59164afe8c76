/*
 * Polls the primary pointer on each Update and turns a short press into a callback, keeping the
 * press between frames in _onMouseDown and its start time in _timeMouseDown.
 */
#include "modes/labyrinth/MonoClickable.h"

#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

void MonoClickable::SetClickable(bool clickable) {
    _clickable = clickable;
    // Forgets a press in progress, so its release can't count as a tap once clicks are allowed
    // again.
    if (!clickable) _onMouseDown = false;
}

void MonoClickable::Update() {
    if (_clickable) DetectTap();
}

void MonoClickable::DetectTap() {
    if (engine::Input::PrimaryDown()) {
        engine::SceneObject* box = m_GoClickBox ? m_GoClickBox.get() : sceneObject();
        if (engine::Physics2D::ObjectAtScreenPoint(engine::Input::PressPosition()) == box) {
            _onMouseDown = true;
            _timeMouseDown = engine::Time::unscaledTimeAsDouble();
        }
    }
    // Tested after the press, so a press and release seen in the same frame still make a tap.
    if (engine::Input::PrimaryUp() && _onMouseDown) {
        _onMouseDown = false;
        if (engine::Time::unscaledTimeAsDouble() - _timeMouseDown < TIME_COUNT_A_CLICK && m_ClickedCb)
            m_ClickedCb();
    }
}
