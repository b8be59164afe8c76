/*
 * Pairs a given time with the local clock's ticks at construction.
 */
#include "frame/TimeStruct.h"

#include "frame/Timer.h"

TimeStruct::TimeStruct(int64_t value) : time(value), timeNow(Timer::LocalNowTicks()) {}
