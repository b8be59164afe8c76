/*
 * Runs a countdown label through engine frames and checks the text it shows, the seconds left and
 * the callback at zero. SetCountdownTime shows the start value at once, then an inner one-second
 * timer takes off one per tick. The label must be assigned to m_TextTime before a countdown
 * starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "frame/timers/TextCountdown.h"

namespace {

class TextCountdownTest : public engine::testing::EngineFixture {
protected:
    // The 1 s timer ticks on the frame that takes its count strictly past 1 s: every 65 frames of 1/64 s.
    static constexpr int kFramesPerTick = 65;

    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::SceneObject::CreateUi("Countdown");
        text = go->Add<engine::Text>();
        countdown = go->Add<TextCountdown>();
        countdown->m_TextTime = text;
    }
    const std::string& shown() const { return text->text(); }

    engine::Text* text = nullptr;
    TextCountdown* countdown = nullptr;
};

TEST_F(TextCountdownTest, CountsDownToZeroAndCallsBackOnce) {
    int calls = 0;
    countdown->SetCountDownToZeroCallback([&] { ++calls; });
    countdown->SetCountdownTime(2);
    EXPECT_EQ(shown(), "00:00:02");
    // 64 frames make exactly 1 s, which is not past it, so the text must still be unchanged.
    RunFrames(kFramesPerTick - 1);
    EXPECT_EQ(shown(), "00:00:02");
    RunFrames(1);
    EXPECT_EQ(shown(), "00:00:01");
    EXPECT_EQ(calls, 0);
    RunFrames(kFramesPerTick);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(calls, 1);
    // Time goes on after zero, but there are no further ticks: the value does not go negative and
    // the callback is not repeated.
    RunFrames(3 * kFramesPerTick);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(countdown->GetTimeLeft(), 0);
}

TEST_F(TextCountdownTest, SecondsModeWithTextAround) {
    // The last argument switches from the clock form to plain seconds; the two strings go before
    // and after the number.
    countdown->SetCountdownTime(3, "Left ", "!", true);
    EXPECT_EQ(shown(), "Left 3!");
    RunFrames(3 * kFramesPerTick);
    EXPECT_EQ(shown(), "Left 0!");
}

TEST_F(TextCountdownTest, GameTimeScaleSpeedsItUp) {
    countdown->SetCountdownTime(5);
    engine::Time::SetTimeScale(2);
    RunFrames(33);  // 33 x 2/64 s > 1 s
    EXPECT_EQ(countdown->GetTimeLeft(), 4);
}

TEST_F(TextCountdownTest, PausedKeepsItsValue) {
    countdown->SetCountdownTime(10);
    countdown->Pause(true);
    RunFrames(3 * kFramesPerTick);
    EXPECT_EQ(shown(), "00:00:10");
    countdown->Pause(false);
    // A single tick's worth of frames takes off just one second, so the paused time was not saved
    // up.
    RunFrames(kFramesPerTick);
    EXPECT_EQ(shown(), "00:00:09");
}

TEST_F(TextCountdownTest, BelowOneSecondShowsNothingAndNeverTicks) {
    int calls = 0;
    countdown->SetCountDownToZeroCallback([&] { ++calls; });
    text->SetText("old");
    // Zero clears the old text and does not count as reaching zero, so the callback stays silent.
    countdown->SetCountdownTime(0);
    EXPECT_EQ(shown(), "");
    RunFrames(2 * kFramesPerTick);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(calls, 0);
}

TEST_F(TextCountdownTest, FixedTextStopsTheCountdown) {
    countdown->SetCountdownTime(100);
    RunFrames(kFramesPerTick);
    // The time left becomes -1, which keeps later ticks from writing over the fixed text.
    countdown->SetText("Closed");
    EXPECT_EQ(countdown->GetTimeLeft(), -1);
    RunFrames(2 * kFramesPerTick);
    EXPECT_EQ(shown(), "Closed");
}

TEST_F(TextCountdownTest, ZeroCallbackMayShowItsOwnText) {
    // The callback has to run after the zero time is written, or "00:00:00" would replace its
    // text.
    countdown->SetCountDownToZeroCallback([this] { countdown->SetText("Ready"); });
    countdown->SetCountdownTime(1);
    RunFrames(kFramesPerTick);
    EXPECT_EQ(shown(), "Ready");
}

TEST_F(TextCountdownTest, DayLongCountdownsUseTheDayWord) {
    // 90061 is 86400 + 3600 + 60 + 1. Only the day number and the clock at the end are compared,
    // which leaves the day word open.
    countdown->SetCountdownTime(90061);
    EXPECT_EQ(shown().substr(0, 2), "1 ");
    EXPECT_EQ(shown().substr(shown().size() - 8), "01:01:01");
}

}  // namespace
