/*
 * Treats the cache as expired once the time passed since lastTime is strictly above expTime.
 */
#include "state/DataCache.h"

#include "frame/Timer.h"

bool DataCache::expiredTimeCache() const { return Timer::calculatingTimePass(lastTime) > expTime; }
