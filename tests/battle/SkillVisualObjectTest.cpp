/*
 * Checks the objects that skills put on screen: shots that fly, wait or are sorted among the
 * units, and spine effects that play once or in a loop. Apart from the reload test, the objects
 * come from a pool made in the set-up; a test starts an action and steps frames to moments around
 * its expected end. The pool's life cycle underlies the checks: an object in use is active, and
 * one given back turns inactive and can be handed out again.
 */
#include <gtest/gtest.h>

#include "BattleUnitSupport.h"
#include "engine/AnimationState.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

namespace {

using namespace battleobjects;
using engine::SceneObject;

class SkillVisualObjectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAll();
        pool = MakePool();
    }

    SkillObject* Object(float speedFactor, float rotationInit = 0) {
        SkillObjectInfo info(kFire, "loop", 0.6f, rotationInit);
        info.m_SpeedFactor = speedFactor;
        SceneObject* go = pool->GetSkillObject(info);
        auto* obj = go->Get<SkillObject>();
        // Written to the object itself as well, so that the test's values hold whatever the pooled
        // object carries.
        obj->m_SkillObjInfo.m_SpeedFactor = speedFactor;
        obj->m_SkillObjInfo.m_RotationInitDegree = rotationInit;
        // Flights start at the origin, so the length of the target vector is the distance flown.
        obj->SetPosition({0, 0});
        return obj;
    }

    static std::string Track0(const SkillSpineEffect& fx) {
        // An empty track has no entry, which is reported as an empty name.
        engine::TrackEntry* entry = fx.SpineState()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    KvPool* pool = nullptr;
};

TEST_F(SkillVisualObjectTest, FlightTimeIsDistanceOverSpeed) {
    struct Case {
        float factor;
        engine::Vec2 target;
        float delay;
        float expected;
    } cases[] = {{1, {12.1f, 0}, 0, 1},
                 {2, {12.1f, 0}, 0, 0.5f},
                 {1, {0, 6.05f}, 0.3f, 0.8f},
                 {0, {12.1f, 0}, 0, 1}};  // a missing speed factor counts as 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        SkillObject* obj = Object(c.factor);
        // The speed is 12.1 units a second times the factor, and the delay is part of the result:
        // 0.3 + 6.05 / 12.1 = 0.8.
        EXPECT_NEAR(obj->MoveToAfterDelay(c.delay, c.target, false), c.expected, 1e-5f);
        // Given back before it has flown, so that no flight runs on into the next case.
        obj->PoolThis();
    }
}

TEST_F(SkillVisualObjectTest, AFlightLandsThenReturnsToThePool) {
    SkillObject* obj = Object(1);
    const float time = obj->MoveTo({6.05f, 0}, false);
    EXPECT_NEAR(time, 0.5f, 1e-5f);
    RunFor(0.25f);
    // Halfway is 3.025. One frame moves the shot by 12.1 / 64, about 0.19, hence the wide
    // tolerance.
    EXPECT_NEAR(obj->GetPosition().x, 3.0f, 0.2f);
    EXPECT_TRUE(obj->sceneObject()->activeSelf());
    RunFor(0.3f);
    EXPECT_FALSE(obj->sceneObject()->activeSelf());
    EXPECT_TRUE(obj->m_Available);
}

TEST_F(SkillVisualObjectTest, TheMeshHidesDuringTheDelay) {
    SkillObject* obj = Object(1);
    obj->MoveToAfterDelay(0.3f, {12.1f, 0}, false);
    EXPECT_FALSE(obj->m_GoMesh->activeSelf());
    // Just past the delay but well inside the one second of flight, so the shot has not landed
    // yet.
    RunFor(0.35f);
    EXPECT_TRUE(obj->m_GoMesh->activeSelf());
}

TEST_F(SkillVisualObjectTest, RotationFollowsTheLineToTheTarget) {
    for (auto [init, expected] : {std::pair{0.0f, 45.0f}, std::pair{90.0f, 135.0f}}) {
        SkillObject* obj = Object(1, init);
        // The line to (1, 1) rises at 45 degrees and the initial rotation is added to it: 90 + 45
        // = 135.
        obj->MoveTo({1, 1}, true);
        EXPECT_NEAR(obj->transform()->eulerAngles().z, expected, 1e-3f);
        obj->PoolThis();
    }
}

TEST_F(SkillVisualObjectTest, GoingBackToThePoolStopsTheFlight) {
    SkillObject* obj = Object(1);
    obj->MoveTo({12.1f, 0}, false);
    RunFor(0.2f);
    obj->PoolThis();
    // Read after the return. If the flight went on from here, it would drag along an object that
    // the pool may hand to another skill.
    const float x = obj->GetPosition().x;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(obj->GetPosition().x, x);
}

TEST_F(SkillVisualObjectTest, APictureObjectHasNoAnimationState) {
    SceneObject* go = pool->GetSkillObject(SkillObjectInfo("Sprites/Arrow", 0.5f, 0));
    auto* obj = go->Get<SkillObject>();
    // An object made from a picture has no skeleton, so playing an animation only writes a log
    // line. The scale from its info applies all the same.
    obj->PlayAnimationLoop("loop");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- NULL spine animation state"));
    EXPECT_FLOAT_EQ(obj->m_GoScale->transform()->localScale().x, 0.5f);
}

