// The up-to-max walk over the level rows: the level-100 gate, tier costs only after the first step and
// up to level 100, the tier rising on rows with a stone cost up to 6, stopping at what the player can
// pay; what 471 carries, nothing sent when not even one level is affordable, and the 471 reply closing.
#include <gtest/gtest.h>

#include "heroes/info/HeroUpgradeFixture.h"
#include "heroes/info/PopupHeroUpMax.h"

namespace {

using heroupgrade::Hero;

const std::string kPopup = "Canvas/PopupHeroUpMax(Clone)";

class PopupHeroUpMaxTest : public heroupgrade::Fixture {};

TEST_F(PopupHeroUpMaxTest, TheWalkFindsTheAffordableTargetAndItsCosts) {
    // Rows: L costs 10 gold and L spirit; every tenth row adds 100 tier gold and 5 stones. Star 4 caps at
    // 80, star 5 at 140.
    constexpr int64_t kAmple = 1'000'000;
    struct Case {
        const char* name;
        int level, star, tier;
        int64_t gold, spirit, stones;
        int levelTo, tierTo, goldCost, spiritCost, stoneCost;
    };
    const Case cases[] = {
        // 96..100: 50 gold + row 100's tier gold; one tier-up at 100.
        {"95 stops at 100 below a 140 cap", 95, 5, 2, kAmple, kAmple, kAmple, 100, 3, 150, 490, 5},
        // 101..140: no tier gold and no stones above 100, yet 110, 120, 130 and 140 raise the tier.
        {"from 100 no tier costs but the tier rises", 100, 5, 1, kAmple, kAmple, kAmple, 140, 5, 400, 4820,
         0},
        {"the tier stops at 6", 100, 5, 4, kAmple, kAmple, kAmple, 140, 6, 400, 4820, 0},
        // Row 90 carries a tier-up, but as the first step it is the level alone.
        {"the first step is the level alone", 89, 5, 2, 10, 90, 0, 90, 2, 10, 90, 0},
        {"stones short stop before row 90", 85, 5, 2, kAmple, kAmple, 4, 89, 2, 40, 350, 0},
        {"spirit short stops the walk", 10, 5, 0, kAmple, 11 + 12 + 13, kAmple, 13, 0, 30, 36, 0},
        {"a cap below 100 is the limit", 70, 4, 1, kAmple, kAmple, kAmple, 80, 2, 200, 755, 5},
        {"nothing affordable", 50, 5, 2, 9, kAmple, kAmple, 50, 2, 0, 0, 0},
        {"at the cap", 140, 5, 6, kAmple, kAmple, kAmple, 140, 6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t sentBefore = SentPayloads(471).size();
        SetPurse(c.gold, c.spirit, c.stones);
        auto* popup = PopupHeroUpMax::ShowUp(Hero(c.level, 200, c.tier, c.star));
        RunFrames(2);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->heroTierTo, c.tierTo);
        EXPECT_EQ(TextOf(kPopup + "/Content/TextLevel"), std::to_string(c.level));
        EXPECT_EQ(TextOf(kPopup + "/Content/TextLevelMax"), std::to_string(c.levelTo));
        EXPECT_EQ(TextOf(kPopup + "/Content/TextGoldCost"), std::to_string(c.goldCost));
        EXPECT_EQ(TextOf(kPopup + "/Content/TextSpiritCost"), std::to_string(c.spiritCost));
        EXPECT_EQ(TextOf(kPopup + "/Content/TextPromotionCost"), std::to_string(c.stoneCost));

        ASSERT_TRUE(Click(kPopup + "/Content/ButtonUpgrade"));
        RunFrames(2);
        auto sent = SentPayloads(471);
        if (c.levelTo > c.level) {
            ASSERT_EQ(sent.size(), sentBefore + 1);
            EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{9000000123, c.levelTo, c.tierTo, c.goldCost,
                                                                 c.spiritCost, c.stoneCost}));
        } else {
            EXPECT_EQ(sent.size(), sentBefore);
        }
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupHeroUpMaxTest, AMissingRowEndsTheWalkAndTheReplyCloses) {
    std::erase_if(DbManager::GetInstance().m_ListUpgradeHeroData,
                  [](const auto& r) { return r->m_Level == 43; });
    SetPurse(1'000'000, 1'000'000, 1'000'000);
    auto* popup = PopupHeroUpMax::ShowUp(Hero(40, 100, 1));
    RunFrames(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->heroLevelTo, 42);
    EXPECT_TRUE(log.Contains("------ Hero level,star,max,maxCheck: 40/5/140/100"));

    Deliver(471, heroupgrade::Numbers({}));
    RunFor(1);
    EXPECT_FALSE(Shows(kPopup));
}

}  // namespace
