/*
 * Shows a rage fraction on a slider: SetValue either sets it directly or starts a run, which
 * Update advances each frame.
 */
#include "battle/units/PetRageBar.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Time.h"
#include "frame/widgets/SliderRunner.h"

// Defined here because destroying the unique_ptr needs the full SliderRunner type, which the
// header only declares.
PetRageBar::PetRageBar() = default;
PetRageBar::~PetRageBar() = default;

// The runner is built from m_Slider, so that must be set before Awake.
void PetRageBar::Awake() { m_SliderRunner = std::make_unique<SliderRunner>(m_Slider, RUN_TIME); }

void PetRageBar::Update() {
    if (m_SliderRunner) m_SliderRunner->UpdateSliderRunner(engine::Time::deltaTime());
}

void PetRageBar::Show() {
    if (m_Slider) m_Slider->sceneObject()->SetActive(true);
}

void PetRageBar::Hide() {
    if (m_Slider) m_Slider->sceneObject()->SetActive(false);
}

void PetRageBar::SetValue(float value) {
    if (!m_Slider || !m_SliderRunner) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value < m_Slider->value()) {
        // A rise still on its way would otherwise carry the bar back up past the new value.
        m_SliderRunner->m_OnRunning = false;
        m_SliderRunner->SetSliderValue(value);
    } else {
        m_SliderRunner->RunSliderValue(value);
    }
}
