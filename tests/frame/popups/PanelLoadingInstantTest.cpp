/*
 * Checks the loading panel that GenPanelLoading makes hidden under the canvas: ShowLoading blocks
 * clicks until HideLoading or until its time-out has passed. A button placed on the canvas before
 * the panel serves as the probe, as a click reaches it only while nothing blocks. Time is driven
 * by frames of 1/64 s.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PanelLoadingInstant.h"

namespace {

using engine::SceneObject;

class PanelLoadingInstantTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Load("Home2Scene");
        SceneObject* button = SceneObject::CreateUi("Button", SceneObject::Find("Canvas"));
        button->Add<engine::Image>();
        button->Add<engine::Button>();
        SceneObject* go = PanelLoadingInstant::GenPanelLoading();
        ASSERT_NE(go, nullptr);
        panel = go->Get<PanelLoadingInstant>();
    }
    PanelLoadingInstant* panel = nullptr;
};

TEST_F(PanelLoadingInstantTest, MadeHiddenUnderTheTopCanvas) {
    EXPECT_EQ(panel->sceneObject()->path(), "Canvas/PanelLoadingInstant");
    EXPECT_FALSE(panel->m_OnShowing);
    EXPECT_TRUE(Click("Canvas/Button"));
    // The other template gives the same name.
    EXPECT_EQ(PanelLoadingInstant::GenPanelLoadingFk()->name(), "PanelLoadingInstant");
}

TEST_F(PanelLoadingInstantTest, WithoutACanvasNothingIsMade) {
    engine::Destroy(SceneObject::Find("Canvas"));
    // Gives the destruction a frame to take effect before the panel looks for a canvas.
    RunFrames(1);
    EXPECT_EQ(PanelLoadingInstant::GenPanelLoading(), nullptr);
    EXPECT_EQ(PanelLoadingInstant::GenPanelLoadingFk(), nullptr);
}

TEST_F(PanelLoadingInstantTest, BlocksUntilHidden) {
    panel->ShowLoading(3);
    // Being the last sibling puts the panel over the button, so its block catches the click.
    EXPECT_EQ(panel->sceneObject()->siblingIndex(), panel->sceneObject()->parent()->childCount() - 1);
    EXPECT_FALSE(Click("Canvas/Button"));
    panel->HideLoading();
    EXPECT_TRUE(Click("Canvas/Button"));
}

TEST_F(PanelLoadingInstantTest, TheBlockLiftsOnTheFirstFramePastTheTimeOut) {
    panel->ShowLoading(3);
    RunFrames(192);  // exactly 3 s of game time: not past it yet
    EXPECT_TRUE(panel->m_OnShowing);
    EXPECT_FLOAT_EQ(panel->m_CountTimeOut, 3);
    // The count must exceed the time-out, not just reach it: 192 frames / 64 = 3 s still blocks,
    // frame 193 lifts it.
    RunFrames(1);
    EXPECT_FALSE(panel->m_OnShowing);
    EXPECT_FALSE(IsActive("Canvas/PanelLoadingInstant/BlockAction"));
}

TEST_F(PanelLoadingInstantTest, ASecondShowRestartsTheCountWithItsOwnTimeOut) {
    panel->ShowLoading(3);
    RunFor(2);
    // Had the count run on from 2 s, the new time-out of 1 s would be over at once; instead it
    // still blocks after 0.9 s and lifts by 1.1 s.
    panel->ShowLoading(1);
    EXPECT_FLOAT_EQ(panel->LOADING_TIME_OUT, 1);
    RunFor(0.9f);
    EXPECT_TRUE(panel->m_OnShowing);
    RunFor(0.2f);
    EXPECT_FALSE(panel->m_OnShowing);
}

TEST_F(PanelLoadingInstantTest, TheCountRunsOnGameTime) {
    RunFrames(1);  // the scene has set its speed
    engine::Time::SetTimeScale(0.5f);
    panel->ShowLoading(1);
    RunFor(1.5f);  // 0.75 s of game time
    EXPECT_TRUE(panel->m_OnShowing);
    // 2.1 s in all at half speed are 1.05 s of game time, just past the time-out.
    RunFor(0.6f);
    EXPECT_FALSE(panel->m_OnShowing);
}

}  // namespace
