/*
 * Plays animations on a skeleton in the world and checks what happens to the object at the end:
 * destroyed, hidden or kept. The third argument of PlayAnimationOnce asks for destruction, and it
 * counts only when no loop follows. Each test loads the skeleton before playing, and the
 * completion arrives while frames run.
 */
#include <gtest/gtest.h>

#include "engine/AnimationState.h"
#include "engine/SceneObject.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"
#include "frame/SpineTestData.h"
#include "frame/widgets/SpineWorldObject.h"

namespace {

class SpineWorldObjectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        spinetest::RegisterFx();
        go = engine::SceneObject::Create("Chest");
        spine = go->Add<SpineWorldObject>();
        spine->m_SkeletonAnimation = go->Add<engine::WorldSkeleton>();
        // The mesh is the component's own object here, so hiding it deactivates the component too.
        spine->m_GoMesh = go;
    }

    engine::SceneObject* go = nullptr;
    SpineWorldObject* spine = nullptr;
};

TEST_F(SpineWorldObjectTest, TheDestroyFlagDestroysTheObjectWhenTheAnimationCompletes) {
    // The Ref is taken while the object lives and turns false when it is destroyed, whereas the
    // plain pointer would dangle.
    engine::Ref<engine::SceneObject> ref(go);
    spine->LoadSpine(spinetest::kFxPath);
    spine->PlayAnimationOnce("appear", "", true);
    RunFor(0.45f);
    EXPECT_TRUE(ref);
    RunFor(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(SpineWorldObjectTest, WithoutTheFlagTheObjectIsOnlyHidden) {
    spine->LoadSpine(spinetest::kFxPath);
    spine->PlayAnimationOnce("appear", "", false);
    RunFor(0.6f);
    engine::Ref<engine::SceneObject> ref(go);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SpineWorldObjectTest, ALoopAfterNeverHidesAndKeepsTheEarlierFlag) {
    spine->LoadSpine(spinetest::kFxPath);
    // The flag is raised by hand so that the call below, which passes false along with a loop, can
    // be seen not to overwrite it.
    spine->m_MarkDestroy = true;
    spine->PlayAnimationOnce("appear", "idle", false);
    EXPECT_TRUE(spine->m_MarkDestroy);
    RunFor(3);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(spine->m_SkeletonAnimation->state()->GetCurrent(0)->animationName(), "idle");
}

TEST_F(SpineWorldObjectTest, ASkeletonLoadedAgainAfterTheStartStillHides) {
    spine->LoadSpine(spinetest::kFxPath);
    RunFrames(1);
    // The completion handler belongs to the animation state, so it has to be attached to the new
    // one as well; otherwise the animation would end unnoticed and the object stay visible.
    spine->LoadSpine(spinetest::kFxPath);  // a new animation state
    EXPECT_TRUE(spine->_setAnimationCompletedSuccess);
    spine->PlayAnimationOnce("appear", "", false);
    RunFor(0.6f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SpineWorldObjectTest, AMissingSkeletonIsLoggedAndPlaysSkipQuietly) {
    spine->LoadSpine("Spine/Missing");
    EXPECT_FALSE(spine->_loadSpineSuccess);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "----- Error loading spine: Spine/Missing_SkeletonData"));
    // The object is hidden and the log emptied, so that the checks below see only what the play
    // call does: it shows the object and reports no second error.
    go->SetActive(false);
    log.Clear();
    spine->PlayAnimationOnce("appear", "", true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Spine"));
    // A failed load is not final; a later one with a valid path sets the flag again.
    spine->LoadSpine(spinetest::kFxPath);
    EXPECT_TRUE(spine->_loadSpineSuccess);
}

TEST_F(SpineWorldObjectTest, SortingOrderPositionAndScale) {
    spine->LoadSpine(spinetest::kFxPath);
    spine->SetSortingOrder(7);
    EXPECT_EQ(spine->m_SkeletonAnimation->sortingOrder(), 7);
    spine->SetPosition({3, 4});
    // The two given coordinates become x and y, and z is 0.
    EXPECT_EQ(go->transform()->localPosition(), engine::Vec3(3, 4, 0));
    spine->SetScale(-1);
    EXPECT_EQ(go->transform()->localScale(), engine::Vec3(-1, -1, -1));
}

}  // namespace
