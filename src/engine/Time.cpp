/*
 * Keeps per-frame game time in one unlocked state and a wall clock, either the system's or a
 * driven one, behind a mutex. BeginFrame moves the game clocks on, and both it and AdvanceRealtime
 * pass their seconds to Clock::Advance, so a driven wall clock keeps step with real time.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Debug.h"

namespace engine {

namespace {

constexpr float kFixedDeltaTime = 1.0f / 64.0f;
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Summed in double: from 262144 seconds on, a float moves in steps of 1/32 s or more, coarser
    // than a 1/60 s frame.
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    int frameCount = 0;
    float timeScale = 1;
    bool inFixedStep = false;
};

TimeState& T() {
    static TimeState state;
    return state;
}

struct ClockState {
    std::mutex mutex;
    bool driven = false;
    double drivenMs = 0;
    std::optional<int> offsetMinutes;
};

ClockState& C() {
    static ClockState state;
    return state;
}

int RealLocalOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC: 19800 gives 330.
    return int(local.tm_gmtoff / 60);
}

}  // namespace

float Time::deltaTime() { return T().inFixedStep ? kFixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() { return float(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return float(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
double Time::realtimeSinceStartup() { return T().realtime; }
int Time::frameCount() { return T().frameCount; }
float Time::timeScale() { return T().timeScale; }
float Time::fixedDeltaTime() { return kFixedDeltaTime; }
float Time::maximumDeltaTime() { return kMaximumDeltaTime; }

void Time::SetTimeScale(float s) {
    // Written as a negation because comparisons with NaN are false, which sends NaN here too.
    if (!(s >= 0)) {
        Debug::LogWarning("Time scale " + std::to_string(s) + " is negative; using 0");
        s = 0;
    }
    T().timeScale = s;
}

void Time::BeginFrame(float unscaledDt) {
    auto& t = T();
    float real = unscaledDt >= 0 ? unscaledDt : 0;  // also drops NaN
    // The clamp comes before scaling: a 0.5 s frame at scale 2 gives an unscaled delta of 1/3 and
    // a scaled one of 2/3, while realtime gains the full 0.5.
    float dt = std::min(real, kMaximumDeltaTime);
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtime += real;
    ++t.frameCount;
    Clock::Advance(real);
}

void Time::SetInFixedStep(bool inFixedStep) { T().inFixedStep = inFixedStep; }

void Time::AdvanceRealtime(double seconds) {
    if (!(seconds > 0)) return;
    T().realtime += seconds;
    Clock::Advance(seconds);
}

// Also puts the scale back to 1 and leaves Clock as it is.
void Time::Reset() { T() = TimeState{}; }

int64_t Clock::UtcNowMs() {
    {
        std::lock_guard lock(C().mutex);
        // Fractions stay in drivenMs and are cut only on reading: two steps of 15.625 ms read as
        // 31, not 30.
        if (C().driven) return int64_t(std::floor(C().drivenMs));
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::LocalOffsetMinutes() {
    {
        std::lock_guard lock(C().mutex);
        if (C().offsetMinutes) return *C().offsetMinutes;
    }
    return RealLocalOffsetMinutes();
}

void Clock::SetDriven(int64_t utcNowMs) {
    std::lock_guard lock(C().mutex);
    C().driven = true;
    C().drivenMs = double(utcNowMs);
}

void Clock::SetLocalOffsetMinutes(int minutes) {
    std::lock_guard lock(C().mutex);
    C().offsetMinutes = minutes;
}

void Clock::Advance(double seconds) {
    std::lock_guard lock(C().mutex);
    if (C().driven && seconds > 0) C().drivenMs += seconds * 1000.0;
}

void Clock::Reset() {
    std::lock_guard lock(C().mutex);
    C().driven = false;
    C().drivenMs = 0;
    C().offsetMinutes.reset();
}

}  // namespace engine
