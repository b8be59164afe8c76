/*
 * Judges whether a cache entry has outlived its lifetime; with expTime 60, an elapsed time of
 * exactly 60 still counts as fresh.
 */
#include "state/context/DataCache.h"

#include "frame/timers/Timer.h"

bool DataCache::expiredTimeCache() const { return Timer::calculatingTimePass(lastTime) > expTime; }
