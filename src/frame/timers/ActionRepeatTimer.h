#pragma once
// Runs a job each time more than an interval has been fed to it; optionally ends after a duration.
#include "frame/base/MyActionDelegate.h"
#include "frame/timers/ActionTimer.h"

class ActionRepeatTimer : public ActionTimer {
public:
    using MyAction = MyActionDelegate::MyAction;

    // An endless timer.
    ActionRepeatTimer(float interval, MyAction job);
    // duration <= 0 is endless; jobActionFinish runs once when the duration is over.
    ActionRepeatTimer(float interval, float duration, MyAction job, MyAction jobActionFinish);

    // Counts deltaTime (turned back into real time when m_IgnoreTimeScale is set). The job runs on the
    // update that takes the count strictly past the interval, and the count restarts from 0 (the excess
    // is dropped); the finish job runs, after the job, on the update that takes the total past the duration.
    void UpdateTimer(float deltaTime) override;
    // Runs the job now without touching the counters.
    void CallTheDelegate();
    // Re-arms: both counts to 0, not done.
    void ResetCounter();
    void Stop();

    float mInterval = 0.5f;
    float mCountTime = 0;
    float mDuration = -1;
    MyAction mActionJob;
    MyAction mActionJobActionFinish;
    float mTotalTime = 0;
    // The owner feeds game time but wants real time counted.
    bool m_IgnoreTimeScale = false;
};
