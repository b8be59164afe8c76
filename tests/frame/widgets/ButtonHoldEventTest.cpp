#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/ButtonHoldEvent.h"

namespace {

class ButtonHoldEventTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        auto* go = MakeWidget("Plus");
        button = go->Add<engine::Button>();
        button->onClick.AddListener([this] { clickFrames.push_back(frame); });
        hold = go->Add<ButtonHoldEvent>();
        hold->m_ButtonReleasedCb = [this] { ++released; };
        RunFrames(1);
    }

    // Presses the button, then holds it for `frames` frames (the press frame counts as the first).
    void Hold(int frames) {
        PressAt(CenterOf("Canvas/Plus"));
        for (frame = 1; frame <= frames; ++frame) RunFrames(1);
    }

    engine::Button* button = nullptr;
    ButtonHoldEvent* hold = nullptr;
    std::vector<int> clickFrames;
    int frame = 0;
    int released = 0;
};

// 0.15 s of 1/64 s frames is reached in the tenth held frame; the counter restarts from zero.
TEST_F(ButtonHoldEventTest, HoldingRepeatsTheClickEveryIntervalRoundedUpToFrames) {
    Hold(30);
    EXPECT_EQ(clickFrames, (std::vector<int>{10, 20, 30}));
    Release();
    RunFrames(1);
    EXPECT_FALSE(hold->mTouchDown);
    EXPECT_EQ(hold->mCountTime, 0);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(clickFrames.size(), 4u);  // the release over the button is its ordinary click
    RunFrames(20);
    EXPECT_EQ(clickFrames.size(), 4u);
}

TEST_F(ButtonHoldEventTest, FirstTouchFiringClicksInTheFirstFrameOfEveryHold) {
    hold->MakeEventFiredAtFirstTouch();
    for (int round = 0; round < 2; ++round) {
        clickFrames.clear();
        Hold(11);
        EXPECT_EQ(clickFrames, (std::vector<int>{1, 11})) << "hold " << round;
        Release();
        RunFrames(1);
    }
}

TEST_F(ButtonHoldEventTest, ANonInteractableButtonIsNotClickedButTheCounterRuns) {
    button->SetInteractable(false);
    Hold(10);
    EXPECT_TRUE(clickFrames.empty());
    EXPECT_EQ(hold->mCountTime, 0);  // reached the interval and restarted
}

TEST_F(ButtonHoldEventTest, DisablingOrResetStopsTheRepeatWithoutTheReleaseCallback) {
    Hold(5);
    hold->SetEnabled(false);
    hold->SetEnabled(true);
    RunFrames(20);
    EXPECT_TRUE(clickFrames.empty());
    EXPECT_EQ(released, 0);

    Release();
    RunFrames(1);
    released = 0;
    clickFrames.clear();  // the release's ordinary click
    Hold(5);
    hold->Reset();
    RunFrames(20);
    EXPECT_TRUE(clickFrames.empty());
    EXPECT_EQ(released, 0);
}

}  // namespace
