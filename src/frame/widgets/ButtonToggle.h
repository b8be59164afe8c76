#pragma once
// An on/off button: a click flips its look and reports the new state.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/widgets/ToggleScript.h"

class ButtonToggle : public engine::Behaviour {
public:
    void OnClick();
    bool IsOn() const { return m_Toggle && m_Toggle->m_IsOn; }
    // Look only: no callback.
    void SetOn();
    void SetOff();

    engine::Ref<ToggleScript> m_Toggle;
    std::function<void(bool)> m_ValueChangedCb;
};
