/*
 * Passes clicks and direct calls on to a ToggleScript that holds the state; without one, nothing
 * changes and no callback runs.
 */
#include "frame/widgets/ButtonToggle.h"

void ButtonToggle::OnClick() {
    if (!m_Toggle) return;
    if (m_Toggle->m_IsOn)
        m_Toggle->SetOff();
    else
        m_Toggle->SetOn();
    if (m_ValueChangedCb) m_ValueChangedCb(m_Toggle->m_IsOn);
}

void ButtonToggle::SetOn() {
    if (m_Toggle) m_Toggle->SetOn();
}

void ButtonToggle::SetOff() {
    if (m_Toggle) m_Toggle->SetOff();
}
