/*
 * Checks a dimming image that fades from one alpha to another in a given time and is destroyed
 * when the fade ends, and the fader component that changes the alpha of graphics but not their
 * colour. The popup tests step through the time and read the image's alpha on the way, then ask a
 * Ref whether the popup has gone.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PopupDimScreen.h"
#include "frame/widgets/AlphaController.h"

namespace {

class PopupDimScreenTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Load("Home2Scene");
    }
    static float Alpha(PopupDimScreen* dim) { return dim->sceneObject()->Get<engine::Image>()->color().a; }
};

TEST_F(PopupDimScreenTest, FadesToItsAlphaAndGoesWhenTheFadeEnds) {
    PopupDimScreen* dim = PopupDimScreen::ShowUp(0, 0.8f, 0.5f);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->sceneObject()->parent(), engine::SceneObject::Find("Canvas"));
    engine::Ref<PopupDimScreen> ref(dim);
    EXPECT_FLOAT_EQ(Alpha(dim), 0);
    // The fade is even: half of 0.5 s gives half of 0.8, and after 0.45 s it is 0.9 x 0.8 = 0.72.
    RunFor(0.25f);
    EXPECT_NEAR(Alpha(dim), 0.4f, 0.02f);
    RunFor(0.2f);
    EXPECT_NEAR(Alpha(dim), 0.72f, 0.03f);
    // Read while the image still exists, since the next step destroys it and dim may not be used
    // after that.
    float last = Alpha(dim);
    RunFor(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_GE(last, 0.7f);
}

TEST_F(PopupDimScreenTest, FadesOutToo) {
    PopupDimScreen* dim = PopupDimScreen::ShowUp(1, 0, 1);
    EXPECT_FLOAT_EQ(Alpha(dim), 1);
    RunFor(0.5f);
    EXPECT_NEAR(Alpha(dim), 0.5f, 0.02f);
    engine::Ref<PopupDimScreen> ref(dim);
    RunFor(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(PopupDimScreenTest, TheFaderKeepsEachColourAndSetsOnlyAlpha) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Fader");
    auto* red = engine::SceneObject::CreateUi("Red", go)->Add<engine::Image>();
    red->SetColor({1, 0, 0, 1});
    auto* fader = go->Add<AlphaController>();
    // The fader works on the graphics in this list, so it has to be filled before an alpha is set.
    fader->m_ListGraphic = {red};
    fader->SetAlpha(0.25f);
    EXPECT_EQ(red->color(), (engine::Color{1, 0, 0, 0.25f}));
    fader->MakeAlpha(0.25f, 1, 0.5f, engine::Ease::Linear);
    RunFor(0.6f);
    EXPECT_EQ(red->color(), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
