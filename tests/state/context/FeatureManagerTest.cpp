/*
 * Checks that a lock flag reads false until written and then follows its last write, and that the
 * integer list grows by appending, duplicates included.
 */
#include <gtest/gtest.h>

#include "state/context/FeatureManager.h"

namespace {

TEST(FeatureManager, LocksAreFalseUntilSetAndFollowTheLastWrite) {
    FeatureManager m;
    EXPECT_FALSE(m.FeatureIsLock(FeatureLock::SHOME_FORGE));
    m.AddFeatureLock(FeatureLock::SHOME_FORGE, true);
    EXPECT_TRUE(m.FeatureIsLock(FeatureLock::SHOME_FORGE));
    EXPECT_FALSE(m.FeatureIsLock(FeatureLock::SHOME_WORLD));
    m.AddFeatureLock(FeatureLock::SHOME_FORGE, false);
    EXPECT_FALSE(m.FeatureIsLock(FeatureLock::SHOME_FORGE));
    // Two writes to SHOME_FORGE share one entry, and merely asking about SHOME_WORLD added none.
    EXPECT_EQ(m.m_data.size(), 1u);
}

TEST(FeatureManager, SetAppends) {
    FeatureManager m;
    m.Set({1, 2});
    m.Set({2});
    EXPECT_EQ(m.lst, (std::vector<int>{1, 2, 2}));
}

}  // namespace
