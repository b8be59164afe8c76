/*
 * Adds up fed time until it passes the delay, then stays done and ignores updates until Reset.
 */
#include "frame/timers/ActionOnceTimer.h"

#include <utility>

ActionOnceTimer::ActionOnceTimer(float delay, MyAction job) : mDelay(delay), mActionJob(std::move(job)) {}

void ActionOnceTimer::UpdateTimer(float deltaTime) {
    if (mDone) return;
    mCountTime += deltaTime;
    if (mCountTime > mDelay) {
        mCountTime = 0;
        mDone = true;
        // Runs a copy, so the job may replace mActionJob meanwhile.
        if (auto job = mActionJob) job();
    }
}

void ActionOnceTimer::Reset() {
    mCountTime = 0;
    mDone = false;
}

void ActionOnceTimer::Stop() { mDone = true; }
