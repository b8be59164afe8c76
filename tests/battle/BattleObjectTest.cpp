/*
 * Runs the pooled battle effects on the fixture's clock and checks how they are placed, mirrored
 * and scaled, and when they give themselves back to the pool. Templates are registered before the
 * pool is asked for an effect, which it returns active. When the effect's callback fires, the
 * object goes inactive and is marked available for the next request. Timed tests look shortly
 * before and shortly after the expected moment. The veil tests add a small animator whose end clip
 * triggers the return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BattleObjectsSupport.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/SortingGroup.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

namespace {

using namespace battleobjects;
using engine::SceneObject;

// Registered by the camera test itself, because it needs a camera on the effect.
constexpr const char* kCamBoom = "Effects/CamBoom";

class BattleObjectTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAll();
        pool = MakePool();
    }

    // A bare object with a mesh node and a scale node.
    PrefabsEffect* MakeObject() {
        // Built by hand without the pool, so the node references a template would fill are set
        // here. This keeps the placement tests free of timing and callbacks.
        SceneObject* go = SceneObject::Create("Fx");
        auto* fx = go->Add<PrefabsEffect>();
        fx->m_GoMesh = engine::Ref<SceneObject>(SceneObject::Create("Mesh", go));
        fx->m_GoScale = engine::Ref<SceneObject>(SceneObject::Create("Scale", go));
        return fx;
    }

    KvPool* pool = nullptr;
};

// Facing right is set twice on purpose: a call that simply flipped the sign of x would be back at
// 1 after the second one.
TEST_F(BattleObjectTest, FacingMirrorsTheMeshOnce) {
    PrefabsEffect* fx = MakeObject();
    EXPECT_EQ(fx->GetFacingDirection(), GameDirection::LEFT);
    fx->SetFacingDirection(GameDirection::RIGHT);
    fx->SetFacingDirection(GameDirection::RIGHT);
    EXPECT_FLOAT_EQ(fx->m_GoMesh->transform()->localScale().x, -1);
    EXPECT_EQ(fx->GetFacingDirection(), GameDirection::RIGHT);
    fx->SetFacingDirection(GameDirection::LEFT);
    EXPECT_FLOAT_EQ(fx->m_GoMesh->transform()->localScale().x, 1);
    EXPECT_EQ(fx->GetFacingDirection(), GameDirection::LEFT);
}

// Particles are turned by -180 degrees about y instead of being mirrored with a negative scale.
// The tilt of 10 and 30 on the other axes must survive both turns.
TEST_F(BattleObjectTest, ParticleFacingTurnsAboutTheVerticalAxisKeepingTheOthers) {
    PrefabsEffect* fx = MakeObject();
    fx->m_GoMesh->transform()->SetLocalEulerAngles({10, 0, 30});
    fx->SetFacingDirectionParticle(GameDirection::RIGHT);
    engine::Vec3 angles = fx->m_GoMesh->transform()->localEulerAngles();
    EXPECT_FLOAT_EQ(angles.x, 10);
    EXPECT_FLOAT_EQ(angles.y, -180);
    EXPECT_FLOAT_EQ(angles.z, 30);
    fx->SetFacingDirectionParticle(GameDirection::LEFT);
    EXPECT_FLOAT_EQ(fx->m_GoMesh->transform()->localEulerAngles().y, 0);
}

// SetScale leaves z at 1, while the particle form scales all three axes.
TEST_F(BattleObjectTest, ScaleForms) {
    PrefabsEffect* fx = MakeObject();
    fx->SetScale(0.6f);
    engine::Vec3 s = fx->m_GoScale->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, 0.6f);
    EXPECT_FLOAT_EQ(s.y, 0.6f);
    EXPECT_FLOAT_EQ(s.z, 1);
    fx->SetScaleParticleSkill(0.6f);
    EXPECT_FLOAT_EQ(fx->m_GoScale->transform()->localScale().z, 0.6f);
    // Without the nodes nothing happens.
    fx->m_GoScale = nullptr;
    fx->m_GoMesh = nullptr;
    fx->SetScale(2);
    fx->SetFacingDirection(GameDirection::RIGHT);
    // Facing is still LEFT after RIGHT was requested, so without a mesh the request is dropped and
    // not remembered.
    EXPECT_EQ(fx->GetFacingDirection(), GameDirection::LEFT);
}

TEST_F(BattleObjectTest, SizeIsTheBoxOrOne) {
    PrefabsEffect* fx = MakeObject();
    engine::Vec2 size = fx->GetSize();
    EXPECT_FLOAT_EQ(size.x, 1);
    EXPECT_FLOAT_EQ(size.y, 1);
    auto* box = fx->sceneObject()->Add<engine::BoxCollider2D>();
    box->SetSize({2, 3});
    size = fx->GetSize();
    EXPECT_FLOAT_EQ(size.x, 2);
    EXPECT_FLOAT_EQ(size.y, 3);
}

// The parent sits at 5, so a world x of 1 has to come out as a local x of 1 - 5 = -4. Writing the
// local position instead would leave 1 there.
TEST_F(BattleObjectTest, PositionAndRotationAreWorldPlacement) {
    PrefabsEffect* fx = MakeObject();
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetLocalPosition({5, 5, 0});
    fx->sceneObject()->SetParent(parent);
    fx->SetPosition({1, 2});
    EXPECT_FLOAT_EQ(fx->GetPosition().x, 1);
    EXPECT_FLOAT_EQ(fx->transform()->localPosition().x, -4);
    fx->SetRotation(45);
    EXPECT_FLOAT_EQ(fx->transform()->eulerAngles().z, 45);
}

// The effect is still active at 0.45 s and gone by 0.55 s.
TEST_F(BattleObjectTest, ATemplateEffectReturnsItselfAfterItsTime) {
    SceneObject* go = pool->GetSkillEffectPrefabPool(PrefabEffect(kBoom, "Boom"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Boom");
    auto* fx = go->Get<PrefabsEffect>();
    ASSERT_NE(fx->m_GoScale->FindChild("Boom(Clone)"), nullptr);
    RunFor(0.45f);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(fx->m_Available);
    // The next use counts from 0 again.
    EXPECT_EQ(pool->GetSkillEffectPrefabPool(PrefabEffect(kBoom)), go);
    RunFor(0.45f);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(go->activeSelf());
}

// Without a callback nothing ends the effect, so whoever took it has to give it back.
TEST_F(BattleObjectTest, AnEffectWithoutCallbackNeverReturnsItself) {
    SceneObject* go = pool->GetSkillEffectPrefabPool(PrefabEffect(kStill));
    ASSERT_NE(go, nullptr);
    RunFor(3);
    EXPECT_TRUE(go->activeSelf());
}

// Two setters need the group. The second must find the one the first created, hence the count of
// exactly one.
TEST_F(BattleObjectTest, SortingGroupMadeOnDemand) {
    SceneObject* go = pool->GetSkillEffectPrefabPool(PrefabEffect(kStill));
    auto* fx = go->Get<PrefabsEffect>();
    fx->SetLayerOrder(130);
    fx->SetSortingLayer("Default");
    auto* group = go->Get<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sortingOrder(), 130);
    EXPECT_EQ(go->GetAll<engine::SortingGroup>().size(), 1u);
}

TEST_F(BattleObjectTest, ABodyTemplateEffectReturnsThroughItsBodyCallback) {
    SceneObject* go = pool->GetBodyEffectPrefab(PrefabEffect(kBodyBoom));
    ASSERT_NE(go, nullptr);
    RunFor(0.35f);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(go->Get<SkillBodyEffect>()->m_Available);
}

// For its 0.5 s the effect's camera replaces the main one: the canvas points to it and the main
// camera is disabled. Both must be restored when the effect ends, or the battle would stay bound
// to the camera of an inactive object.
TEST_F(BattleObjectTest, ACameraEffectShowsTheBattleThroughItsCameraForItsTime) {
    SceneObject* mainGo = SceneObject::Create("MainCamera");
    auto* mainCamera = mainGo->Add<engine::Camera>();
    SceneObject* uiGo = SceneObject::Create("CameraUI");
    auto* ui = uiGo->Add<engine::Camera>();
    ui->SetRenderType(engine::CameraRenderType::Overlay);
    auto* canvas = SceneObject::Create("CanvasBattle")->Add<engine::Canvas>();
    canvas->SetWorldCamera(mainCamera);
    engine::Templates::Register(kCamBoom, [](engine::TreeBuilder& b) {
        b.Add<engine::Camera>();
        b.Add<PrefabCameraEffectCallBack>([](PrefabCameraEffectCallBack& c) { c.timeAnimDone = 0.5f; });
        b.Ref(&PrefabCameraEffectCallBack::cameraShader, "");
    });

    SceneObject* go = pool->GetSkillEffectPrefabPool(PrefabEffect(kCamBoom));
    ASSERT_NE(go, nullptr);
    auto* effectCamera = go->FindInChildren<PrefabCameraEffectCallBack>()->cameraShader.get();
    EXPECT_EQ(canvas->worldCamera(), effectCamera);
    EXPECT_FALSE(mainCamera->enabled());
    // The overlay UI camera is looked for in the effect camera's stack after one frame has run,
    // unlike the canvas switch, which is checked straight after the request.
    RunFrames(1);
    ASSERT_EQ(effectCamera->stack().size(), 1u);
    EXPECT_EQ(effectCamera->stack()[0], ui);

    RunFor(0.6f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_EQ(canvas->worldCamera(), mainCamera);
}

class BlackVeilEffectTest : public BattleObjectTest {
protected:
    void SetUp() override {
        BattleObjectTest::SetUp();
        auto end = std::make_shared<engine::AnimationClip>("BlackSkillEnd", 0.3f);
        // The event sits at the very end of the 0.3 s clip and is what sends the veil back to the
        // pool. Without it the veil would stay on its last frame.
        end->AddEvent({0.3f, "AnimationDone", ""});
        auto controller = std::make_shared<engine::AnimatorController>(
            "Veil", std::vector<std::shared_ptr<engine::AnimationClip>>{
                        std::make_shared<engine::AnimationClip>("BlackVeilAni", 0.5f, true), end});
        engine::Templates::Register(kVeil, [controller](engine::TreeBuilder& b) {
            b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
            b.Add<BlackVeilEffect>();
            b.Ref(&BlackVeilEffect::m_Animator, "");
        });
        veilGo = pool->GetPooledObject(kVeil);
        veil = veilGo->Get<BlackVeilEffect>();
    }

    // Returns an empty string when no clip is playing, so a comparison fails cleanly and does not
    // read through null.
    std::string Clip() const {
        auto* clip = veil->m_Animator->currentClip();
        return clip ? clip->name() : "";
    }

    SceneObject* veilGo = nullptr;
    BlackVeilEffect* veil = nullptr;
};

// The end clip starts at 1.0 s, between the checks at 0.95 s and 1.05 s. The veil stays active
// through that clip and is back in the pool by 1.4 s, after the event at 1.3 s.
TEST_F(BlackVeilEffectTest, ShowsForItsTimeThenEndsAndReturnsToThePool) {
    veil->PlayAnimation(1.0f);
    EXPECT_EQ(Clip(), "BlackVeilAni");
    RunFor(0.95f);
    EXPECT_EQ(Clip(), "BlackVeilAni");
    RunFor(0.1f);
    EXPECT_EQ(Clip(), "BlackSkillEnd");
    EXPECT_TRUE(veilGo->activeSelf());
    RunFor(0.35f);
    EXPECT_FALSE(veilGo->activeSelf());
    EXPECT_TRUE(veil->m_Available);
}

// The sign of the time selects the behaviour: below zero the end clip starts on the next frame and
// m_TimeShow goes back to 0, while zero means no countdown, so the veil stays up.
TEST_F(BlackVeilEffectTest, ANegativeTimeEndsOnTheNextFrameAndZeroNever) {
    veil->PlayAnimation(-1);
    RunFrames(1);
    EXPECT_EQ(Clip(), "BlackSkillEnd");
    EXPECT_EQ(veil->m_TimeShow, 0);

    // Called while the end clip is still running, so it also shows that a new start replaces an
    // ending already under way.
    veil->PlayAnimation(0);
    RunFor(3);
    EXPECT_EQ(Clip(), "BlackVeilAni");
    EXPECT_TRUE(veilGo->activeSelf());
}

// The receiver is reached by its name, as an animation event would do it. The first call comes
// before a callback is set and must be ignored, so the counter ends at 1.
TEST_F(BattleObjectTest, AnimatorListenerPassesTheEndOn) {
    SceneObject* go = SceneObject::Create("Text");
    auto* listener = go->Add<AnimatorListener>();
    go->CallReceiver("AnimationDone");  // no callback: nothing
    int calls = 0;
    listener->m_AnimationDoneCb = [&calls] { ++calls; };
    go->CallReceiver("AnimationDone");
    EXPECT_EQ(calls, 1);
}

}  // namespace
