/*
 * Feeds each delta into two counts: one restarts whenever the job runs, the other is the total
 * that ends a timer with a duration.
 */
#include "frame/timers/ActionRepeatTimer.h"

#include <utility>

#include "engine/Time.h"

ActionRepeatTimer::ActionRepeatTimer(float interval, MyAction job)
    : mInterval(interval), mActionJob(std::move(job)) {}

ActionRepeatTimer::ActionRepeatTimer(float interval, float duration, MyAction job, MyAction jobActionFinish)
    : mInterval(interval),
      mDuration(duration),
      mActionJob(std::move(job)),
      mActionJobActionFinish(std::move(jobActionFinish)) {}

void ActionRepeatTimer::UpdateTimer(float deltaTime) {
    if (mDone) return;
    // With m_IgnoreTimeScale set and time scale 0.5, a fed 0.01 counts as 0.02.
    float d = deltaTime;
    // At time scale 0 no game time is fed, and dividing would poison the counts with NaN.
    if (m_IgnoreTimeScale && engine::Time::timeScale() > 0) d = deltaTime / engine::Time::timeScale();
    mCountTime += d;
    mTotalTime += d;
    if (mCountTime > mInterval) {
        // One run per update at most: with interval 1, a single delta of 3.5 runs the job once.
        mCountTime = 0;
        // A copy: the job may replace itself.
        if (auto job = mActionJob) job();
    }
    // The default duration of -1 fails the first test. The total is read after the job, so a job
    // that calls ResetCounter also puts off the end.
    if (mDuration > 0 && mTotalTime > mDuration) {
        if (auto finish = mActionJobActionFinish) finish();
        mDone = true;
    }
}

void ActionRepeatTimer::CallTheDelegate() {
    if (auto job = mActionJob) job();
}

void ActionRepeatTimer::ResetCounter() {
    mCountTime = 0;
    mTotalTime = 0;
    mDone = false;
}

void ActionRepeatTimer::Stop() { mDone = true; }
