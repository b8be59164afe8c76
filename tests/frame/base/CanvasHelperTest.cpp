/*
 * Covers finding the active canvas by name, reading its size, and the small helpers that act on
 * rectangles, children and buttons. Each test builds its own objects in the fixture's scene, calls
 * the static helpers, and reads the outcome back from those objects. The helpers accept an object
 * or one of its components, and the tests mix both forms. Null or unsuited objects belong to the
 * contract too: they give default values or no change.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Transform.h"
#include "frame/FrameTestScene.h"
#include "frame/base/CanvasHelper.h"

namespace {

using engine::SceneObject;
using frametest::MakeCanvas;

class CanvasHelperTest : public engine::testing::EngineFixture {};

TEST_F(CanvasHelperTest, GetCanvasTakesTheFirstNameInItsOrder) {
    EXPECT_EQ(CanvasHelper::GetCanvas(), nullptr);
    SceneObject* plain = MakeCanvas("Canvas");
    EXPECT_EQ(CanvasHelper::GetCanvas(), plain);
    SceneObject* popup = MakeCanvas("CanvasPopup");
    // Rank goes by name, not by age. CanvasPopup beats Canvas here, CanvasExpand then beats
    // CanvasPopup, and CanvasTopMost beats them all.
    EXPECT_EQ(CanvasHelper::GetCanvas(), popup);
    // The constant's spelling is not the one searched.
    MakeCanvas(CanvasHelper::CANVASEXPEND);
    EXPECT_EQ(CanvasHelper::GetCanvas(), popup);
    SceneObject* expand = MakeCanvas("CanvasExpand");
    EXPECT_EQ(CanvasHelper::GetCanvasNew(), expand);
    SceneObject* top = MakeCanvas("CanvasTopMost");
    EXPECT_EQ(CanvasHelper::GetCanvas(), top);
    // An inactive canvas is not found.
    top->SetActive(false);
    // The search moves on to the next name in rank when the best one is inactive, so the result is
    // CanvasExpand and not null.
    EXPECT_EQ(CanvasHelper::GetCanvas(), expand);
}

TEST_F(CanvasHelperTest, CanvasSizeOfTheNamedCanvasOrOneOneWithAnError) {
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), (engine::Vec2{1, 1}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Can not find canvas on scene"));
    SceneObject* canvas = MakeCanvas("Canvas");
    SetScreen(2272, 1280);
    // The expected size is half the screen in both directions: 2272 / 2 = 1136 and 1280 / 2 = 640.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), (engine::Vec2{1136, 640}));
    EXPECT_EQ(CanvasHelper::GetCanvasSize(canvas), (engine::Vec2{1136, 640}));
}

TEST_F(CanvasHelperTest, RectangleHelpersAndTheirDefaults) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* box = SceneObject::CreateUi("Box", canvas);
    SceneObject* plain = SceneObject::Create("Plain");

    CanvasHelper::SetSize(box, {300, 120});
    EXPECT_EQ(CanvasHelper::GetSize(box), (engine::Vec2{300, 120}));
    CanvasHelper::SetPosition(box, engine::Vec2{12, -8});
    EXPECT_EQ(CanvasHelper::GetPosition(box), (engine::Vec2{12, -8}));
    EXPECT_EQ(CanvasHelper::GetPosition(box->transform()), (engine::Vec2{12, -8}));
    CanvasHelper::SetScale(box->transform(), 2.f);
    // One number scales x and y only; z stays 1, so 2 gives {2, 2, 1}.
    EXPECT_EQ(box->transform()->localScale(), (engine::Vec3{2, 2, 1}));
    CanvasHelper::SetScale(box, engine::Vec2{0.5f, 3});
    EXPECT_EQ(box->transform()->localScale(), (engine::Vec3{0.5f, 3, 1}));

    // Without a rectangle, or without an object, the defaults.
    EXPECT_EQ(CanvasHelper::GetSize(plain), (engine::Vec2{1, 1}));
    EXPECT_EQ(CanvasHelper::GetPosition(plain), (engine::Vec2{0, 0}));
    CanvasHelper::SetPosition(plain, engine::Vec2{5, 5});
    // The object has a transform but no rectangle, so the position is dropped and not written to
    // the transform instead.
    EXPECT_EQ(plain->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    // A typed null selects the object form of each helper. The calls below that have no
    // expectation pass simply by returning.
    SceneObject* none = nullptr;
    EXPECT_EQ(CanvasHelper::GetSize(none), (engine::Vec2{1, 1}));
    CanvasHelper::SetScale(none, 2.f);
    CanvasHelper::DestroyObject(none);
    CanvasHelper::ClearChild(none);
    CanvasHelper::DisableButton(none);
}

TEST_F(CanvasHelperTest, ClearChildLeavesTheParentEmptyAtOnce) {
    SceneObject* parent = SceneObject::Create("Parent");
    engine::Ref<SceneObject> a(SceneObject::Create("A", parent));
    engine::Ref<SceneObject> b(SceneObject::Create("B", parent));
    CanvasHelper::ClearChild(parent->transform());
    // The parent has to count zero children before a frame has run, so a caller can refill it at
    // once. The children themselves need only be gone after the frame, which the two references
    // show.
    EXPECT_EQ(parent->childCount(), 0);
    RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(CanvasHelperTest, ButtonsAreSwitchedOnTheirObject) {
    SceneObject* go = SceneObject::CreateUi("Button");
    auto* button = go->Add<engine::Button>();
    CanvasHelper::DisableButton(go);
    EXPECT_FALSE(button->interactable());
    CanvasHelper::EnableButton(button);
    EXPECT_TRUE(button->interactable());
    CanvasHelper::DisableButton(go->transform());
    EXPECT_FALSE(button->interactable());
    // An object without a button is left alone.
    CanvasHelper::EnableButton(SceneObject::Create("NoButton"));
}

}  // namespace
