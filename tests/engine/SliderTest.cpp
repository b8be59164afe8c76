/*
 * Checks how a slider turns set values and pointer positions into a value, and when it reports
 * one. SetUp builds a slider 200 px wide and records each reported value in changes, which the
 * tests compare as a whole sequence. Pointer tests run a frame after each press, move or release,
 * so that the input is handled before the value is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Slider.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;
using uitest::Box;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

class SliderTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Slide area 200 px wide from x = 100.
        slider = Panel("Slider", RootCanvas(), {100, 100, 200, 20})->Add<Slider>();
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRounded) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers round halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With min
    // equal to max one value is left, 5.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1}, {0, 1, false, -3, 0},
        {0, 10, true, 2.4f, 2},      {0, 10, true, 2.5f, 2}, {0, 10, true, 3.5f, 4},
        {0, 10, true, 11, 10},       {5, 5, false, 7, 5},    {-10, 10, true, -2.6f, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set);
        slider->SetValueWithoutNotify(0);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }
}

TEST_F(SliderTest, OnValueChangedOnlyOnChange) {
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(12);
    slider->SetValue(15);  // clamps to 10 again: no change
    slider->SetValueWithoutNotify(3);
    // Of the calls above, 4 and the 12 clamped to 10 are reported; the silent 3 is not, though it
    // sets the value.
    EXPECT_THAT(changes, ElementsAre(4, 10));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    // Narrowing the range re-clamps the value and tells.
    slider->SetMaxValue(2);
    EXPECT_THAT(changes, ElementsAre(4, 10, 2));
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheArea) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    SceneObject* area = Box("Fill Area", slider->sceneObject(), {0, 0, 200, 20});
    SceneObject* fill = Box("Fill", area, {0, 0, 0, 20});
    slider->fillRect = Ref<Transform>(fill->transform());

    PressAt({150, 110});  // a quarter along
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 2);  // 2.5 rounds to even
    EXPECT_FLOAT_EQ(fill->transform()->anchorMax().x, 0.2f);
    // (280 - 100) / 200 = 0.9 of the area, so 9 of 10.
    MoveTo({280, 110});
    RunFrames(1);
    MoveTo({400, 110});  // beyond the end: clamped
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_THAT(changes, ElementsAre(2, 9, 10));

    // Now measured from the right: 0.25 from the left is 0.75, or 7.5 of 10. The fill covers 0.8
    // at the right end, so its left anchor is 1 - 0.8 = 0.2.
    slider->SetDirection(Slider::Direction::RightToLeft);
    PressAt({150, 110});
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to even
    EXPECT_FLOAT_EQ(fill->transform()->anchorMin().x, 0.2f);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->SetInteractable(false);
    // This spot would give 0.75 on a slider that takes input.
    PressAt({250, 110});
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
