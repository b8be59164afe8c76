/*
 * Checks a count of remaining seconds that also carries the clock time at which it was set.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "frame/timers/TimeStruct.h"
#include "frame/timers/Timer.h"

namespace {

class TimeStructTest : public engine::testing::EngineFixture {};

TEST_F(TimeStructTest, ValuesCompareByTheRemainingTimeOnly) {
    TimeStruct a(30);
    AdvanceRealtime(5);
    TimeStruct b(30);
    // The stamps are 5 s apart, yet equality looks at the remaining time alone.
    EXPECT_NE(a.TimeNow(), b.TimeNow());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == 30);
    EXPECT_TRUE(a > 29 && a >= 30 && a <= 30 && a < 31 && a != 31);
}

TEST_F(TimeStructTest, CountingDownRestampsWithTheLocalClock) {
    TimeStruct value(10);
    AdvanceRealtime(3.7);
    int64_t passed = Timer::calculatingTimePass(value.timeNow);
    EXPECT_EQ(passed, 3);  // whole seconds, truncated
    // Subtracting stamps the result anew; with the old stamp the same 3 seconds would be taken off
    // again next time.
    TimeStruct left = value - passed;
    EXPECT_EQ(left.Time(), 7);
    EXPECT_EQ(Timer::calculatingTimePass(left.timeNow), 0);
    EXPECT_EQ((left + 5).Time(), 12);
}

}  // namespace
