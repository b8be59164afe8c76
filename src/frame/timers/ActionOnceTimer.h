#pragma once
// Runs a job once, on the update that takes the fed time strictly past the delay.
#include "frame/base/MyActionDelegate.h"
#include "frame/timers/ActionTimer.h"

class ActionOnceTimer : public ActionTimer {
public:
    using MyAction = MyActionDelegate::MyAction;

    // Made armed.
    ActionOnceTimer(float delay, MyAction job);

    // The timer is done before the job runs, so the job may Reset it to run again after another delay.
    void UpdateTimer(float deltaTime) override;
    // Arms again: count 0, not done.
    void Reset();
    void Stop();

    float mDelay = 0.5f;
    float mCountTime = 0;
    MyAction mActionJob;
};
