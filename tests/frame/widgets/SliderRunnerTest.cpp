/*
 * Steps a slider towards a target by hand-fed frame times and checks value, speed and running
 * flag. RunSliderValue sets the target and derives the speed from the distance and the duration;
 * UpdateSliderRunner then moves the slider until it arrives. No frames are run, so the slider
 * changes only through these calls.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/SliderRunner.h"

namespace {

class SliderRunnerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        slider = engine::SceneObject::CreateUi("Slider")->Add<engine::Slider>();
    }

    // Updates of dt for `seconds`, counted in whole steps.
    void Run(SliderRunner& runner, float seconds, float dt) {
        // Adding 0.5 rounds to the nearest count: 0.09 / 0.03 may come out just below 3 and would
        // be cut to 2 without it.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) runner.UpdateSliderRunner(dt);
    }

    engine::Slider* slider = nullptr;
};

TEST_F(SliderRunnerTest, ARunReachesItsTargetExactlyInOnePaceWhateverItsDistance) {
    struct Case {
        float from, to, reached;
    };
    // Targets are limited to 0..1 first, so 1.7 ends at 1 and -3 at 0. The distance counted is the
    // limited one: from 0.5 to 0 the halfway value is 0.25.
    const Case cases[] = {{0, 1, 1}, {0, 1.7f, 1}, {1, 0.25f, 0.25f}, {0.5f, -3, 0}};
    for (const Case& c : cases) {
        SliderRunner runner(slider, 0.1f);
        slider->SetValue(c.from);
        runner.RunSliderValue(c.to);
        EXPECT_TRUE(runner.m_OnRunning);
        runner.UpdateSliderRunner(0.05f);
        EXPECT_NEAR(slider->value(), (c.from + c.reached) / 2, 1e-5f) << c.from << " to " << c.to;
        runner.UpdateSliderRunner(0.05f);
        EXPECT_EQ(slider->value(), c.reached) << c.from << " to " << c.to;
        EXPECT_FALSE(runner.m_OnRunning);
        // An update after the end must leave the value where it is.
        runner.UpdateSliderRunner(0.05f);
        EXPECT_EQ(slider->value(), c.reached);
    }
}

TEST_F(SliderRunnerTest, OvershootingTheLastStepStopsOnTheTarget) {
    SliderRunner runner(slider, 0.1f);
    runner.RunSliderValue(1);
    Run(runner, 0.09f, 0.03f);  // 0.9 so far
    // Each step adds 10 * 0.03 = 0.3, so the fourth would reach 1.2 and has to be cut back to the
    // target.
    runner.UpdateSliderRunner(0.03f);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FALSE(runner.m_OnRunning);
}

TEST_F(SliderRunnerTest, ARunToTheCurrentValueDoesNotStart) {
    SliderRunner runner(slider, 0.1f);
    slider->SetValue(1);
    runner.RunSliderValue(4);  // limited to 1
    EXPECT_FALSE(runner.m_OnRunning);
    // The limited target equals the current value, so no speed is worked out for it.
    EXPECT_EQ(runner.m_Speed, 0);
}

TEST_F(SliderRunnerTest, SetSliderValueIsImmediateAndLimitedAndTheRunGoesOn) {
    SliderRunner runner(slider, 0.1f);
    runner.SetSliderValue(-2);
    EXPECT_EQ(slider->value(), 0);
    runner.RunSliderValue(1);
    // Setting the value in mid-run keeps the speed from the original distance: 0.8 + 10 * 0.05 =
    // 1.3, which ends at 1.
    runner.SetSliderValue(0.8f);
    runner.UpdateSliderRunner(0.05f);  // speed 10/s from 0.8: past the target
    EXPECT_EQ(slider->value(), 1);
    EXPECT_FALSE(runner.m_OnRunning);
}

TEST_F(SliderRunnerTest, APaceChangeAppliesToTheNextRun) {
    SliderRunner runner(slider, 0.1f);
    runner.SetDurationPace(0.5f);
    runner.RunSliderValue(1);
    // The distance of 1 over 0.5 s gives a speed of 2 per second.
    EXPECT_FLOAT_EQ(runner.m_Speed, 2);
}

TEST_F(SliderRunnerTest, WithoutASliderNothingHappens) {
    SliderRunner runner(nullptr, 0.1f);
    runner.SetSliderValue(0.5f);
    runner.RunSliderValue(1);
    runner.UpdateSliderRunner(0.05f);
    EXPECT_FALSE(runner.m_OnRunning);
}

}  // namespace
