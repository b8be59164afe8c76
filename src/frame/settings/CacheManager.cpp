/*
 * Stores values with the moment they were added and judges their age only when they are read. The
 * single instance registers a shutdown hook on first use that empties the map.
 */
#include "frame/settings/CacheManager.h"

#include <utility>

#include "engine/Shutdown.h"
#include "frame/timers/Timer.h"

CacheManager& CacheManager::Instance() {
    static CacheManager instance;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { instance.ClearCache(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void CacheManager::AddCacheItem(int key, std::any data, float cacheDuration) {
    ItemCache item;
    item.m_ItemKey = key;
    item.m_ItemData = std::move(data);
    item.m_CacheMoment = Timer::LocalNowTicks();
    item.m_DurationCacheInSec = cacheDuration;
    m_DictData[key] = std::move(item);
}

std::any CacheManager::GetCacheData(int key) const {
    auto it = m_DictData.find(key);
    if (it == m_DictData.end()) return {};
    const ItemCache& item = it->second;
    // The cast keeps fractions of a second: 15,000,000 ticks are 1.5 s, so an entry with a
    // lifetime of 1.5 is already stale then.
    double ageSeconds =
        static_cast<double>(Timer::calculatingTimePassTick(item.m_CacheMoment)) / Timer::TICKS_PER_SECOND;
    if (item.m_DurationCacheInSec > ageSeconds) return item.m_ItemData;
    return {};
}

void CacheManager::ClearCache() { m_DictData.clear(); }
