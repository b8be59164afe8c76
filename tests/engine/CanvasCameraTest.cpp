#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/UiGeometry.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using uitest::Box;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

class CanvasCameraTest : public engine::testing::UiFixture {
protected:
    Camera* MakeCamera(const char* name, Vec3 at, float size, bool isMain) {
        auto* camera = SceneObject::Create(name)->Add<Camera>();
        camera->transform()->SetPosition(at);
        camera->SetOrthographicSize(size);
        camera->SetIsMain(isMain);
        return camera;
    }

    // 200 x 100 canvas units at world scale 0.01 centred on centre: 2 x 1 world units. "Left" covers
    // its left half.
    SceneObject* WorldCanvas(Vec3 centre, Camera* worldCamera = nullptr) {
        SceneObject* root = RootCanvas("WorldCanvas");
        auto* canvas = root->Get<Canvas>();
        canvas->SetRenderMode(RenderMode::World);
        canvas->SetWorldCamera(worldCamera);
        Transform* t = root->transform();
        t->SetAnchorMin({0, 0});
        t->SetAnchorMax({0, 0});
        t->SetPivot({0.5f, 0.5f});
        t->SetSizeDelta({200, 100});
        t->SetLocalPosition(centre);
        t->SetLocalScale({0.01f, 0.01f, 1});
        Panel("Left", root, {0, 0, 100, 100})->Add<Button>();
        return root;
    }

    std::string TopHitAt(Vec3 screen) const {
        auto hits = EventSystem::RaycastAll(screen.xy());
        return hits.empty() ? "" : hits.front().object->path();
    }
};

