/*
 * Stores values in the cache singleton under integer keys and moves the clock by hand to see when
 * they stop being served. A value that is too old reads as empty but stays in the map until it is
 * replaced or the cache is cleared, by ClearCache or by the shutdown hooks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Shutdown.h"
#include "engine/testing/EngineFixture.h"
#include "frame/settings/CacheDataKey.h"
#include "frame/settings/CacheManager.h"

namespace {

class CacheManagerTest : public engine::testing::EngineFixture {
protected:
    CacheManager& cache() { return CacheManager::Instance(); }
    // An empty std::any means a miss, whether the key was never stored or its entry is too old.
    bool Fresh(int key) { return cache().GetCacheData(key).has_value(); }
};

TEST_F(CacheManagerTest, DataIsServedWhileTheLifetimeIsStrictlyGreaterThanTheAge) {
    const int key = CacheDataKey::POPUP_CHECK_IN_LIST_EVENT;
    EXPECT_FALSE(Fresh(key));
    cache().AddCacheItem(key, std::string("[1,2]"), 600);
    AdvanceRealtime(599);
    ASSERT_TRUE(Fresh(key));
    EXPECT_EQ(std::any_cast<std::string>(cache().GetCacheData(key)), "[1,2]");
    AdvanceRealtime(1);
    EXPECT_FALSE(Fresh(key));
    AdvanceRealtime(100);
    EXPECT_FALSE(Fresh(key));
    EXPECT_EQ(cache().m_DictData.count(key), 1u);  // stale entries stay stored

    cache().AddCacheItem(key, std::string("[3]"), 600);  // storing again makes it fresh
    EXPECT_EQ(std::any_cast<std::string>(cache().GetCacheData(key)), "[3]");
}

TEST_F(CacheManagerTest, AddReplacesAndClearRemovesEverything) {
    cache().AddCacheItem(CacheDataKey::HOME2_LIST_SPECIAL_EVENT, 1, 10);
    cache().AddCacheItem(CacheDataKey::HOME2_LIST_SPECIAL_EVENT, 2, 100);
    AdvanceRealtime(50);
    // The first entry's lifetime of 10 would have run out at 50, so the second call must have
    // replaced the lifetime as well as the value.
    EXPECT_EQ(std::any_cast<int>(cache().GetCacheData(CacheDataKey::HOME2_LIST_SPECIAL_EVENT)), 2);
    cache().AddCacheItem(CacheDataKey::HOME2_LIST_POPUP_EVENT, 3, 100);
    cache().ClearCache();
    EXPECT_TRUE(cache().m_DictData.empty());
}

TEST_F(CacheManagerTest, ShutdownEmptiesTheCache) {
    cache().AddCacheItem(1, 1, 100);
    engine::RunShutdownHooks();
    EXPECT_TRUE(cache().m_DictData.empty());
}

}  // namespace
