#pragma once
// Per-frame clocks and the wall clock.
// Game time advances once per frame (Engine::RunFrame calls BeginFrame); tests drive it with chosen dts,
// the app with measured ones. Main thread only, except Clock.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled dt of this frame; fixedDeltaTime() while a fixed step runs.
    static float deltaTime();
    // The frame's dt before scaling (after the maximumDeltaTime clamp).
    static float unscaledDeltaTime();
    // Scaled seconds since start.
    static float time();
    static double timeAsDouble();
    // Unscaled seconds since start (sum of the clamped frame dts).
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Real seconds since start: the unclamped frame dts plus AdvanceRealtime.
    static double realtimeSinceStartup();
    // Frames begun so far; the first frame is 1.
    static int frameCount();
    // The scale last set; a change takes effect at the next frame begin.
    static float timeScale();
    // s >= 0; a negative (or NaN) scale becomes 0 with a warning.
    static void SetTimeScale(float s);
    static float fixedDeltaTime();    // 1/64 s (exact in binary)
    static float maximumDeltaTime();  // 1/3 s

    // Engine internals.
    // Starts a frame: clamps dt to [0, maximumDeltaTime], applies the scale set now, counts the frame,
    // advances real time and a driven Clock by the unclamped dt.
    static void BeginFrame(float unscaledDt);
    // deltaTime() returns fixedDeltaTime() while true.
    static void SetInFixedStep(bool inFixedStep);
    // Tests: real time (and a driven Clock) passes without a frame.
    static void AdvanceRealtime(double seconds);
    static void Reset();
};

// Wall clock in Unix milliseconds. Real by default; tests switch it to driven mode, where frames and
// Time::AdvanceRealtime move it on. Thread-safe.
class Clock {
public:
    static int64_t UtcNowMs();
    // Minutes east of UTC of the local zone (an override when set).
    static int LocalOffsetMinutes();
    // Switches to driven mode at this instant.
    static void SetDriven(int64_t utcNowMs);
    static void SetLocalOffsetMinutes(int minutes);
    // Driven mode only; ignored on the real clock.
    static void Advance(double seconds);
    // Back to the real clock and the real local offset.
    static void Reset();
};

}  // namespace engine
