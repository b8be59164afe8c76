// The built-in awakening sets: 6 and 7 stars with their promotion-stone costs, nothing for other stars.
#include <gtest/gtest.h>

#include "heroes/info/HeroAwakenData.h"

namespace {

// Runs a table of stars through GetSetAwakenCondition on the shared HeroAwakenData instance,
// expecting null for 5 and 8 and a set with an empty condition list for 6 and 7, then compares
// addresses to show that the lookup hands out the instance's own members.
TEST(HeroAwakenDataTest, SetsExistOnlyForStarsSixAndSeven) {
    struct Case {
        int star;
        bool exists;
        int cost;
    };
    const Case cases[] = {{5, false, 0}, {6, true, 1000}, {7, true, 2000}, {8, false, 0}};
    const HeroAwakenData& data = HeroAwakenData::GetInstance();
    for (const auto& c : cases) {
        const AwakenConditionSet* set = data.GetSetAwakenCondition(c.star);
        ASSERT_EQ(set != nullptr, c.exists) << c.star;
        if (!set) continue;
        EXPECT_EQ(set->m_PromotionStoneCost, c.cost) << c.star;
        EXPECT_TRUE(set->m_LstCondition.empty()) << c.star;
    }
    EXPECT_EQ(data.GetSetAwakenCondition(6), &data.m_SetCondition6Star);
    EXPECT_EQ(data.GetSetAwakenCondition(7), &data.m_SetCondition7Star);
}

}  // namespace
