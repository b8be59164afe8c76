/*
 * Checks the shared random generator: repeatable draws from a seed, the bounds of integer and
 * float ranges, and scripted values that stand in for draws. The state is static, so the fixture
 * resets it around each test, and tests seed again whenever they compare two runs of draws. Such
 * comparisons also show whether a call has moved the generator.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Random.h"
#include "engine/Shutdown.h"

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    void TearDown() override { Random::Reset(); }
};

// The list depends on where the generator stands, so two lists compare equal only if both start
// from the same state.
std::vector<int> Ints(int n, int min = 0, int max = 1000) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(min, max));
    return out;
}

}  // namespace

// Pinned draws: the same seed must give these on every platform and compiler (checked against an
// independent xoshiro256** with splitmix64 seeding).
TEST_F(RandomTest, ASeedGivesTheSameDrawsEverywhere) {
    Random::Seed(12345);
    EXPECT_EQ(Ints(8, 0, 100), (std::vector<int>{74, 13, 96, 4, 55, 1, 15, 29}));
    // The float draws continue the same stream after the eight integers, so adding or removing a
    // draw above changes them.
    EXPECT_FLOAT_EQ(Random::Value(), 0.385965728f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.910613114f);

    Random::Seed(7);
    const auto first = Ints(50);
    Random::Seed(8);
    EXPECT_NE(Ints(50), first);
    Random::Seed(7);
    EXPECT_EQ(Ints(50), first);
}

TEST_F(RandomTest, IntRangeExcludesMaxAndAnEmptyRangeGivesMinWithoutDrawing) {
    struct Case {
        int min, max;
        std::set<int> all;  // every value a large number of draws must hit, and nothing else
    };
    const Case cases[] = {
        {5, 6, {5}},
        {-3, -1, {-3, -2}},
        {0, 4, {0, 1, 2, 3}},
        {-1, 2, {-1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        // With at most four possible values, 400 draws leave next to no chance of missing one, and
        // the reset in the fixture makes the draws the same on every run.
        for (int i = 0; i < 400; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.all);
    }

    const std::pair<int, int> empty[] = {{5, 5}, {7, 3}, {INT_MAX, INT_MIN}, {0, -1}};
    for (auto [min, max] : empty) {
        Random::Seed(99);
        EXPECT_EQ(Random::Range(min, max), min);
        // If the empty range had used up a draw, this would be the second number after the seed
        // and differ from the first one taken below.
        const int next = Random::Range(0, 1000);
        Random::Seed(99);
        EXPECT_EQ(next, Random::Range(0, 1000)) << "an empty range draws nothing";
    }

    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, which does not fit in an int, so it covers the
        // overflow case.
        const int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_NE(v, INT_MAX);
    }
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEndsInEitherOrder) {
    struct Case {
        float a, b;
    };
    const Case cases[] = {{0, 1}, {1, 0}, {-2.5f, 2.5f}, {0.1f, 0.3f}, {3, 3}, {1e30f, -1e30f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " .. " << c.b);
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // Each starts at the opposite end, so the first draw replaces it. For -2.5 .. 2.5 the
        // smallest must then come down to -2.45 or less; for 3 .. 3 both stay at 3.
        float smallest = hi, largest = lo;
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        EXPECT_LE(smallest, lo + (hi - lo) * 0.01f);
        EXPECT_GE(largest, hi - (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, AScriptForcesTheNextDrawsClampedToEachCallsRange) {
    Random::Seed(3);
    const auto unscripted = Ints(3);

    Random::Seed(3);
    // The nine values go to the nine calls after the empty range, in order. Integer ranges round
    // down and clamp to max - 1, so 99.9 gives 99 and 200 in 0 .. 10 gives 9. Float draws clamp to
    // both ends, so -1 gives 0 and 2 gives 1.
    Random::Script({50, 99.9, 7.9, -5, 200, 0.25, -1, 2, 5.5});
    EXPECT_EQ(Random::Range(5, 5), 5) << "consumes nothing";
    EXPECT_EQ(Random::Range(0, 100), 50);
    EXPECT_EQ(Random::Range(0, 100), 99) << "floor";
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_EQ(Random::Range(0, 10), 0) << "clamped to min";
    EXPECT_EQ(Random::Range(0, 10), 9) << "clamped to max - 1";
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(10.0f, 2.0f), 5.5f);
    EXPECT_EQ(Ints(3), unscripted) << "the generator did not move while scripted";

    Random::Script({1, 2});
    Random::Script({3});
    EXPECT_EQ(Random::Range(0, 10), 3) << "a new script replaces the old one";
    Random::Seed(3);
    EXPECT_EQ(Ints(3), unscripted);
}

TEST_F(RandomTest, ShutdownRestoresTheDefaultSeedAndDropsTheScript) {
    const auto atStart = Ints(5);
    Random::Seed(1234);
    // The script is left unread, so if it survived the shutdown the first draws below would be 1.
    Random::Script({1, 1, 1});
    engine::RunShutdownHooks();
    EXPECT_EQ(Ints(5), atStart);
}
