// The fusion background covers the canvas by its larger ratio while the stage on it keeps its size.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/FeedbackFixture.h"
#include "items/fusion/BackGroundFusingScale.h"

namespace {

class BackGroundFusingScaleTest : public FeedbackFixture {};

// The scale is the larger of 1136 / width and 640 / height: 1136 x 160 gives 1 and 4, so 4. The
// scales are powers of two, which keeps 1 / scale exact for the equality checks.
TEST_F(BackGroundFusingScaleTest, TheBackgroundCoversTheCanvasAndTheStageKeepsItsSize) {
    struct Case {
        engine::Vec2 background;
        float scale;  // of the 1136 x 640 canvas
    };
    const Case cases[] = {{{1136, 640}, 1}, {{568, 640}, 2}, {{1136, 160}, 4}, {{2272, 1280}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::SceneObject* background = engine::SceneObject::CreateUi("Background", canvas);
        background->transform()->SetSizeDelta(c.background);
        engine::SceneObject* stage = engine::SceneObject::CreateUi("Stage", background);
        stage->transform()->SetLocalPosition({100, 30, 0});
        // Kept inactive until the stage reference is set, because the component does its work on
        // waking.
        background->SetActive(false);
        auto* scale = background->Add<BackGroundFusingScale>();
        scale->m_RectFusingState = engine::Ref<engine::SceneObject>(stage);
        background->SetActive(true);  // wakes it
        EXPECT_EQ(background->transform()->localScale(), (engine::Vec3{c.scale, c.scale, 1}));
        // Only x follows the scale; y stays 30 and z becomes 1. The inverse scale cancels the
        // parent's, so the stage keeps its size.
        EXPECT_EQ(stage->transform()->localPosition(), (engine::Vec3{100 * c.scale, 30, 1}));
        EXPECT_EQ(stage->transform()->localScale(), (engine::Vec3{1 / c.scale, 1 / c.scale, 1}));
        engine::DestroyImmediate(background);
    }
}

}  // namespace
