#pragma once
// Wall-clock helpers. Local time stamps are 100 ns ticks since 0001-01-01 on the local clock,
// read from engine::Clock (driven in tests).
#include <cstdint>

class Timer {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    // The local clock now, in ticks.
    static int64_t LocalNowTicks();
    // Whole seconds (truncated) from the local tick stamp iDateTicks to now.
    static int64_t calculatingTimePass(int64_t iDateTicks);
    // Ticks from iDateTicks to now.
    static int64_t calculatingTimePassTick(int64_t iDateTicks);
};
