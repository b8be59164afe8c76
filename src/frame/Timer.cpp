/*
 * Derives local ticks from the UTC millisecond clock and measures the time since a stamp, which
 * must be in local ticks too.
 */
#include "frame/Timer.h"

#include "engine/Time.h"

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kTicksPerMs = 10'000;
}  // namespace

int64_t Timer::LocalNowTicks() {
    int64_t localMs = engine::Clock::UtcNowMs() + int64_t{engine::Clock::LocalOffsetMinutes()} * 60'000;
    return kUnixEpochTicks + localMs * kTicksPerMs;
}

int64_t Timer::calculatingTimePass(int64_t iDateTicks) {
    // Division truncates toward zero: 25'000'000 ticks give 2 seconds. A stamp in the future gives
    // zero or a negative count.
    return calculatingTimePassTick(iDateTicks) / TICKS_PER_SECOND;
}

int64_t Timer::calculatingTimePassTick(int64_t iDateTicks) { return LocalNowTicks() - iDateTicks; }
