/*
 * Stamps each value built from a number with the local clock.
 */
#include "frame/timers/TimeStruct.h"

#include "frame/timers/Timer.h"

TimeStruct::TimeStruct(int64_t value) : time(value), timeNow(Timer::LocalNowTicks()) {}