// A world canvas is hit through the camera that sees it, in canvas units, not as if those were pixels.
TEST_F(CanvasCameraTest, WorldCanvasesAreHitThroughTheirCamera) {
    SetScreen(1000, 500);
    Camera* main = MakeCamera("Main Camera", {0, 0, -10}, 5, true);  // sees x -10..10, y -5..5
    Camera* side = MakeCamera("Side", {100, 0, -10}, 2.5f, false);
    struct Case {
        const char* name;
        Camera* worldCamera;  // null: the main camera
        Vec3 canvasCentre;
        Camera* looking;
        Vec3 world;
        const char* hit;
    };
    const Case cases[] = {
        {"left half, main camera", nullptr, {3, 1, 0}, main, {2.5f, 1, 0}, "WorldCanvas/Left"},
        {"left edge inclusive", nullptr, {3, 1, 0}, main, {2, 0.5f, 0}, "WorldCanvas/Left"},
        {"right half has no graphic", nullptr, {3, 1, 0}, main, {3.5f, 1, 0}, ""},
        {"above the canvas", nullptr, {3, 1, 0}, main, {2.5f, 1.6f, 0}, ""},
        {"own world camera, zoomed", side, {100.5f, -0.25f, 0}, side, {99.9f, 0, 0}, "WorldCanvas/Left"},
        {"own world camera, not the main one", side, {100.5f, -0.25f, 0}, side, {101, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* canvas = WorldCanvas(c.canvasCentre, c.worldCamera);
        EXPECT_EQ(TopHitAt(c.looking->WorldToScreenPoint(c.world)), c.hit);
        DestroyImmediate(canvas);
    }
}

TEST_F(CanvasCameraTest, ClicksAndCentresOfWorldCanvasesGoThroughTheCamera) {
    SetScreen(1000, 500);
    MakeCamera("Main Camera", {0, 0, -10}, 5, true);
    WorldCanvas({3, 1, 0});
    // Centre of Left: world (2.5, 1) -> screen (625, 300).
    EXPECT_EQ(CenterOf("WorldCanvas/Left"), Vec2(625, 300));
    EXPECT_TRUE(Click("WorldCanvas/Left"));
}

TEST_F(CanvasCameraTest, CameraCanvasesFillTheirCameraAndFollowIt) {
    SetScreen(1136, 640);
    Camera* camera = MakeCamera("CameraUI", {50, 20, -10}, 4, false);
    SceneObject* root = RootCanvas("CanvasBattle");
    auto* canvas = root->Get<Canvas>();
    canvas->SetRenderMode(RenderMode::Camera);
    canvas->SetWorldCamera(camera);
    SceneObject* panel = Panel("Panel", root, {100, 100, 200, 100});
    panel->Add<Button>();

    // Canvas units still span the screen (1136 x 640), but live in the camera's world:
    // 8 world units over 640 units, 100 in front of the camera.
    EXPECT_EQ(canvas->size(), Vec2(1136, 640));
    Vec3 centre = panel->transform()->TransformPoint({100, 50, 0});
    EXPECT_NEAR(centre.x, 50 + (200 - 568) * 0.0125f, 1e-4f);
    EXPECT_NEAR(centre.y, 20 + (150 - 320) * 0.0125f, 1e-4f);
    EXPECT_NEAR(centre.z, 90, 1e-4f);
    EXPECT_EQ(TopHitAt({200, 150, 0}), "CanvasBattle/Panel");
    EXPECT_TRUE(Click("CanvasBattle/Panel"));

    // Moved and zoomed, the camera takes the canvas along: the same pixels hit the same widget.
    camera->transform()->SetPosition({-7, 3, -10});
    camera->SetOrthographicSize(2);
    RunFrames(1);
    centre = panel->transform()->TransformPoint({100, 50, 0});
    EXPECT_NEAR(centre.x, -7 + (200 - 568) * 0.00625f, 1e-4f);
    EXPECT_EQ(TopHitAt({200, 150, 0}), "CanvasBattle/Panel");
    EXPECT_EQ(TopHitAt({99, 150, 0}), "");
    EXPECT_NEAR(CenterOf("CanvasBattle/Panel").x, 200, 1e-3f);
    EXPECT_NEAR(CenterOf("CanvasBattle/Panel").y, 150, 1e-3f);

    // A disabled camera leaves the canvas to the screen, as an overlay.
    camera->SetEnabled(false);
    EXPECT_EQ(canvas->eventCamera(), nullptr);
    RunFrames(1);
    EXPECT_EQ(TopHitAt({200, 150, 0}), "CanvasBattle/Panel");
    EXPECT_EQ(panel->transform()->TransformPoint({100, 50, 0}), Vec3(200, 150, 0));

    // Back on, then destroyed: the canvas follows it again, then returns to the screen.
    camera->SetEnabled(true);
    RunFrames(1);
    EXPECT_NE(panel->transform()->TransformPoint({100, 50, 0}), Vec3(200, 150, 0));
    DestroyImmediate(camera->sceneObject());
    RunFrames(1);
    EXPECT_EQ(canvas->worldCamera(), nullptr);
    EXPECT_EQ(panel->transform()->TransformPoint({100, 50, 0}), Vec3(200, 150, 0));
    EXPECT_TRUE(Click("CanvasBattle/Panel"));
}

TEST_F(CanvasCameraTest, TheEventCameraFollowsTheRenderMode) {
    Camera* main = MakeCamera("Main Camera", {0, 0, -10}, 5, true);
    Camera* own = MakeCamera("Own", {0, 0, -10}, 5, false);
    SceneObject* root = RootCanvas();
    auto* canvas = root->Get<Canvas>();
    auto* nested = Box("Nested", root, {0, 0, 10, 10})->Add<Canvas>();
    EXPECT_EQ(canvas->eventCamera(), nullptr);  // overlay
    canvas->SetRenderMode(RenderMode::Camera);
    EXPECT_EQ(canvas->eventCamera(), nullptr);  // no camera: drawn as an overlay
    canvas->SetWorldCamera(own);
    EXPECT_EQ(nested->eventCamera(), own);
    canvas->SetRenderMode(RenderMode::World);
    EXPECT_EQ(canvas->eventCamera(), own);
    canvas->SetWorldCamera(nullptr);
    EXPECT_EQ(nested->eventCamera(), main);
}

}  // namespace
