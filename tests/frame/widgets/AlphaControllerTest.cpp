#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/AlphaController.h"

namespace {

class AlphaControllerTest : public engine::testing::EngineFixture {};

TEST_F(AlphaControllerTest, AFadeStartsWhereTheGraphicsAreUnlessSetFirstAndFollowsItsEase) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Fader");
    auto* image = engine::SceneObject::CreateUi("Image", go)->Add<engine::Image>();
    auto* text = engine::SceneObject::CreateUi("Text", go)->Add<engine::Text>();
    text->SetColor({0, 0, 1, 1});
    auto* fader = go->Add<AlphaController>();
    fader->m_ListGraphic = {image, text};

    // Not set first: the graphics keep alpha 1 until the first step, which starts at aFrom.
    fader->MakeAlpha(0, 1, 1, engine::Ease::InQuad);
    EXPECT_EQ(image->color().a, 1);
    RunFor(0.5f);
    // In-quad: a quarter of the way at half time.
    EXPECT_NEAR(image->color().a, 0.25f, 0.03f);
    EXPECT_NEAR(text->color().a, 0.25f, 0.03f);
    EXPECT_EQ(text->color().b, 1);
    RunFor(0.6f);
    EXPECT_EQ(image->color().a, 1);
}

}  // namespace
