#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vec3;

class CameraTest : public engine::testing::EngineFixture {
protected:
    // Orthographic size 5 at (10, 20, -10) on a 1000 x 500 screen: it sees x 0..20, y 15..25.
    Camera* MakeCamera(const char* name = "Main Camera", bool isMain = true) {
        SetScreen(1000, 500);
        auto* camera = SceneObject::Create(name)->Add<Camera>();
        camera->transform()->SetPosition({10, 20, -10});
        camera->SetIsMain(isMain);
        return camera;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraTest, ScreenViewportAndWorldPointsConvertBothWays) {
    Camera* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {0, 15, 0});
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 10}), {20, 25, 0});
    ExpectNear(camera->ScreenToWorldPoint({500, 250, 0}), {10, 20, -10});
    ExpectNear(camera->WorldToScreenPoint({15, 17.5f, 0}), {750, 125, 10});
    ExpectNear(camera->ScreenToViewportPoint({250, 500, 3}), {0.25f, 1, 3});
    ExpectNear(camera->ViewportToScreenPoint({0.25f, 1, 3}), {250, 500, 3});
    ExpectNear(camera->WorldToViewportPoint({5, 20, 0}), {0.25f, 0.5f, 10});
    ExpectNear(camera->ViewportToWorldPoint({0.25f, 0.5f, 10}), {5, 20, 0});

    camera->SetOrthographicSize(2.5f);
    camera->SetAspect(1);
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {7.5f, 17.5f, -10});
    camera->SetAspect(0);  // back to the screen's
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledMarkedOneOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = MakeCamera("UiCamera", false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera("Main Camera");
    Camera* second = MakeCamera("Main Camera 2");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

}  // namespace
