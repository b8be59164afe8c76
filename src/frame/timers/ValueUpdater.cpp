/*
 * StartUpdater turns range and duration into a signed speed, which Update applies until the target
 * is crossed.
 */
#include "frame/timers/ValueUpdater.h"

#include <utility>

ValueUpdater::ValueUpdater(ValueChanged valueChangedCb) : m_ValueChangedCb(std::move(valueChangedCb)) {}

void ValueUpdater::StartUpdater(float fromValue, float toValue, float duration) {
    // Avoids dividing by zero and leaves a move already running untouched.
    if (duration <= 0) return;
    m_From = fromValue;
    m_To = toValue;
    m_Speed = (toValue - fromValue) / duration;
    m_CurrentValue = fromValue;
    m_Running = true;
}

void ValueUpdater::Update(float deltaTime) {
    if (!m_Running) return;
    m_CurrentValue += m_Speed * deltaTime;
    // The callback may call StartUpdater; the test below then sees the new range and keeps it
    // running.
    if (auto cb = m_ValueChangedCb) cb(m_CurrentValue);
    if ((m_From < m_To && m_CurrentValue > m_To) || (m_From > m_To && m_CurrentValue < m_To))
        m_Running = false;
}
