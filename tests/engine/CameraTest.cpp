/*
 * Checks how an orthographic camera maps between screen pixels, the 0..1 viewport and the world,
 * and how cameras stack, carry a post material, animate their size and compete to be the main one.
 * The conversion tests compare worked positions, then send points there and back, so an error in
 * either direction shows. Aspect comes from the screen unless a camera sets its own, so the screen
 * size is set before positions are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/testing/EngineFixture.h"

namespace {

using engine::Camera;
using engine::CameraRenderType;
using engine::LogType;
using engine::SceneObject;
using engine::Vec3;

class CameraTest : public engine::testing::EngineFixture {
protected:
    // Orthographic size 5 at (10, 20, -10) on a 1000 x 500 screen: it sees x 0..20, y 15..25.
    Camera* MakeCamera(const char* name = "Main Camera", bool isMain = true) {
        // The orthographic size is not set here: the tests rely on a new camera starting at 5,
        // half the visible height. The 1000 x 500 screen gives aspect 2, hence a half width of 10.
        SetScreen(1000, 500);
        auto* camera = SceneObject::Create(name)->Add<Camera>();
        camera->transform()->SetPosition({10, 20, -10});
        camera->SetIsMain(isMain);
        return camera;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    // The tolerance is absolute and checked per axis, so a failure names the axis that is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraTest, ScreenViewportAndWorldPointsConvertBothWays) {
    Camera* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    // The z of a screen point is the distance in front of the camera, not a world z: 10 from a
    // camera at z -10 lands on world z 0, and 0 stays on the camera's own plane.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {0, 15, 0});
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 10}), {20, 25, 0});
    ExpectNear(camera->ScreenToWorldPoint({500, 250, 0}), {10, 20, -10});
    // The view starts at (0, 15) and is 20 x 10 units: (15 - 0) / 20 = 0.75 of 1000 pixels is 750,
    // and (17.5 - 15) / 10 = 0.25 of 500 is 125. Depth is 0 - (-10) = 10.
    ExpectNear(camera->WorldToScreenPoint({15, 17.5f, 0}), {750, 125, 10});
    ExpectNear(camera->ScreenToViewportPoint({250, 500, 3}), {0.25f, 1, 3});
    ExpectNear(camera->ViewportToScreenPoint({0.25f, 1, 3}), {250, 500, 3});
    ExpectNear(camera->WorldToViewportPoint({5, 20, 0}), {0.25f, 0.5f, 10});
    ExpectNear(camera->ViewportToWorldPoint({0.25f, 0.5f, 10}), {5, 20, 0});

    camera->SetOrthographicSize(2.5f);
    camera->SetAspect(1);
    // Size 2.5 with aspect 1 gives a half width of 2.5 as well, so the lower left corner is (10 -
    // 2.5, 20 - 2.5), although the screen is still twice as wide as high.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {7.5f, 17.5f, -10});
    camera->SetAspect(0);  // back to the screen's
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
}

// Each camera: a world point, where it lands in the viewport and on the screen, and a screen point
// that must come back to itself through the world.
struct ConversionCase {
    const char* name;
    int screenW, screenH;
    Vec3 position;
    float size, aspect;  // aspect 0: the screen's
    Vec3 world, viewport, screen;
};

// clang-format off
const ConversionCase kConversions[] = {
    {"wide screen, off-centre", 1000, 500, {10, 20, -10}, 5, 0, {15, 17.5f, 0}, {0.75f, 0.25f, 10}, {750, 125, 10}},
    {"headless screen, top-left corner", 1136, 640, {0, 0, -10}, 3.2f, 0, {-5.68f, 3.2f, 0}, {0, 1, 10},
     {0, 640, 10}},
    {"portrait, top centre", 640, 1136, {1, -2, -5}, 8, 0, {1, 6, 5}, {0.5f, 1, 10}, {320, 1136, 10}},
    {"square view stretched over 4:3", 800, 600, {0, 0, -10}, 2, 1, {1, -1, 0}, {0.75f, 0.25f, 10},
     {600, 150, 10}},
    {"behind the camera", 1000, 500, {0, 0, 0}, 1, 0, {-2, 1, -3}, {0, 1, -3}, {0, 500, -3}},
};
// clang-format on

TEST_F(CameraTest, ConversionsForCamerasOfSeveralSizesAndAspects) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(c.name);
        SetScreen(c.screenW, c.screenH);
        // Cameras of earlier rows stay in the scene; every conversion is asked of this row's
        // camera.
        auto* camera = SceneObject::Create(c.name)->Add<Camera>();
        camera->transform()->SetPosition(c.position);
        camera->SetOrthographicSize(c.size);
        camera->SetAspect(c.aspect);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport);
        ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen);
        // Round trips from arbitrary points.
        for (Vec3 screen : {Vec3{0, 0, 1}, Vec3{123.5f, 77, 4}, Vec3{static_cast<float>(c.screenW), 9, 0}}) {
            ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
            ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen);
            Vec3 viewport = camera->ScreenToViewportPoint(screen);
            ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint(viewport)), viewport);
        }
        // A ray starts on the camera's plane and runs straight ahead through the same world column.
        engine::Ray ray = camera->ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 0}));
        ExpectNear(ray.direction, {0, 0, 1});
        // The direction has length 1, so the ray's parameter equals the depth of a screen point.
        ExpectNear(ray.GetPoint(7), camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 7}));
        EXPECT_EQ(camera->pixelWidth(), c.screenW);
        EXPECT_EQ(camera->pixelHeight(), c.screenH);
    }
}

TEST_F(CameraTest, OnlyOverlayCamerasStackAndDestroyedOnesDropOut) {
    Camera* base = MakeCamera("Main Camera");
    Camera* ui = MakeCamera("CameraUI", false);
    Camera* other = MakeCamera("Other", false);
    // ui is not an overlay camera yet, so it is refused with a warning and the stack stays empty.
    base->AddToStack(ui);
    EXPECT_TRUE(base->stack().empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "only another Overlay camera"));
    ui->SetRenderType(CameraRenderType::Overlay);
    other->SetRenderType(CameraRenderType::Overlay);
    base->AddToStack(ui);
    base->AddToStack(other);
    base->AddToStack(ui);  // already there
    // Neither the repeated ui nor the base itself is added; the stack keeps the order of first
    // adding.
    base->AddToStack(base);
    EXPECT_EQ(base->stack(), (std::vector<Camera*>{ui, other}));
    // The stack is read with no frame run in between, so a destroyed camera must be gone from it
    // at once.
    engine::Destroy(ui->sceneObject());
    EXPECT_EQ(base->stack(), (std::vector<Camera*>{other}));
    base->RemoveFromStack(other);
    EXPECT_TRUE(base->stack().empty());
}

TEST_F(CameraTest, ThePostMaterialIsSharedWithWhoeverSetsItsValues) {
    Camera* camera = MakeCamera();
    EXPECT_EQ(camera->postMaterial(), nullptr);
    auto blit = std::make_shared<engine::Material>("TimeMono");
    camera->SetPostMaterial(blit);
    // Set after the camera got the material: the value is visible through the camera because both
    // hold the same object, not a copy.
    blit->SetFloat("_TimeMono", 0.25f);
    EXPECT_EQ(camera->postMaterial()->GetFloat("_TimeMono"), 0.25f);
}

TEST_F(CameraTest, TheOrthographicSizeTweensInGameTimeAndEndsWithTheCamera) {
    Camera* camera = MakeCamera();
    bool done = false;
    engine::tween::OrthoSize(camera, 3, 1).OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    // 32 frames are half a second, so the size is halfway from 5 to 3. With the next 40 the run
    // passes the 64 frames of the tween, and the size must stop at exactly 3.
    RunFrames(32);  // half of the second
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
    RunFrames(40);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
    EXPECT_TRUE(done);

    engine::Tween zoom = engine::tween::OrthoSize(camera, 8, 1);
    RunFrames(3);
    engine::Destroy(camera->sceneObject());
    // Destroying the camera ends its tween before another frame runs; the frames after it would
    // otherwise still drive a destroyed camera.
    EXPECT_FALSE(zoom.IsPlaying());
    RunFrames(2);
    // A null camera yields a tween that is not playing.
    EXPECT_FALSE(engine::tween::OrthoSize(nullptr, 1, 1).IsPlaying());
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledMarkedOneOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = MakeCamera("UiCamera", false);
    // A camera that is not marked as main is no fallback, even when it is the only one.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera("Main Camera");
    Camera* second = MakeCamera("Main Camera 2");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->sceneObject()->SetActive(false);
    // first is still disabled and second now sits on an inactive object, so no marked camera
    // qualifies.
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

}  // namespace
