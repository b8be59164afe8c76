#pragma once
// Moves a slider toward a value; every run takes m_DurationPace seconds whatever its distance. The owner
// calls UpdateSliderRunner each frame.
#include "engine/Ref.h"
#include "engine/Slider.h"

class SliderRunner {
public:
    explicit SliderRunner(engine::Ref<engine::Slider> slider, float durationPace = 0.1f);

    // At once, limited to [0, 1]; a run in progress goes on toward its target.
    void SetSliderValue(float value);
    void SetDurationPace(float duration) { m_DurationPace = duration; }
    void RunSliderValue(float value);
    void UpdateSliderRunner(float deltaTime);

    engine::Ref<engine::Slider> m_SliderUI;
    float m_DurationPace = 0.1f;
    bool m_OnRunning = false;
    float m_Speed = 0;
    float m_DestValue = 0;
};
