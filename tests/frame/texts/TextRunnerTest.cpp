/*
 * Moves a number label towards a target over a set time and checks what it shows after each frame,
 * then puts the float stepper ValueUpdater through similar runs. The label tests give the runner a
 * real engine::Text, start it with RunTextValue and feed it frames by hand through Run. The two
 * classes end differently: the runner lands exactly on its target, while the updater reports one
 * value past it before it stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/TextRunner.h"
#include "frame/timers/ValueUpdater.h"

namespace {

class TextRunnerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        text = engine::SceneObject::CreateUi("Number")->Add<engine::Text>();
    }
    // Runs frames of 1/64 s until the runner stops; the values shown on the way.
    std::vector<int64_t> Run(TextRunner& runner, int maxFrames = 100) {
        std::vector<int64_t> shown;
        // The frame cap keeps a runner that never finishes from hanging the test; the caller then
        // sees IsRunning still true.
        for (int i = 0; i < maxFrames && runner.IsRunning(); ++i) {
            runner.UpdateTextRunner(kFrame);
            shown.push_back(std::stoll(text->text()));
        }
        return shown;
    }
    engine::Text* text = nullptr;
};

TEST_F(TextRunnerTest, StartsAtZero) {
    TextRunner runner(text);
    EXPECT_EQ(text->text(), "0");
    runner.SetTextValue(42);
    EXPECT_EQ(text->text(), "42");
}

// Steps below one half per frame used to round back to the old value forever.
TEST_F(TextRunnerTest, SmallRunsReachTheirTarget) {
    TextRunner runner(text, 0.1f);
    runner.SetTextValue(100);
    runner.RunTextValue(103);  // 30 per second: 0.47 per frame
    std::vector<int64_t> shown = Run(runner);
    ASSERT_FALSE(runner.IsRunning());
    EXPECT_LE(shown.size(), 8u);
    EXPECT_EQ(shown.back(), 103);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
    EXPECT_EQ(text->text(), "103");
}

TEST_F(TextRunnerTest, EndsExactlyOnTheTargetBothWays) {
    TextRunner runner(text, 0.1f);
    runner.SetTextValue(0);
    // A frame covers about 156250 here, so six frames reach about 937503 and a full seventh step
    // would show 1093753; the last step has to be cut to the target.
    runner.RunTextValue(1000003);
    std::vector<int64_t> up = Run(runner);
    EXPECT_EQ(up.size(), 7u);  // 0.1 s of 1/64 s frames
    EXPECT_EQ(up.back(), 1000003);
    for (int64_t v : up) EXPECT_LE(v, 1000003);

    runner.RunTextValue(995);
    std::vector<int64_t> down = Run(runner);
    EXPECT_EQ(down.back(), 995);
    for (int64_t v : down) EXPECT_GE(v, 995);
}

TEST_F(TextRunnerTest, ReadsTheShownNumber) {
    TextRunner runner(text, 0.1f);
    text->SetText("1.234");  // thousands separators are ignored
    // The run starts from the number on the label. That is 1234 already, equal to the target, so
    // nothing is started.
    runner.RunTextValue(1234);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.m_CurrentValue, 1234);

    text->SetText("many");
    // A label without a number leaves the current value at 0 and the run to 50 does not begin.
    runner.RunTextValue(50);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.m_CurrentValue, 0);

    text->SetText("10");
    runner.RunTextValue(20);
    ASSERT_TRUE(runner.IsRunning());
    runner.UpdateTextRunner(0);  // a frame without time moves nothing
    EXPECT_EQ(text->text(), "10");
    EXPECT_TRUE(runner.IsRunning());
}

TEST_F(TextRunnerTest, NoTextNoWork) {
    TextRunner runner(nullptr);
    runner.SetTextValue(5);
    runner.RunTextValue(10);
    EXPECT_FALSE(runner.IsRunning());
}

TEST(ValueUpdaterTest, RunsPastTheTargetOnceThenStops) {
    std::vector<float> values;
    ValueUpdater updater([&](float v) { values.push_back(v); });
    updater.StartUpdater(0, 1, 1);
    // 1.0 is on the end but not past it, so a fifth value, 1.25, is still reported; the remaining
    // three updates do nothing.
    for (int i = 0; i < 8; ++i) updater.Update(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f}));
    EXPECT_FALSE(updater.m_Running);

    values.clear();
    // Downwards at 2 per second: 1 becomes 0.4, then -0.2, which is past 0 and ends the run.
    updater.StartUpdater(1, 0, 0.5f);
    for (int i = 0; i < 5; ++i) updater.Update(0.3f);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_LT(values.back(), 0);
}

TEST(ValueUpdaterTest, ZeroDurationIsIgnoredAndEqualEndsRunUntilStopped) {
    ValueUpdater updater;
    // No speed can be derived from a zero duration, so the start value passed in is not stored:
    // m_From is 1, not 0.
    updater.StartUpdater(0, 1, 0);
    EXPECT_FALSE(updater.m_Running);
    EXPECT_EQ(updater.m_From, 1);
    EXPECT_EQ(updater.m_CurrentValue, 0);

    // Equal ends give a step of 0, so the value never gets past the end and StopUpdater has to end
    // the run.
    updater.StartUpdater(2, 2, 1);
    for (int i = 0; i < 10; ++i) updater.Update(1);
    EXPECT_TRUE(updater.m_Running);
    EXPECT_EQ(updater.m_CurrentValue, 2);
    updater.StopUpdater();
    EXPECT_FALSE(updater.m_Running);
}

}  // namespace
