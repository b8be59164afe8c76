/*
 * Feeds a one-shot timer by hand and records on which update its job runs. The job runs once the
 * summed time is strictly greater than the delay, after which the timer stays done until Reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/timers/ActionOnceTimer.h"

namespace {

TEST(ActionOnceTimer, FiresOnceOnTheUpdatePastTheDelay) {
    std::vector<int> firedAt;
    int update = 0;
    ActionOnceTimer timer(1, [&] { firedAt.push_back(update); });
    EXPECT_FALSE(timer.IsDone());
    for (update = 1; update <= 6; ++update) timer.UpdateTimer(0.5f);
    // 1.0 after two updates is not past 1; 1.5 after three is.
    EXPECT_EQ(firedAt, std::vector<int>{3});
    EXPECT_TRUE(timer.IsDone());
}

TEST(ActionOnceTimer, JobMayRearmItsOwnTimer) {
    std::vector<int> firedAt;
    int update = 0;
    // The job needs the timer it is handed to, so it goes through a pointer that must be set
    // before the first update.
    ActionOnceTimer* self = nullptr;
    ActionOnceTimer timer(1, [&] {
        firedAt.push_back(update);
        if (firedAt.size() < 3) self->Reset();
    });
    self = &timer;
    for (update = 1; update <= 12; ++update) timer.UpdateTimer(0.5f);
    // The excess 0.5 is not carried over: each Reset counts from 0 and needs three more updates.
    // The third run does not rearm, so updates 10 to 12 do nothing.
    EXPECT_EQ(firedAt, (std::vector<int>{3, 6, 9}));
    EXPECT_TRUE(timer.IsDone());
}

TEST(ActionOnceTimer, StopBeforeTheDelayNeverFiresUntilReset) {
    int runs = 0;
    ActionOnceTimer timer(1, [&] { ++runs; });
    timer.UpdateTimer(0.9f);
    timer.Stop();
    timer.UpdateTimer(5);
    EXPECT_EQ(runs, 0);

    timer.Reset();
    timer.UpdateTimer(0.9f);  // the count restarted from 0
    EXPECT_EQ(runs, 0);
    timer.UpdateTimer(0.2f);
    EXPECT_EQ(runs, 1);
}

}  // namespace
