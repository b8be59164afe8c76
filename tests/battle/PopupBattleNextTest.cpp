// The between-battle screens on a driven clock with a time scale: the self-closing pause, the fight
// banner and the fuller between-battle result.
#include <gtest/gtest.h>

#include <string>

#include "BattleScreensFixture.h"
#include "battle/ui/PopupBattleDetail.h"
#include "battle/ui/PopupBattleNext.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/texts/TranslateController.h"

namespace {

using namespace battlescreens;
using engine::Ref;

// These tests run at a replay speed and measure in game time, so a delay of 1 s must still read as
// 1 s although fewer frames pass.
class PopupBattleNextTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        engine::Time::SetTimeScale(2.3f);  // a replay speed: every wait is game time
        RunFrames(1);
    }
    // Game seconds from now until pred holds (-1: not within `seconds`).
    float GameTimeUntil(const std::function<bool()>& pred, float seconds = 4) {
        const float t0 = engine::Time::time();
        while (engine::Time::time() - t0 < seconds) {
            RunFrames(1);
            if (pred()) return engine::Time::time() - t0;
        }
        return -1;
    }
    // One frame advances game time by 2.3 * kFrame, so this is a margin of two frames.
    static constexpr float kSlack = 2 * 2.3f * kFrame;
};

TEST_F(PopupBattleNextTest, ThePauseRunsItsCallbackOnceAfterOneSecondThenGoes) {
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        Ref<PopupBattleNextVoid> pause(PopupBattleNextVoid::ShowUp(true, nullptr));
        ASSERT_TRUE(pause);
        int calls = 0;
        if (withCallback) pause->m_PopupClosedCallback = [&] { ++calls; };
        // Without a callback, calls stays 0, so the pause's disappearance is the only sign that
        // ends the wait.
        const float at = GameTimeUntil([&] { return calls > 0 || !pause; });
        EXPECT_NEAR(at, 1.f, kSlack);
        // The extra two seconds would expose a second run of the callback, and give the pause time
        // to go.
        RunFor(2);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_FALSE(pause);
    }
}

TEST_F(PopupBattleNextTest, TheBannerGrowsHoldsSlidesAndGoesAfterTwoSeconds) {
    Ref<PopupFightNumber> banner(PopupFightNumber::ShowUp("Fight 3"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->m_TextNumber->text(), "Fight 3");
    engine::Transform* bar = banner->m_GoBar->transform();
    EXPECT_TRUE(banner->m_GoBar->activeSelf());
    // The bar starts flat, with only its vertical scale at 0, and grows to full height in 0.3 s.
    EXPECT_EQ(bar->localScale().y, 0);
    const float grownAt = GameTimeUntil([&] { return bar->localScale().y >= 1; });
    EXPECT_NEAR(grownAt, 0.3f, kSlack);
    const engine::Vec2 start = banner->m_BarTranslateController->m_GoPoint1->transform()->anchoredPosition();
    const engine::Vec2 end = banner->m_BarTranslateController->m_GoPoint2->transform()->anchoredPosition();
    // Growing must not move the bar: it still sits at the first point until the slide begins.
    EXPECT_NEAR(bar->localPosition().y, start.y, 1e-3);
    // The slide starts at 1 s and takes 0.5 s; the banner goes at 2 s.
    const float slidAt = GameTimeUntil([&] { return std::abs(bar->localPosition().y - end.y) < 1e-3; });
    // slidAt counts from the end of the growth, so 0.3 + 1.2 gives 1.5 s since opening. Two waits
    // were sampled, hence twice the slack.
    EXPECT_NEAR(grownAt + slidAt, 1.5f, 2 * kSlack);
    const float goneAt = GameTimeUntil([&] { return !banner; });
    // The third wait adds about 0.5 s, for 2 s in total with three margins.
    EXPECT_NEAR(grownAt + slidAt + goneAt, 2.f, 3 * kSlack);
}

TEST_F(PopupBattleNextTest, TheFullerResultShowsTheOutcomeAndItsNextButtonAfterASecond) {
    for (bool win : {false, true}) {
        SCOPED_TRACE(win);
        audio.Clear();
        auto points = std::make_shared<BattlePointDetail>();
        points->m_LstBattlePointAttacker = {HeroPoint("A", 1, 2, 3)};
        Ref<PopupBattleNext> popup(PopupBattleNext::ShowUp(win, "Next battle", points));
        ASSERT_TRUE(popup);
        RunFrames(1);
        EXPECT_EQ(Played(win ? "battle_win" : "battle_lose"), 1u);
        EXPECT_EQ(audio.Count(engine::AudioEventKind::OneShot), 1u);
        EXPECT_EQ(Playing(popup->m_GoPointBadge.get()), win ? "loop_win_only" : "loop_lose_only");
        EXPECT_EQ(popup->m_TextButtonNext->text(), "Next battle");
        EXPECT_FALSE(popup->m_GoButtonNext->activeSelf());
        const float shownAt = GameTimeUntil([&] { return popup->m_GoButtonNext->activeSelf(); });
        EXPECT_NEAR(shownAt, 1.f, kSlack);
        // The button becomes active before its scale has settled, so a short wait precedes the
        // check for full size.
        RunFor(0.2f);
        EXPECT_FLOAT_EQ(popup->m_GoButtonNext->transform()->localScale().x, 1);

        popup->ButtonBattleDetailClick();
        auto details = engine::SceneObject::FindAll<PopupBattleDetail>();
        ASSERT_EQ(details.size(), 1u);
        // The popup passes on the very statistics object it was opened with, not a copy.
        EXPECT_EQ(details[0]->m_BattlePointDetail, points);
        engine::Destroy(details[0]->sceneObject());
        RunFrames(1);
        int closed = 0;
        // The callback is set only now, so the count shows that the button alone triggers it,
        // once, before the popup goes.
        popup->m_PopupClosedCallback = [&] { ++closed; };
        EXPECT_TRUE(Click("PopupBattleNext(Clone)/Content/ButtonNext"));
        RunFrames(1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(popup);
        ClosePopups();
    }
}

}  // namespace
