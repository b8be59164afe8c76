/*
 * Loads a decoration by its short name and checks which animation loops and how fast. The fixture
 * puts the component, its skeleton and its mesh on one object; each test sets the fields first and
 * then calls LoadAndPlay, which reads them.
 */
#include <gtest/gtest.h>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/SpineTestData.h"
#include "frame/widgets/SpineDecorObject.h"

namespace {

class SpineDecorObjectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        spinetest::RegisterFx();
        auto* go = engine::SceneObject::CreateUi("Decor");
        decor = go->Add<SpineDecorObject>();
        decor->m_SkeletonGraphic = go->Add<engine::CanvasSkeleton>();
        decor->m_GoMesh = go;
    }

    SpineDecorObject* decor = nullptr;
};

TEST_F(SpineDecorObjectTest, AnEmptyNameLoopsTheSkeletonsFirstAnimationAtItsTimeScale) {
    decor->m_PathSpine = "Fx";
    decor->m_TimeScale = 0.5f;
    // The mesh starts hidden, so the check below shows that LoadAndPlay itself switches it on.
    decor->m_GoMesh->SetActive(false);
    decor->LoadAndPlay();
    // The chosen name is written back into the field that was empty.
    EXPECT_EQ(decor->m_AnimationName, "appear");
    EXPECT_TRUE(decor->m_GoMesh->activeSelf());
    EXPECT_FLOAT_EQ(decor->m_SkeletonGraphic->timeScale(), 0.5f);
    engine::TrackEntry* entry = decor->m_SkeletonGraphic->state()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "appear");
    EXPECT_TRUE(entry->loop());
    // At half speed 2 s of frames are one second of animation.
    RunFor(2);
    EXPECT_NEAR(entry->trackTime(), 1.0f, 0.05f);
}

TEST_F(SpineDecorObjectTest, ANamedLoopIsKept) {
    decor->m_PathSpine = "Fx";
    // The first animation is "appear", so finding "idle" on the track proves that a given name is
    // not replaced.
    decor->m_AnimationName = "idle";
    decor->LoadAndPlay();
    EXPECT_EQ(decor->m_SkeletonGraphic->state()->GetCurrent(0)->animationName(), "idle");
}

TEST_F(SpineDecorObjectTest, AMissingDecorationIsLoggedAndPlaysNothing) {
    decor->m_PathSpine = "Missing";
    decor->LoadAndPlay();
    // The short name is looked up under "Spine/", as the logged path shows.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid decor spine: Spine/Missing"));
    EXPECT_EQ(decor->m_SkeletonGraphic->state(), nullptr);
    // Without a skeleton there is no first animation to take, so the name stays empty.
    EXPECT_TRUE(decor->m_AnimationName.empty());
}

}  // namespace
