/*
 * Builds a small panel of images and texts and checks how a fader on the panel finds and fades
 * what lies below it. The fixture runs one frame so that the fader has filled its two lists before
 * a test reads them. Fades then run on simulated time, and the tests compare the colours reached
 * midway and at the end.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/AlphaMaker.h"

namespace {

using engine::Color;

class AlphaMakerTest : public engine::testing::EngineFixture {
protected:
    // Panel (red image, the fader) > Icon (blue image) > Label (green text); Panel > Caption (text).
    void SetUp() override {
        EngineFixture::SetUp();
        panel = engine::SceneObject::CreateUi("Panel");
        own = panel->Add<engine::Image>();
        own->SetColor({1, 0, 0, 1});
        engine::SceneObject* iconObject = engine::SceneObject::CreateUi("Icon", panel);
        icon = iconObject->Add<engine::Image>();
        icon->SetColor({0, 0, 1, 1});
        label = engine::SceneObject::CreateUi("Label", iconObject)->Add<engine::Text>();
        label->SetColor({0, 1, 0, 1});
        engine::SceneObject* captionObject = engine::SceneObject::CreateUi("Caption", panel);
        // Switched off so that the tests show inactive children are collected and faded too.
        captionObject->SetActive(false);
        caption = captionObject->Add<engine::Text>();
        fader = panel->Add<AlphaMaker>();
        RunFrames(1);
    }
    engine::SceneObject* panel = nullptr;
    engine::Image *own = nullptr, *icon = nullptr;
    engine::Text *label = nullptr, *caption = nullptr;
    AlphaMaker* fader = nullptr;
};

TEST_F(AlphaMakerTest, FindsEveryImageAndTextBelowItDepthFirstButNotItsOwn) {
    ASSERT_EQ(fader->m_LstImage.size(), 1u);
    EXPECT_EQ(fader->m_LstImage[0].get(), icon);
    ASSERT_EQ(fader->m_LstText.size(), 2u);
    EXPECT_EQ(fader->m_LstText[0].get(), label);
    EXPECT_EQ(fader->m_LstText[1].get(), caption);
}

TEST_F(AlphaMakerTest, FadesTheChildrenImagesTurningWhiteAndTextsKeepingTheirColour) {
    fader->MakeAlpha(1, 0, 1);
    // Half of a one-second fade from 1 to 0 leaves alpha near 0.5. The tolerance allows for whole
    // frame steps.
    RunFor(0.5f);
    EXPECT_EQ(icon->color().r, 1);
    EXPECT_EQ(icon->color().b, 1);
    EXPECT_NEAR(icon->color().a, 0.5f, 0.02f);
    EXPECT_EQ(label->color().g, 1);
    EXPECT_EQ(label->color().r, 0);
    EXPECT_NEAR(label->color().a, 0.5f, 0.02f);
    RunFor(0.6f);
    EXPECT_EQ(icon->color(), (Color{1, 1, 1, 0}));
    EXPECT_EQ(label->color(), (Color{0, 1, 0, 0}));
    EXPECT_EQ(caption->color().a, 0);
    // The object's own image is not the fader's.
    EXPECT_EQ(own->color(), (Color{1, 0, 0, 1}));
}

TEST_F(AlphaMakerTest, LookingAgainFindsChildrenAddedSince) {
    auto* badge = engine::SceneObject::CreateUi("Badge", panel)->Add<engine::Image>();
    // The lists do not follow the hierarchy by themselves, so a child added after the start needs
    // this call. The badge comes after the icon because it is the later sibling.
    fader->LookForUIComponent();
    ASSERT_EQ(fader->m_LstImage.size(), 2u);
    EXPECT_EQ(fader->m_LstImage[1].get(), badge);
    // Applies one alpha value at once, with no fade running.
    fader->AlphaValueChanged(0.25f);
    EXPECT_EQ(badge->color(), (Color{1, 1, 1, 0.25f}));
}

TEST_F(AlphaMakerTest, TheFadeEndsWithItsObject) {
    fader->MakeAlpha(1, 0, 1);
    RunFor(0.25f);
    float reached = icon->color().a;
    // Switching the object off ends the fade, and switching it on again does not resume it.
    panel->SetActive(false);
    panel->SetActive(true);
    // Longer than the 0.75 seconds that were left, so a fade still running would have brought
    // alpha to 0.
    RunFor(1);
    EXPECT_EQ(icon->color().a, reached);
}

}  // namespace