TEST_F(SkillVisualObjectTest, AOneShotEffectReturnsByItselfALoopStays) {
    SceneObject* go = pool->GetSkillEffect(SpineEffect(kFire));
    auto* fx = go->Get<SkillSpineEffect>();
    fx->PlayAnimationOne("hit");
    EXPECT_EQ(Track0(*fx), "hit");
    // The animation ends between the two checks, at 0.45 and 0.55 s.
    RunFor(0.45f);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(go->activeSelf());

    // The pool has to return the same object, because fx still points to its component.
    ASSERT_EQ(pool->GetSkillEffect(SpineEffect(kFire)), go);
    fx->PlayAnimationLoop("hit");
    RunFor(2);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(SkillVisualObjectTest, AnEffectKeepsItsAnimationSpeedAcrossUses) {
    SceneObject* go = pool->GetSkillEffect(SpineEffect(kFire));
    auto* fx = go->Get<SkillSpineEffect>();
    fx->SetAnimationTimeScale(0.6f);
    fx->PoolThis();
    ASSERT_EQ(pool->GetSkillEffect(SpineEffect(kFire)), go);
    // The speed is not reset by the return: whoever takes this effect next plays at 0.6 until it
    // sets its own.
    EXPECT_FLOAT_EQ(fx->SpineState()->timeScale(), 0.6f);
}

TEST_F(SkillVisualObjectTest, DelayedPlaysWaitTheirTime) {
    SceneObject* go = pool->GetSkillEffect(SpineEffect(kFire));
    auto* fx = go->Get<SkillSpineEffect>();
    fx->PlayAnimationLoop("loop");
    // The delayed play runs as a coroutine on the effect itself, and until its 0.3 s are over the
    // loop keeps track 0.
    fx->StartCoroutine(fx->DelayPlayAnimationOne("hit", 0.3f));
    RunFor(0.25f);
    EXPECT_EQ(Track0(*fx), "loop");
    RunFor(0.1f);
    EXPECT_EQ(Track0(*fx), "hit");
}

TEST_F(SkillVisualObjectTest, DelayHidesTheMeshThenReturns) {
    SkillObject* obj = Object(1);
    obj->Delay(0.5f);
    // The delay involves no movement, yet it gives the object back at its end: still active at
    // 0.45 s, gone at 0.55.
    RunFor(0.45f);
    EXPECT_TRUE(obj->sceneObject()->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(obj->sceneObject()->activeSelf());
}

TEST_F(SkillVisualObjectTest, SpineReloadRestartsTheCurrentAnimationOnEnable) {
    SceneObject* go = SceneObject::Create("Reload");
    auto* skeleton = go->Add<engine::WorldSkeleton>();
    skeleton->SetSkeletonData(
        engine::Resources::Load<engine::SkeletonData>(std::string(kFire) + "_SkeletonData"));
    skeleton->Initialize();
    skeleton->state()->SetAnimation(0, "loop", true);
    auto* reload = go->Add<SpineReload>();
    reload->anim = engine::Ref<engine::WorldSkeleton>(skeleton);
    RunFor(0.5f);
    go->SetActive(false);
    // Becoming active again triggers the reload. It starts the same animation without looping,
    // although it was set to loop, and the track time of 0 after half a second of play shows the
    // restart.
    go->SetActive(true);
    engine::TrackEntry* entry = skeleton->state()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "loop");
    EXPECT_FALSE(entry->loop());
    EXPECT_FLOAT_EQ(entry->trackTime(), 0);
}

TEST_F(SkillVisualObjectTest, AnObjectIsDrawnInFrontOfTheUnitsBehindIt) {
    SkillObject* obj = Object(1);
    obj->SetPosition({0, 1});
    obj->SetLayerOrder(5);
    BattleHero* low = battleunits::MakeHero(pool);
    low->transform()->SetPosition({0, 0, 0});
    low->SetLayerOrder(300);
    BattleHero* high = battleunits::MakeHero(pool);
    high->transform()->SetPosition({0, 2, 0});
    high->SetLayerOrder(100);
    BattleHero* higher = battleunits::MakeHero(pool);
    higher->transform()->SetPosition({0, 3, 0});
    higher->SetLayerOrder(50);
    // The unit at height 0 is below the object, so its order of 300 is ignored. The unit at height
    // 3 would give 51, and the one at height 2 then gives 100 + 1, replacing the 5 set before.
    obj->SetListHeroToCheckLayerOrder({low, higher, high}, 0.5f);
    RunFrames(2);
    // Highest first, the last unit above the object wins.
    EXPECT_EQ(obj->GetLayerOrder(), 101);
    // After the time the order is left alone.
    RunFor(0.6f);
    obj->SetLayerOrder(7);
    RunFrames(2);
    EXPECT_EQ(obj->GetLayerOrder(), 7);
}

}  // namespace
