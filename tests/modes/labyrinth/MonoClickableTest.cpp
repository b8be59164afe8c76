// Taps on world objects through the main camera on a driven clock: a press released under 0.16 s is a
// tap, a longer one or a drag is not, the nearest click box takes the press, and a switched-off or
// missed object gets nothing.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "modes/labyrinth/MonoClickable.h"

namespace {

class MonoClickableTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SetScreen(1280, 720);
        engine::SceneObject* camera = engine::SceneObject::Create("Camera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->Add<engine::Camera>()->SetIsMain(true);
    }
    // A one-unit click box at the world point, counting its taps.
    MonoClickable* Box(const char* name, engine::Vec3 at, int* taps) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        go->Add<engine::BoxCollider2D>();
        auto* clickable = go->Add<MonoClickable>();
        clickable->m_ClickedCb = [taps] { ++*taps; };
        return clickable;
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::Camera::Main()->WorldToScreenPoint(world).xy();
    }
    // Pressed on the point, released after held seconds (the release frame lasts that long).
    void PressFor(engine::Vec2 at, float held) {
        PressAt(at);
        RunFrames(1);
        Release();
        RunFrames(1, held);
    }
};

TEST_F(MonoClickableTest, APressReleasedUnderTheTapTimeIsATap) {
    struct Case {
        float held;
        bool tap;
    };
    for (const Case c : {Case{0.02f, true}, Case{0.15f, true}, Case{0.17f, false}, Case{0.5f, false}}) {
        int taps = 0;
        MonoClickable* box = Box("Box", {2, 1, 0}, &taps);
        PressFor(ScreenOf({2, 1, 0}), c.held);
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.held;
        engine::DestroyImmediate(box->sceneObject());
    }
}

TEST_F(MonoClickableTest, ADragIsNoTapWhereverItEnds) {
    int taps = 0;
    Box("Box", {0, 0, 0}, &taps);
    const engine::Vec2 at = ScreenOf({0, 0, 0});
    PressAt(at);
    RunFrames(1);
    for (int i = 1; i <= 12; ++i) {
        MoveTo({at.x + 20.f * static_cast<float>(i), at.y});
        RunFrames(1);
    }
    Release();
    RunFrames(1);
    EXPECT_EQ(taps, 0);
    // A quick press that ends away from the box still counts: where it is released does not matter.
    PressAt(at);
    RunFrames(1);
    MoveTo({at.x + 400, at.y});
    Release();
    RunFrames(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(MonoClickableTest, TheClickBoxNearestTheCameraTakesThePress) {
    int far = 0, near = 0;
    Box("Far", {0, 0, 0}, &far);
    Box("Near", {0.3f, 0, -1}, &near);
    PressFor(ScreenOf({0.1f, 0, 0}), 0.02f);
    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, 0);
    // Off the near box, the far one is the only one there.
    PressFor(ScreenOf({-0.45f, 0, 0}), 0.02f);
    EXPECT_EQ(far, 1);
    EXPECT_EQ(near, 1);
}

TEST_F(MonoClickableTest, AMissedOrSwitchedOffBoxGetsNoTap) {
    int taps = 0;
    MonoClickable* box = Box("Box", {0, 0, 0}, &taps);
    PressFor(ScreenOf({3, 0, 0}), 0.02f);
    EXPECT_EQ(taps, 0) << "pressed beside it";
    box->SetClickable(false);
    PressFor(ScreenOf({0, 0, 0}), 0.02f);
    EXPECT_EQ(taps, 0) << "not clickable";
    box->SetClickable(true);
    PressFor(ScreenOf({0, 0, 0}), 0.02f);
    EXPECT_EQ(taps, 1);
    // A click box of another object: this one's own collider no longer counts.
    int other = 0;
    Box("Other", {5, 0, 0}, &other);
    box->m_GoClickBox = engine::SceneObject::Find("Other");
    PressFor(ScreenOf({0, 0, 0}), 0.02f);
    EXPECT_EQ(taps, 1);
    PressFor(ScreenOf({5, 0, 0}), 0.02f);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(other, 1);
}

}  // namespace
