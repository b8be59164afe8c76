/*
 * Checks that the widget leaves its image enabled when added, then within one frame switches off
 * the image component while its object stays active.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/AutoDisableImage.h"

namespace {

class AutoDisableImageTest : public engine::testing::EngineFixture {};

TEST_F(AutoDisableImageTest, StopsDrawingTheImageButKeepsTheObjectActive) {
    auto* go = engine::SceneObject::CreateUi("Hit");
    auto* image = go->Add<engine::Image>();
    go->Add<AutoDisableImage>();
    EXPECT_TRUE(image->enabled());
    RunFrames(1);
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
