/*
 * Checks that a range of integers takes in both its ends and that reversed bounds exclude a value
 * between them.
 */
#include <gtest/gtest.h>

#include "frame/widgets/MyRangeInt.h"

namespace {

TEST(MyRangeIntTest, BothEndsAreInside) {
    const MyRangeInt range(3, 5);
    for (int v : {3, 4, 5}) EXPECT_TRUE(range.IsContain(v)) << v;
    for (int v : {2, 6, -4}) EXPECT_FALSE(range.IsContain(v)) << v;
    EXPECT_FALSE(MyRangeInt(5, 3).IsContain(4));
}

}  // namespace
