/*
 * Feeds a repeating timer by hand and checks when its job and its finish callback run. One count
 * is compared with the interval and restarts after a job, another is compared with the total
 * duration and ends the timer. The remaining tests cover the time-scale option, stopping and
 * resetting, and jobs that alter their own timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace {

struct RepeatCase {
    const char* name;
    float interval;
    float duration;
    // Seconds passed to UpdateTimer on every one of the updates.
    float fed;
    int updates;
    std::vector<std::string> expected;  // "job@n" / "finish@n", n = 1-based update
};

class ActionRepeatTimerTest : public ::testing::TestWithParam<RepeatCase> {
protected:
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    void TearDown() override { engine::Time::Reset(); }
};

TEST_P(ActionRepeatTimerTest, RunsJobAndFinishOnStrictlyExceededCounts) {
    const RepeatCase& c = GetParam();
    std::vector<std::string> events;
    // The callbacks capture this by reference, so an event carries the number of the update that
    // is running when it fires.
    int update = 0;
    ActionRepeatTimer timer(
        c.interval, c.duration, [&] { events.push_back("job@" + std::to_string(update)); },
        [&] { events.push_back("finish@" + std::to_string(update)); });
    for (update = 1; update <= c.updates; ++update) timer.UpdateTimer(c.fed);
    EXPECT_EQ(events, c.expected);
}

// With interval 10 and steps of 1 the job first runs at 11, as 10 is not past the interval. A
// duration of 0 or -1 must mean no limit: read as a limit, it would finish the timer on the first
// update.
INSTANTIATE_TEST_SUITE_P(
    Feeds, ActionRepeatTimerTest,
    ::testing::Values(
        // 1.2 > 1 on the second update; the 0.2 excess is dropped, so again on the fourth.
        RepeatCase{"Interval1Fed06", 1, -1, 0.6f, 6, {"job@2", "job@4", "job@6"}},
        // 1.0 is not greater than 1: every second update.
        RepeatCase{"Interval1Fed1", 1, -1, 1.0f, 6, {"job@2", "job@4", "job@6"}},
        // 4 > 3 on the fourth update: the due job first, then the finish; nothing after.
        RepeatCase{"Duration3Fed1", 1, 3, 1.0f, 8, {"job@2", "job@4", "finish@4"}},
        RepeatCase{"DurationZeroIsEndless", 10, 0, 1.0f, 40, {"job@11", "job@22", "job@33"}},
        RepeatCase{"DurationMinusOneIsEndless", 10, -1, 1.0f, 40, {"job@11", "job@22", "job@33"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionRepeatTimer, IgnoreTimeScaleCountsRealTimeFromGameTime) {
    engine::Time::SetTimeScale(1.5f);
    int runs = 0;
    ActionRepeatTimer ignoring(1, [&] { ++runs; });
    ignoring.m_IgnoreTimeScale = true;
    // The fed 1.5 s of game time is divided by the scale 1.5 and counts as 1.0 s, which is not
    // past the interval; the plain timer counts the full 1.5 and runs.
    ignoring.UpdateTimer(1.5f);
    EXPECT_FLOAT_EQ(ignoring.mCountTime, 1.0f);
    EXPECT_EQ(runs, 0);

    ActionRepeatTimer plain(1, [&] { ++runs; });
    plain.UpdateTimer(1.5f);
    EXPECT_EQ(runs, 1);
    engine::Time::Reset();
}

TEST(ActionRepeatTimer, IgnoreTimeScaleAtScaleZeroKeepsCountsFinite) {
    engine::Time::SetTimeScale(0);
    int runs = 0;
    ActionRepeatTimer timer(1, [&] { ++runs; });
    timer.m_IgnoreTimeScale = true;
    // Dividing 0 by a scale of 0 would give NaN, and a NaN count never compares greater than the
    // interval, so the later 1.5 s would not run the job.
    timer.UpdateTimer(0);
    engine::Time::SetTimeScale(1);
    timer.UpdateTimer(1.5f);
    EXPECT_EQ(runs, 1);
    engine::Time::Reset();
}

TEST(ActionRepeatTimer, StopResetAndCallTheDelegate) {
    int runs = 0;
    int finishes = 0;
    ActionRepeatTimer timer(
        1, 2, [&] { ++runs; }, [&] { ++finishes; });

    timer.UpdateTimer(0.5f);
    timer.CallTheDelegate();
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(timer.mCountTime, 0.5f);  // counters untouched

    timer.Stop();
    EXPECT_TRUE(timer.IsDone());
    timer.UpdateTimer(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(finishes, 0);

    // ResetCounter also revives a stopped timer. The two steps of 1.1 then make 2.2, past the
    // duration of 2.
    timer.ResetCounter();
    EXPECT_FALSE(timer.IsDone());
    timer.UpdateTimer(1.1f);
    EXPECT_EQ(runs, 2);
    timer.UpdateTimer(1.1f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(timer.IsDone());
}

TEST(ActionRepeatTimer, JobMayStopOrReplaceItsOwnTimer) {
    int runs = 0;
    ActionRepeatTimer timer(1, nullptr);
    timer.mActionJob = [&] {
        ++runs;
        // The lambda still uses its captured timer after this assignment, so UpdateTimer has to
        // keep the callable alive until it returns.
        timer.mActionJob = nullptr;  // destroys the running job's own holder
        timer.Stop();
    };
    timer.UpdateTimer(2);
    timer.UpdateTimer(2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(timer.IsDone());
}

TEST(ActionRepeatTimer, NoJobsAreFine) {
    ActionRepeatTimer timer(1, 1, nullptr, nullptr);
    // 3 is past both interval and duration, so both empty callbacks come due in the same update.
    timer.UpdateTimer(3);
    timer.CallTheDelegate();
    EXPECT_TRUE(timer.IsDone());
}

}  // namespace
