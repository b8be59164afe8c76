// The animated reward reveal: columns, reveal timing, highlights, the close guard, skipping and the
// second action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/testing/LogCapture.h"
#include "frame/RevealFixture.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "state/DbFixture.h"

namespace {

using engine::Ref;
using namespace revealtest;

const std::string kPopup = "Canvas/PopupShowBonusEffect(Clone)";
const std::string kContent = kPopup + "/ScrollView/Viewport/Content";
const std::string kClose = kPopup + "/GroupAction/ButtonClose";
const std::string kAction2 = kPopup + "/GroupAction/ButtonAction2";

class PopupShowBonusEffectTest : public RevealFixture {
protected:
    // Looks the cells up by path on each call, so a test has to keep a single popup open at a
    // time.
    std::vector<GameItem*> Cells() const { return CellsUnder(Find(kContent)); }
};

TEST_F(PopupShowBonusEffectTest, ColumnsScrollingAndRevealTimingFollowTheItemCount) {
    struct Case {
        int items;
        int columns;
        bool scrolls;
        bool oneByOne;
        float contentY;  // -0.5 x (viewport width 800 - content width 760) when scrolling
    };
    // The step lies between 10 and 11 items: up to 10 there are five columns, no scrolling and a
    // reveal one by one; from 11 on there are six columns, scrolling, and all cells together.
    const Case cases[] = {
        {10, 5, false, true, 0},
        {11, 6, true, false, -20},
        {12, 6, true, false, -20},
        {13, 6, true, false, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Ref<PopupShowBonusEffect> popup(PopupShowBonusEffect::ShowUp(Reward(c.items)));
        ASSERT_TRUE(popup);
        const float t0 = engine::Time::time();
        EXPECT_EQ(popup->m_GridLayout->constraintCount(), c.columns);
        EXPECT_EQ(popup->m_ScrollRect->enabled(), c.scrolls);
        EXPECT_FLOAT_EQ(popup->m_TransformContent->anchoredPosition().y, c.contentY);
        std::vector<GameItem*> cells = Cells();
        ASSERT_EQ(static_cast<int>(cells.size()), c.items);
        // Cells start at scale 0, invisible, and grow to full size when their turn comes.
        for (GameItem* cell : cells) EXPECT_EQ(cell->transform()->localScale().x, 0);
        EXPECT_FALSE(IsActive(kClose));

        // The order of the probes fixes the indexes used below: the cells come first, then showed
        // at index items, then the close control at items + 1.
        std::vector<std::function<bool()>> probes;
        for (GameItem* cell : cells) probes.push_back([t = cell->transform()] { return Started(t); });
        probes.push_back([popup] { return popup->showed; });
        probes.push_back([this] { return IsActive(kClose); });
        std::vector<float> at = FirstTimes(probes, 3);
        const float showedAt = at[c.items];
        const float closeAt = at[c.items + 1];

        // The first cell waits 0.25 s in both modes. With 10 items the last one starts at about
        // 0.25 + 9 x 0.15 = 1.6 s and the close control shows at about 1.85 s; with 11 or more
        // these are 0.25 s and 0.35 s. The 3 s watched cover both.
        ExpectStep(t0, at[0], 0.25f);
        for (int i = 1; i < c.items; ++i) {
            if (c.oneByOne)
                ExpectStep(at[i - 1], at[i], 0.15f);
            else
                EXPECT_EQ(at[i], at[0]) << "cell " << i;
        }
        // showed as the last cell starts; the close control a last interval plus 0.1 s later (small),
        // or 0.1 s after all cells (large).
        EXPECT_EQ(showedAt, at[c.items - 1]);
        if (c.oneByOne)
            ExpectStep(at[c.items - 1], closeAt, 0.25f, 2);
        else
            ExpectStep(at[0], closeAt, 0.1f);
        for (GameItem* cell : cells) EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1);
        EXPECT_FLOAT_EQ(Find(kClose)->transform()->localScale().x, 1);

        // The next case finds its cells and close control by the same paths, so this popup has to
        // be gone first.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupShowBonusEffectTest, RareItemsAreHighlightedOnlyUpToTwelveItems) {
    // The two sizes sit on either side of the highlight limit. The same rare items lead both
    // rewards, so only the count can make the difference.
    for (int n : {12, 13}) {
        SCOPED_TRACE(n);
        Ref<PopupShowBonusEffect> popup(PopupShowBonusEffect::ShowUp(
            Reward(n, {Hero(5), Consumable(90), Shard(ItemShard::TYPE_SHARD_ARTIFACT)})));
        ASSERT_TRUE(popup);
        std::vector<GameItem*> cells = Cells();
        ASSERT_EQ(static_cast<int>(cells.size()), n);
        const bool highlights = n <= 12;
        EXPECT_EQ(Highlighted(cells[0]), highlights);
        EXPECT_FALSE(Highlighted(cells[1]));
        EXPECT_EQ(Highlighted(cells[2]), highlights);
        // The items after the three given ones are ordinary and must stay without a highlight at
        // either size.
        for (int i = 3; i < n; ++i) EXPECT_FALSE(Highlighted(cells[i])) << i;
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// The rule is tested without opening a popup; it needs only hero records, since a hero shard
// counts by the stars of the hero it belongs to.
class HighlightRuleTest : public DbFixture {};

TEST_F(HighlightRuleTest, HeroStarsAndShardKindsDecide) {
    // The two heroes differ in the stars that matter, 4 and 5, so a shard's id alone decides
    // between the two outcomes.
    dbfixture::AddHero(7, 4, HeroFaction::DARK);
    dbfixture::AddHero(8, 5, HeroFaction::LIGHT);
    struct Case {
        const char* name;
        ModelObject item;
        bool highlighted;
    };
    // The gem shard carries id 8, the same as the 5-star hero, to show that the kind is checked
    // before the id is taken for a hero. Id 99 has no record, -1 names no particular hero, and an
    // empty item must be accepted too; all three give false.
    const Case cases[] = {
        {"4-star hero", Hero(4), false},
        {"5-star hero", Hero(5), true},
        {"artifact shard", Shard(ItemShard::TYPE_SHARD_ARTIFACT), true},
        {"shard of a 4-star hero", Shard(ItemShard::TYPE_SHARD_HERO, 7), false},
        {"shard of a 5-star hero", Shard(ItemShard::TYPE_SHARD_HERO, 8), true},
        {"shard of an unknown hero", Shard(ItemShard::TYPE_SHARD_HERO, 99), false},
        {"shard of a random hero", Shard(ItemShard::TYPE_SHARD_HERO, -1), false},
        {"gem shard", Shard(ItemShard::TYPE_SHARD_GEM, 8), false},
        {"consumable", Consumable(1), false},
        {"none", ModelObject(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each popup has a rule function of its own. Running one table through both keeps them
        // from drifting apart when only one is changed.
        EXPECT_EQ(PopupShowBonusEffect::CheckShouldHighlightItem(c.item), c.highlighted);
        EXPECT_EQ(PopupShowBonusEffect2::CheckShouldHighlightItem(c.item), c.highlighted);
    }
}

TEST_F(PopupShowBonusEffectTest, AbsentOrEmptyRewardOpensNothing) {
    EXPECT_EQ(PopupShowBonusEffect::ShowUp(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, PopupShowBonusEffect::kNoBonusLog));
    log.Clear();
    EXPECT_EQ(PopupShowBonusEffect::ShowUp(std::make_shared<BonusModel>()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, PopupShowBonusEffect::kNoBonusLog));
    log.Clear();

    // With a second argument, an empty reward is refused silently: no log line, no popup, and the
    // function passed in is not called.
    int tweened = 0;
    auto count = [&](engine::SceneObject*) { ++tweened; };
    EXPECT_EQ(PopupShowBonusEffect::ShowUp(std::make_shared<BonusModel>(), count), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Info, PopupShowBonusEffect::kNoBonusLog));
    EXPECT_EQ(tweened, 0);
    EXPECT_EQ(Find(kPopup), nullptr);

    engine::SceneObject* handed = nullptr;
    PopupShowBonusEffect* popup =
        PopupShowBonusEffect::ShowUp(Reward(2), [&](engine::SceneObject* go) { handed = go; });
    ASSERT_NE(popup, nullptr);
    // For a real reward the function has been called by the time ShowUp returns, and it gets the
    // popup's own scene object.
    EXPECT_EQ(handed, popup->sceneObject());
    EXPECT_EQ(Cells().size(), 2u);
}

TEST_F(PopupShowBonusEffectTest, CloseIsRefusedUntilTheRevealIsSkippedOrDone) {
    Ref<PopupShowBonusEffect> popup(PopupShowBonusEffect::ShowUp(Reward(4)));
    int closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    // At 0.3 s the first cell, started at 0.25 s, is under way, and the second is not due until
    // about 0.4 s.
    RunFor(0.3f);  // the first cell is popping
    // Both routes are tried, the direct call and the tap. The tap does reach its control, so Click
    // reports true; it is the close handler that refuses while showed is false.
    popup->ButtonCloseClick();
    EXPECT_TRUE(Click(kPopup));  // the tap-anywhere control
    RunFrames(1);
    EXPECT_TRUE(popup);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(popup->showed);

    // Skipping takes effect within the click: showed is set and the close control visible before
    // another frame runs.
    EXPECT_TRUE(Click(kPopup + "/ButtonSkip"));
    EXPECT_TRUE(popup->showed);
    EXPECT_TRUE(IsActive(kClose));
    // If skipping left the reveal running, the remaining cells would start their growth again
    // within this second.
    RunFor(1);  // the stopped reveal starts nothing more
    for (GameItem* cell : Cells()) {
        EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1);
        // The cells must be at full size with no tween left on them; a tween still running could
        // change the scale again.
        EXPECT_EQ(engine::Tweens::CountFor(cell->transform()), 0);
    }
    EXPECT_FLOAT_EQ(Find(kClose)->transform()->localScale().x, 1);

    EXPECT_TRUE(Click(kClose));
    EXPECT_EQ(closed, 1);
    RunFrames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupShowBonusEffectTest, TapAnywhereClosesOnceTheRevealHasEnded) {
    Ref<PopupShowBonusEffect> popup(PopupShowBonusEffect::ShowUp(Reward(2)));
    int closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    // With two items the last cell starts at about 0.4 s and the close control shows at about 0.65
    // s, so one second is past the whole reveal.
    RunFor(1);
    ASSERT_TRUE(popup->showed);
    EXPECT_TRUE(Click(kPopup));
    EXPECT_EQ(closed, 1);
    RunFrames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupShowBonusEffectTest, SecondActionShowsItsCostAndClosesEvenMidReveal) {
    Ref<PopupShowBonusEffect> popup(PopupShowBonusEffect::ShowUp(Reward(3)));
    // The second action stays hidden until ShowActionButton2 is called, which also fills in its
    // cost and caption.
    EXPECT_FALSE(IsActive(kAction2));
    int acted = 0, closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    popup->ShowActionButton2(5, 250, "Again", [&] { ++acted; });
    EXPECT_TRUE(IsActive(kAction2));
    EXPECT_EQ(TextOf(kAction2 + "/TextCost"), "250");
    EXPECT_EQ(TextOf(kAction2 + "/TextAction"), "Again");
    RunFrames(2);
    // Makes sure the reveal is still going on, since after its end the next click would prove
    // nothing about the guard.
    EXPECT_FALSE(popup->showed);
    EXPECT_TRUE(Click(kAction2));
    EXPECT_EQ(acted, 1);
    // This button closes the popup by a route of its own: it runs the action's callback, is not
    // held back by the close guard, and leaves the close callback alone.
    EXPECT_EQ(closed, 0);
    RunFrames(1);
    EXPECT_FALSE(popup);
}

}  // namespace
