/*
 * Checks a motion that lifts an object and fades its image, beginning afresh each time the object
 * is switched on.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/FloatAway.h"

namespace {

class FloatAwayTest : public engine::testing::EngineFixture {};

// A pooled text switched off mid-rise and on again starts over from its resting place, opaque.
TEST_F(FloatAwayTest, RisesFadesAndStartsOverWhenSwitchedOnAgain) {
    auto* text = engine::SceneObject::CreateUi("Text");
    text->transform()->SetLocalPosition({0, 10, 0});
    auto* image = text->Add<engine::Image>();
    auto* motion = text->Add<FloatAway>();
    motion->m_Rise = 60;
    motion->m_Seconds = 0.8f;
    // Switching off and on starts the motion with the values just set.
    text->SetActive(false);
    text->SetActive(true);

    RunFor(0.4f);
    const float midY = text->transform()->localPosition().y;
    // Halfway through the 0.8 s only the range is checked, from the start at 10 to the end at 10 +
    // 60 = 70.
    EXPECT_GT(midY, 10.f);
    EXPECT_LT(midY, 70.f);
    EXPECT_LT(image->color().a, 1.f);

    text->SetActive(false);
    text->SetActive(true);
    // No frame has run since the switch, so activation itself must restore place and opacity.
    EXPECT_FLOAT_EQ(text->transform()->localPosition().y, 10.f);
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
    RunFor(1.f);
    EXPECT_FLOAT_EQ(text->transform()->localPosition().y, 70.f);
    EXPECT_FLOAT_EQ(image->color().a, 0.f);
    EXPECT_TRUE(text->activeSelf());
}

}  // namespace
