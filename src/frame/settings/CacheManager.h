#pragma once
// In-memory cache of values with lifetimes, keyed by int (keys in CacheDataKey). Main thread only.
#include <any>
#include <cstdint>
#include <unordered_map>

class CacheManager {
public:
    class ItemCache {
    public:
        int m_ItemKey = 0;
        std::any m_ItemData;
        int64_t m_CacheMoment = 0;  // local clock, 100 ns ticks (Timer::LocalNowTicks)
        float m_DurationCacheInSec = 100;
    };

    // The single cache, made on first use.
    static CacheManager& Instance();

    // Stores data with its lifetime and the current time, replacing any entry of the same key.
    void AddCacheItem(int key, std::any data, float cacheDuration);
    // The data while its lifetime is strictly greater than its age; empty when absent or stale.
    // A stale entry stays stored until replaced or cleared.
    std::any GetCacheData(int key) const;
    void ClearCache();

    std::unordered_map<int, ItemCache> m_DictData;
};
