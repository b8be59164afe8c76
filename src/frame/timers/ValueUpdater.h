#pragma once
// A float that moves from one value to another over a duration, fed by its owner each frame; every
// step is passed to the callback. The last value passed may lie past the target.
#include <functional>

class ValueUpdater {
public:
    using ValueChanged = std::function<void(float)>;

    explicit ValueUpdater(ValueChanged valueChangedCb = {});

    // A duration of 0 or less is ignored.
    void StartUpdater(float fromValue, float toValue, float duration);
    void StopUpdater() { m_Running = false; }
    // Adds speed x deltaTime, reports the value, and stops once it has passed the target (with from
    // equal to to it runs until StopUpdater).
    void Update(float deltaTime);

    float m_From = 1;
    float m_To = 0;
    ValueChanged m_ValueChangedCb;
    float m_Speed = 0;
    float m_CurrentValue = 0;
    bool m_Running = false;
};
