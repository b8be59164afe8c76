/*
 * Covers small scene components that either tween an object set on them or switch things off when
 * they start. The tween tests call the component, check the value it sets at once, then advance
 * simulated time and check the value at the end. The start test adds its components and lets one
 * frame run.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/TranslateController.h"
#include "frame/widgets/AutoDeactiveGameObject.h"
#include "frame/widgets/AutoDisableComponent.h"
#include "frame/widgets/ScaleController.h"

namespace {

class TweenComponentsTest : public engine::testing::EngineFixture {};

TEST_F(TweenComponentsTest, ScaleJumpsToTheStartThenReachesTheEndOnEveryAxisOrOnXOnly) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Scaled");
    go->transform()->SetLocalScale({3, 3, 3});
    // The scaler sits on an object of its own, so the test shows that the tween acts on
    // m_GoTranslate.
    auto* scaler = engine::SceneObject::Create("Scaler")->Add<ScaleController>();
    scaler->m_GoTranslate = go;

    scaler->MakeScale(0.5f, 2, 0.5f, engine::Ease::Linear);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    RunFor(0.25f);
    // Half of the 0.5 s has passed, so a linear run from 0.5 to 2 stands near 0.5 + 1.5 * 0.5 =
    // 1.25; the tolerance allows for frame steps.
    EXPECT_NEAR(go->transform()->localScale().y, 1.25f, 0.05f);
    RunFor(0.3f);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{2, 2, 2}));

    scaler->MakeScaleX(0, 1, 0.5f, engine::Ease::Linear);
    // The x-only form sets y and z to 1; it does not keep the 2 left by the scale above.
    EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{0, 1, 1}));
    RunFor(0.6f);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(TweenComponentsTest, TranslateStartsAtTheFirstMarkerAndEndsAtTheSecond) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Root");
    engine::SceneObject* go = engine::SceneObject::CreateUi("Moved", root);
    engine::SceneObject* p1 = engine::SceneObject::CreateUi("P1", root);
    engine::SceneObject* p2 = engine::SceneObject::CreateUi("P2", root);
    p1->transform()->SetAnchoredPosition({-100, 20});
    p2->transform()->SetAnchoredPosition({100, 40});
    auto* mover = root->Add<TranslateController>();
    mover->m_GoTranslate = go;
    mover->m_GoPoint1 = p1;
    mover->m_GoPoint2 = p2;

    // Starting from the second marker makes the jump back to the first one visible when the tween
    // begins.
    mover->SetToPoint2();
    EXPECT_EQ(go->transform()->anchoredPosition(), (engine::Vec2{100, 40}));
    mover->MakeTranslate(0.5f, engine::Ease::Linear);
    EXPECT_EQ(go->transform()->anchoredPosition(), (engine::Vec2{-100, 20}));
    RunFor(0.6f);
    EXPECT_NEAR(go->transform()->anchoredPosition().x, 100, 0.01f);
    EXPECT_NEAR(go->transform()->anchoredPosition().y, 40, 0.01f);
}

TEST_F(TweenComponentsTest, TranslateWithoutMarkersDoesNothing) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Moved");
    go->transform()->SetAnchoredPosition({5, 6});
    auto* mover = go->Add<TranslateController>();
    mover->m_GoTranslate = go;
    mover->SetToPoint1();
    mover->MakeTranslate(0.5f, engine::Ease::Linear);
    RunFor(0.6f);
    EXPECT_EQ(go->transform()->anchoredPosition(), (engine::Vec2{5, 6}));
}

TEST_F(TweenComponentsTest, StartSwitchesOffTheListedObjectsAndTheImageButKeepsTheImageObjectActive) {
    engine::SceneObject* screen = engine::SceneObject::CreateUi("Screen");
    engine::SceneObject* a = engine::SceneObject::CreateUi("A", screen);
    engine::SceneObject* b = engine::SceneObject::CreateUi("B", screen);
    auto* image = engine::SceneObject::CreateUi("Icon", screen)->Add<engine::Image>();
    auto* hider = screen->Add<AutoDeactiveGameObject>();
    // The empty reference sits between two real ones, so b going inactive shows that the loop
    // carries on after it.
    hider->m_LstGameObject = {a, engine::Ref<engine::SceneObject>(), b};
    screen->Add<AutoDisableComponent>()->m_Image = image;
    screen->Add<AutoDisableComponent>();  // no image set: nothing to do

    EXPECT_TRUE(a->activeSelf());
    // Adding the components has changed nothing yet; the switching off comes with this frame.
    RunFrames(1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(image->sceneObject()->activeSelf());
}

}  // namespace
