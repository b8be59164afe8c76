// The max-level row's cost type becomes a picture path only when it is a plain content key.
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "heroes/HeroMaxLevel.h"

namespace {

// Adds nothing to the engine fixture. The tests use it for its captured log, which records refused
// keys.
class HeroMaxLevelTest : public engine::testing::EngineFixture {};

TEST_F(HeroMaxLevelTest, TheCostTypeIsAKeyOrNothing) {
    struct Case {
        const char* type;
        bool promotion;
        const char* path;  // "" refused
    };
    // Traced rows: "sub/stone" is accepted because an inner slash is allowed, while "a/../../b" is
    // refused because of its ".." parts. Backslash, drive-style and leading-slash forms are
    // refused too.
    const Case cases[] = {
        {"", true, ""},
        {"icon_promotion_stone", true, "_Pack2/ItemConsumable/icon_promotion_stone"},
        {"stone_up_hero_2", false, "_Pack2/ItemConsumable/stone_up_hero_2"},
        {"sub/stone", false, "_Pack2/ItemConsumable/sub/stone"},
        {"..", false, ""},
        {"../secret", false, ""},
        {"a/../../b", false, ""},
        {"/etc/passwd", false, ""},
        {"a\\b", false, ""},
        {"C:stone", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The type is the fifth argument. Promotion is decided by the type alone.
        HeroMaxLevel row(3, 160, 6, 6, c.type, 30);
        EXPECT_EQ(row.IsPromotionStoneCost(), c.promotion);
        EXPECT_EQ(row.ConsumableCostPath(), c.path);
        // An empty type is refused and logged like a bad one, so the row's first case expects the
        // line with nothing between the quotes.
        if (!*c.path) {
            EXPECT_TRUE(log.Contains(std::string("---- Refused content name \"") + c.type + "\""));
        }
    }
}

}  // namespace
