#pragma once
// Base of the owner-polled timers: they have no clock of their own; the owner feeds them its frame time.

class ActionTimer {
public:
    virtual ~ActionTimer() = default;
    virtual void UpdateTimer(float deltaTime) = 0;
    bool IsDone() const { return mDone; }

    // True once the timer has finished or was stopped.
    bool mDone = false;
};
