/*
 * Checks the scale a background gives itself at start from its own size and that of a canvas. With
 * everFit set it takes the larger of the width and height ratios, so it covers the canvas and may
 * shrink. Without it, it only grows, by the width ratio if it is too narrow, otherwise by the
 * height ratio if it is too low.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/BackgroundScaler.h"

namespace {

class BackgroundScalerTest : public engine::testing::EngineFixture {
protected:
    // A 2000 x 1500 canvas named "Canvas".
    void MakeCanvas() {
        // Screen and reference resolution match, so the canvas measures exactly 2000 x 1500.
        SetScreen(2000, 1500);
        auto* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>()->SetReferenceResolution({2000, 1500});
        parent = canvas;
    }

    // Scale the background ends with after its start.
    float ScaleOf(engine::Vec2 size, bool everFit) {
        auto* bg = engine::SceneObject::CreateUi("Background", parent);
        bg->transform()->SetSizeDelta(size);
        // Set before the frame runs, because the scale is worked out at start.
        bg->Add<BackgroundScaler>()->everFit = everFit;
        RunFrames(1);
        EXPECT_EQ(bg->transform()->localScale().z, 1.0f);
        EXPECT_EQ(bg->transform()->localScale().x, bg->transform()->localScale().y);
        return bg->transform()->localScale().x;
    }

    engine::SceneObject* parent = nullptr;
};

TEST_F(BackgroundScalerTest, FitCoversTheCanvasAndFit2GrowsByTheFirstShortSide) {
    MakeCanvas();
    struct Case {
        engine::Vec2 size;
        float fit, fit2;
    };
    // For 1000 x 500 the ratios are 2000/1000 = 2 and 1500/500 = 3. For 2500 x 2000 they are 0.8
    // and 0.75, so Fit shrinks to 0.8 and Fit2 stays at 1.
    const Case cases[] = {
        {{1000, 500}, 3, 2},      // both short: Fit takes the height, Fit2 the width
        {{2500, 500}, 3, 3},      // only the height short
        {{2500, 2000}, 0.8f, 1},  // neither short: Fit2 never shrinks
        {{4000, 3000}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ScaleOf(c.size, true), c.fit) << c.size.x << "x" << c.size.y;
        EXPECT_FLOAT_EQ(ScaleOf(c.size, false), c.fit2) << c.size.x << "x" << c.size.y;
    }
    // Fit2 logs the scale it applies.
    const auto& lines = log.Lines();
    // The "2" comes from the 1000 x 500 case.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "2"; }));
}

TEST_F(BackgroundScalerTest, AnotherCanvasCanBeNamed) {
    MakeCanvas();
    auto* other = engine::SceneObject::CreateUi("Frame");
    other->transform()->SetSizeDelta({500, 400});
    auto* bg = engine::SceneObject::CreateUi("Background", parent);
    bg->transform()->SetSizeDelta({250, 400});
    auto* scaler = bg->Add<BackgroundScaler>();
    // The named object needs only a size, not a canvas component. 500/250 gives 2, whereas the
    // 2000 wide canvas would give 8.
    scaler->m_GoCanvas = other;
    RunFrames(1);
    EXPECT_FLOAT_EQ(bg->transform()->localScale().x, 2);
}

TEST_F(BackgroundScalerTest, WithoutACanvasTheRulesUseTheFallbackSize) {
    parent = nullptr;
    // A scale of 1 means that 1000 x 500 is not short on either side against the fallback size.
    EXPECT_FLOAT_EQ(ScaleOf({1000, 500}, false), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Can not find canvas on scene"));
}

TEST_F(BackgroundScalerTest, AnObjectWithoutARectangleIsLeftAlone) {
    MakeCanvas();
    // Create, unlike CreateUi, gives an object without a rectangle, so there is no size to compare
    // and the scale stays at 1.
    auto* bg = engine::SceneObject::Create("Background");
    bg->Add<BackgroundScaler>()->everFit = true;
    RunFrames(1);
    EXPECT_EQ(bg->transform()->localScale(), engine::Vec3(1, 1, 1));
}

}  // namespace
