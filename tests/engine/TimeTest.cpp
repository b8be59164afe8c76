/*
 * Checks the frame clock in Time and the wall clock in Clock by starting frames with chosen real
 * durations. Game time takes the duration clamped and scaled, unscaled time takes it clamped, and
 * real time takes it whole. Both clocks are global state. Many durations are multiples of 1/64,
 * which floating point holds exactly, so those results can be compared for plain equality.
 */
#include <gtest/gtest.h>

#include "RoutineFrames.h"
#include "engine/Time.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using routine_test::Frames;

TEST(Time, FrameAdvancesTheClocksAndClampsDt) {
    Frames f;
    Time::BeginFrame(0.25f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    Time::BeginFrame(1.0f);  // a stall: game clocks move by the maximum, real time by all of it
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 3);
    // The clock adds up float deltas in a double, so the expected third is the float value
    // widened; 1.0 / 3 would differ in the later digits.
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.25 + double(1.f / 3));
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.25f + 1.f / 3);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.25);
    // A negative duration counts as zero.
    Time::BeginFrame(-1.0f);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_EQ(Time::fixedDeltaTime(), 1.f / 64);
}

TEST(Time, TheScaleSetDuringAFrameAppliesFromTheNextFrame) {
    Frames f;
    Time::BeginFrame(1.f / 64);
    Time::SetTimeScale(2);
    EXPECT_EQ(Time::timeScale(), 2.f);
    EXPECT_EQ(Time::deltaTime(), 1.f / 64);  // this frame's delta was fixed at its begin
    Time::BeginFrame(1.f / 64);
    EXPECT_EQ(Time::deltaTime(), 2.f / 64);
    EXPECT_EQ(Time::unscaledDeltaTime(), 1.f / 64);
    // One frame at scale 1 and one at scale 2 give 1/64 + 2/64; the unscaled clock below sees two
    // equal frames.
    EXPECT_EQ(Time::time(), 3.f / 64);
    EXPECT_EQ(Time::unscaledTime(), 2.f / 64);
    Time::SetTimeScale(0);
    Time::BeginFrame(1.f / 64);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_EQ(Time::time(), 3.f / 64);
}

TEST(Time, NegativeScaleBecomesZeroWithAWarning) {
    engine::testing::LogCapture log;
    Frames f;
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Time scale"));
}

TEST(Time, FixedStepReportsTheFixedDelta) {
    Frames f;
    Time::BeginFrame(0.1f);
    // Inside a fixed step deltaTime reads as the fixed delta; leaving it brings back the frame's
    // own value.
    Time::SetInFixedStep(true);
    EXPECT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    Time::SetInFixedStep(false);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

TEST(Time, ResetStartsOver) {
    Frames f;
    // Moves the scale, the frame count and the real time away from their starting values, so that
    // Reset has something to undo in each.
    Time::SetTimeScale(3);
    Time::BeginFrame(0.1f);
    Time::AdvanceRealtime(5);
    Time::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeAsDouble(), 0.0);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST(Clock, DrivenClockFollowsFramesAndRealtimeButNotTheGameClock) {
    Frames f;
    const int64_t start = 1704067200000;
    Clock::SetDriven(start);
    // The offset is stored for local time and does not shift UtcNowMs.
    Clock::SetLocalOffsetMinutes(420);
    Time::SetTimeScale(0);
    // Sixty-four frames of 1/64 s make one second, 1000 ms, although a scale of 0 holds game time
    // still.
    for (int i = 0; i < 64; ++i) Time::BeginFrame(1.f / 64);
    EXPECT_EQ(Clock::UtcNowMs(), start + 1000);
    Time::BeginFrame(2.0f);  // the wall clock takes the whole stall
    EXPECT_EQ(Clock::UtcNowMs(), start + 3000);
    // Moves real time without a frame: 1 + 2 + 60 = 63 seconds since the start.
    Time::AdvanceRealtime(60);
    EXPECT_EQ(Clock::UtcNowMs(), start + 63000);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 63.0);
    EXPECT_EQ(Clock::LocalOffsetMinutes(), 420);
    Clock::Reset();
    EXPECT_GT(Clock::UtcNowMs(), start);  // the real clock again: after 2024
    Clock::Advance(3600);                 // ignored on the real clock
    // The product starts as int64_t because a hundred years in milliseconds does not fit in 32
    // bits.
    EXPECT_LT(Clock::UtcNowMs(), start + int64_t(100) * 365 * 24 * 3600 * 1000);
}
