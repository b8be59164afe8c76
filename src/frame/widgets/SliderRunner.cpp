#include "frame/widgets/SliderRunner.h"

#include <algorithm>
#include <utility>

SliderRunner::SliderRunner(engine::Ref<engine::Slider> slider, float durationPace)
    : m_SliderUI(std::move(slider)), m_DurationPace(durationPace) {}

void SliderRunner::SetSliderValue(float value) {
    if (m_SliderUI) m_SliderUI->SetValue(std::clamp(value, 0.f, 1.f));
}

void SliderRunner::RunSliderValue(float value) {
    if (!m_SliderUI) return;
    value = std::clamp(value, 0.f, 1.f);
    const float current = m_SliderUI->value();
    if (value == current) return;
    m_DestValue = value;
    m_OnRunning = true;
    m_Speed = (value - current) / m_DurationPace;
}

void SliderRunner::UpdateSliderRunner(float deltaTime) {
    if (!m_OnRunning || m_Speed == 0 || !m_SliderUI) return;
    float next = m_SliderUI->value() + m_Speed * deltaTime;
    if ((m_Speed > 0 && next >= m_DestValue) || (m_Speed < 0 && next <= m_DestValue)) {
        next = m_DestValue;
        m_OnRunning = false;
    }
    m_SliderUI->SetValue(next);
}
