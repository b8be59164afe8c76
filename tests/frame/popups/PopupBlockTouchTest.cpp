/*
 * Checks a popup that lies over the scene and takes the taps meant for what is below it. The
 * fixture puts a counting button on the scene's canvas, and the tap tests tell from it whether a
 * tap reached the scene or stopped at the blocker. A blocker ends through its duration or through
 * a tap once a callback is set. Its end is read through a Ref, which turns false when the object
 * is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PopupBlockTouch.h"
#include "state/context/StaticData.h"

namespace {

using engine::SceneObject;

class PopupBlockTouchTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Load("Home2Scene");
        SceneObject* button = SceneObject::CreateUi("Button", SceneObject::Find("Canvas"));
        button->Add<engine::Image>();
        button->Add<engine::Button>()->onClick.AddListener([this] { ++sceneClicks; });
    }
    int sceneClicks = 0;
};

TEST_F(PopupBlockTouchTest, WithoutACallbackTapsAreSwallowedUntilItGoes) {
    PopupBlockTouch* blocker = PopupBlockTouch::ShowUp(2);
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->m_CanvasOverride->sortingOrder(), 101) << "a popup like any other";
    engine::Ref<PopupBlockTouch> ref(blocker);
    EXPECT_FALSE(Click("Canvas/Button"));
    EXPECT_TRUE(Click("PopupBlockTouch(Clone)"));
    EXPECT_TRUE(ref) << "a tap without a callback does nothing";
    RunFor(1.8f);
    EXPECT_TRUE(ref);
    // 1.8 s and 0.2 s add up to the 2 s given to ShowUp, so the blocker must last until just
    // before its time and no longer.
    RunFor(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Click("Canvas/Button"));
    EXPECT_EQ(sceneClicks, 1);
}

TEST_F(PopupBlockTouchTest, WithACallbackTheFirstTapRunsItOnceAndRemovesTheBlocker) {
    PopupBlockTouch* blocker = PopupBlockTouch::ShowUp(5);
    int cancels = 0;
    blocker->m_ActionCancelBlockCb = [&] { ++cancels; };
    engine::Ref<PopupBlockTouch> ref(blocker);
    EXPECT_TRUE(Click("PopupBlockTouch(Clone)"));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Click("Canvas/Button"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(sceneClicks, 1);
}

TEST_F(PopupBlockTouchTest, TheEarlierOfTwoDurationsEndsIt) {
    PopupBlockTouch* blocker = PopupBlockTouch::ShowUp(3);
    // Both durations run side by side: 3 s from ShowUp and 1 s from here, so 1.1 s is past the
    // shorter one.
    blocker->SetDurationBlock(1);
    engine::Ref<PopupBlockTouch> ref(blocker);
    RunFor(1.1f);
    EXPECT_FALSE(ref);

    PopupBlockTouch* longer = PopupBlockTouch::ShowUp(1);
    // The other way round, a later 3 s does not extend the 1 s already running.
    longer->SetDurationBlock(3);
    engine::Ref<PopupBlockTouch> longerRef(longer);
    RunFor(1.1f);
    EXPECT_FALSE(longerRef);
}

TEST_F(PopupBlockTouchTest, WithoutItsTemplateNothingOpens) {
    engine::Templates::Reset();
    EXPECT_EQ(PopupBlockTouch::ShowUp(1), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- No prefab :Prefabs/Common/PopupBlockTouch"));
    // A failed open must leave the layer counter as it was, or later popups would start from a
    // higher layer.
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 1);
}

}  // namespace
