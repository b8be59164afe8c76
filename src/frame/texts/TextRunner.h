#pragma once
// A number that counts up or down to a new value in a text within about m_DurationPace seconds; the
// owner calls UpdateTextRunner each frame. The run keeps its fractional progress between frames, so
// it reaches the target however small the steps are, and ends exactly on it.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Text.h"

class TextRunner {
public:
    // Shows 0.
    explicit TextRunner(engine::Ref<engine::Text> text, float durationPace = 0.1f);

    // Shows value at once.
    void SetTextValue(int64_t value);
    void SetDurationPace(float duration) { m_DurationPace = duration; }
    // Counts from the shown number ("." separators ignored) to value. A text that is no number makes
    // the current value 0 and starts nothing; so does the value already shown.
    void RunTextValue(int64_t value);
    void UpdateTextRunner(float deltaTime);
    bool IsRunning() const { return m_OnRunning; }

    engine::Ref<engine::Text> m_TextUI;
    float m_DurationPace = 0.1f;
    bool m_OnRunning = false;
    float m_Speed = 0;  // units per second
    int64_t m_DestValue = 0;
    int64_t m_CurrentValue = 0;

private:
    void Show();
    double m_Carry = 0;  // progress not yet shown: the true position is m_CurrentValue + m_Carry
};
