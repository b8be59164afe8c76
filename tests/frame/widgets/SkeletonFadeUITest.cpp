/*
 * Moves a simulated pointer on and off a skeleton and checks that its alpha drops to the
 * configured value and returns to 1, then calls the fade directly with nothing to draw on.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/testing/UiTesting.h"
#include "frame/SpineTestData.h"
#include "frame/widgets/SkeletonFadeUI.h"

namespace {

class SkeletonFadeUITest : public engine::testing::UiFixture {};

TEST_F(SkeletonFadeUITest, HoveringFadesTheSkeletonAndLeavingRestoresIt) {
    spinetest::RegisterFx();
    auto* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    // Pointer events reach the hero only through a raycaster on its canvas.
    canvas->Add<engine::GraphicRaycaster>();
    auto* hero = engine::SceneObject::CreateUi("Hero", canvas);
    auto* skeleton = hero->Add<engine::CanvasSkeleton>();
    skeleton->SetSkeletonData(engine::Resources::Load<engine::SkeletonData>("Spine/Fx_SkeletonData"));
    skeleton->Initialize();
    auto* fade = hero->Add<SkeletonFadeUI>();
    fade->m_skeleton = skeleton;
    fade->value = 0.4f;

    MoveTo(CenterOf("Canvas/Hero"));
    RunFrames(1);
    EXPECT_EQ(skeleton->skeleton()->color(), engine::Color(1, 1, 1, 0.4f));
    // A point near the screen corner is outside the hero, so the next frame delivers the leave
    // event.
    MoveTo({2, 2});
    RunFrames(1);
    EXPECT_EQ(skeleton->skeleton()->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(SkeletonFadeUITest, AnUnbuiltSkeletonIsLeftAlone) {
    auto* go = engine::SceneObject::CreateUi("Hero");
    auto* fade = go->Add<SkeletonFadeUI>();
    // The first call runs with no skeleton assigned, the second with one that was never
    // initialized and so has no inner skeleton to colour.
    fade->Fade(0.5f);
    fade->m_skeleton = go->Add<engine::CanvasSkeleton>();
    fade->Fade(0.5f);
    EXPECT_EQ(fade->m_skeleton->skeleton(), nullptr);
}

}  // namespace
