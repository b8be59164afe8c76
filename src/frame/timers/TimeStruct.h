#pragma once
// A remaining time (seconds as callers use it) stamped with the local clock when it was set.
// Values compare by the remaining time only.
#include <compare>
#include <cstdint>

class TimeStruct {
public:
    TimeStruct() = default;
    // time = value, timeNow = the local clock now.
    TimeStruct(int64_t value);  // NOLINT: converts like the number it holds

    int64_t Time() const { return time; }
    int64_t TimeNow() const { return timeNow; }

    // A new value with time changed by timePass and a fresh stamp.
    TimeStruct operator-(int64_t timePass) const { return TimeStruct(time - timePass); }
    TimeStruct operator+(int64_t timePass) const { return TimeStruct(time + timePass); }

    bool operator==(int64_t v) const { return time == v; }
    auto operator<=>(int64_t v) const { return time <=> v; }
    bool operator==(const TimeStruct& o) const { return time == o.time; }
    auto operator<=>(const TimeStruct& o) const { return time <=> o.time; }

    int64_t time = 0;
    int64_t timeNow = 0;  // local clock, 100 ns ticks (Timer::LocalNowTicks)
};
