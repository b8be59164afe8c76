/*
 * Plays test animations on a UI skeleton and watches when its mesh is hidden and the disappearance
 * callback runs. A one-shot with nothing after it remembers the name it waits for in
 * m_AnimationDestroy; when that animation completes, the mesh goes off and the callback fires. A
 * following loop, or a loop started later, means no hiding. The tests load first, then play, then
 * let time pass, because completion comes from the running frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/testing/EngineFixture.h"
#include "frame/SpineTestData.h"
#include "frame/widgets/SpineObject.h"

namespace {

class SpineObjectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        spinetest::RegisterFx();
        auto* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        auto* fx = engine::SceneObject::CreateUi("Fx", canvas);
        // The mesh is a child of the object that carries the component, so hiding it leaves the
        // component's own object active.
        mesh = engine::SceneObject::CreateUi("Mesh", fx);
        spine = fx->Add<SpineObject>();
        spine->m_SkeletonGraphic = mesh->Add<engine::CanvasSkeleton>();
        spine->m_GoMesh = mesh;
        spine->m_OnDisapperCb = [this] { ++disappeared; };
    }

    // Returns an empty name when nothing is on track 0. The skeleton must have been loaded, since
    // state() is used without a check.
    std::string Current() const {
        engine::TrackEntry* e = spine->m_SkeletonGraphic->state()->GetCurrent(0);
        return e ? e->animationName() : std::string();
    }

    engine::SceneObject* mesh = nullptr;
    SpineObject* spine = nullptr;
    int disappeared = 0;
};

TEST_F(SpineObjectTest, AOneShotHidesWhenItCompletesAndCallsBackOnceAfterSeveralLoads) {
    spine->LoadSpine(spinetest::kFxPath);
    // Loading repeatedly must not stack up completion handlers, or the callback count below would
    // exceed one.
    spine->LoadSpine(spinetest::kFxPath);
    RunFrames(1);  // the start attaches the handler once more
    spine->LoadSpine(spinetest::kFxPath);
    spine->PlayAnimationOnce("appear", "");
    EXPECT_EQ(spine->m_AnimationDestroy, "appear");

    // The animation ends between 0.45 and 0.55 s, so the two checks enclose the moment of hiding.
    RunFor(0.45f);
    EXPECT_TRUE(mesh->activeSelf());
    EXPECT_EQ(disappeared, 0);
    RunFor(0.1f);
    EXPECT_FALSE(mesh->activeSelf());
    EXPECT_EQ(disappeared, 1);
    // The awaited name is cleared on completion, so a later animation of the same name does not
    // hide the mesh.
    EXPECT_TRUE(spine->m_AnimationDestroy.empty());
    RunFor(1);
    EXPECT_EQ(disappeared, 1);
}

TEST_F(SpineObjectTest, AOneShotWithALoopAfterNeverHides) {
    spine->LoadSpine(spinetest::kFxPath);
    spine->PlayAnimationOnce("appear", "idle");
    // Long enough for the one-shot to finish and the queued loop to take over.
    RunFor(3);
    EXPECT_TRUE(mesh->activeSelf());
    EXPECT_EQ(disappeared, 0);
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(spine->m_SkeletonGraphic->state()->GetCurrent(0)->loop());
}

TEST_F(SpineObjectTest, ALoopStartedBeforeTheOneShotCompletesCancelsTheHiding) {
    spine->LoadSpine(spinetest::kFxPath);
    spine->PlayAnimationOnce("appear", "");
    RunFor(0.2f);
    spine->PlayAnimationLoop("appear");  // its cycles complete under the awaited name
    // In 2 s the loop completes at least three cycles. The names match, so the loop call itself
    // has to cancel the pending hide.
    RunFor(2);
    EXPECT_TRUE(mesh->activeSelf());
    EXPECT_EQ(disappeared, 0);
}

TEST_F(SpineObjectTest, TheListFormHidesWhenTheLastNameCompletes) {
    spine->LoadSpine(spinetest::kFxPath);
    // Only the last name counts: the ends of "a" and "b" pass without hiding, and the mesh goes
    // off once "c" is over, within 0.8 s in all.
    spine->PlayAnimationOnce(std::vector<std::string>{"a", "b", "c"}, "");
    RunFor(0.3f);
    EXPECT_EQ(Current(), "b");
    RunFor(0.3f);
    EXPECT_EQ(Current(), "c");
    EXPECT_TRUE(mesh->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(mesh->activeSelf());
    EXPECT_EQ(disappeared, 1);
}

TEST_F(SpineObjectTest, TheListFormWithALoopAfterEndsLooping) {
    spine->LoadSpine(spinetest::kFxPath);
    // With a loop given, even the end of the last listed name leaves the mesh shown.
    spine->PlayAnimationOnce(std::vector<std::string>{"a", "b"}, "idle");
    RunFor(2);
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(mesh->activeSelf());
}

TEST_F(SpineObjectTest, ThePlayCallAppliesTheTimeScale) {
    spine->LoadSpine(spinetest::kFxPath);
    // The scale is set before the play call, which hands it to the animation state.
    spine->SetTimeScale(2);
    spine->PlayAnimationOnce("appear", "");
    EXPECT_FLOAT_EQ(spine->m_SkeletonGraphic->state()->timeScale(), 2);
    // At double speed the animation takes at most 0.275 s; at normal speed it would still be
    // running after 0.3 s.
    RunFor(0.3f);
    EXPECT_FALSE(mesh->activeSelf());
}

TEST_F(SpineObjectTest, WithoutAnAnimationStatePlaysLogAndHide) {
    spine->LoadSpine("Spine/Missing");
    EXPECT_EQ(spine->m_SkeletonGraphic->state(), nullptr);
    // The mesh was active until here, so the failed play is what hides it. The callback stays
    // silent, as nothing was played to its end.
    spine->PlayAnimationOnce("appear", "");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "------- Error Play Spine Effect: Animation_State == null"));
    EXPECT_FALSE(mesh->activeSelf());
    spine->PlayAnimationLoop("idle");
    EXPECT_FALSE(mesh->activeSelf());
    EXPECT_EQ(disappeared, 0);
}

// A cell's skeleton carries its data from the template; under a hidden row it has not woken yet when the
// cell asks it to play.
TEST_F(SpineObjectTest, ASkeletonGivenItsDataButNotAwakeYetPlaysWhenAsked) {
    auto* row = engine::SceneObject::CreateUi("Row");
    // Both the row and the cell are inactive before the components are added, which keeps the
    // skeleton from waking.
    row->SetActive(false);
    auto* fx = engine::SceneObject::CreateUi("Gem", row);
    fx->SetActive(false);
    auto* skeleton = fx->Add<engine::CanvasSkeleton>();
    skeleton->SetSkeletonData(
        engine::Resources::Load<engine::SkeletonData>(std::string(spinetest::kFxPath) + "_SkeletonData"));
    auto* gem = fx->Add<SpineObject>();
    gem->m_SkeletonGraphic = skeleton;
    gem->m_GoMesh = fx;
    // A precondition of the test: data alone does not create the animation state.
    ASSERT_EQ(skeleton->state(), nullptr);
    // The play call has to build the state itself and also switch the cell on, though its row
    // stays hidden.
    gem->PlayAnimationLoop("idle");
    ASSERT_NE(skeleton->state(), nullptr);
    ASSERT_NE(skeleton->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(SpineObjectTest, ScaleAndPositionGoToTheMeshAndTheOwnRectangle) {
    // One number scales all three axes; two numbers set x and y and leave z at 1.
    spine->SetScale(2);
    EXPECT_EQ(mesh->transform()->localScale(), engine::Vec3(2, 2, 2));
    spine->SetScale(3, 4);
    EXPECT_EQ(mesh->transform()->localScale(), engine::Vec3(3, 4, 1));
    // The position moves the component's own rectangle, not the mesh, so the mesh keeps its place
    // within it.
    spine->SetPosition({12, -7});
    EXPECT_EQ(spine->transform()->anchoredPosition(), engine::Vec2(12, -7));
}

}  // namespace
