/*
 * Checks a component that puts UI objects at an offset from their place and tweens them to a
 * marker's position along one axis. The anchor type picks the axis and the side, and the fields
 * must be set before the object becomes active, because the slide begins when it starts. The tests
 * run frames for a set time and compare positions before, during and after the tween. One test
 * starts the slide by calling PlayAnimationUI instead.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/STranslateController.h"

namespace {

using engine::Vec2;

class STranslateControllerTest : public engine::testing::EngineFixture {
protected:
    // A screen canvas (canvas units are world units) with a marker at world (868, 420), 300 right of and
    // 100 above the centre, where the sliding objects rest.
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        marker = engine::SceneObject::CreateUi("End", canvas);
        marker->transform()->SetAnchoredPosition({300, 100});
    }
    // An inactive object at the canvas centre, so the controller's fields are set before it starts.
    engine::SceneObject* MakeSlider(AnchorType anchor, int offset) {
        engine::SceneObject* go = engine::SceneObject::CreateUi("Panel", canvas);
        go->SetActive(false);
        auto* slide = go->Add<STranslateController>();
        slide->m_posEnd = marker;
        slide->m_anchorType = anchor;
        slide->m_offset = offset;
        return go;
    }
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* marker = nullptr;
};

TEST_F(STranslateControllerTest, TopStartsAboveAndSlidesToTheMarkersHeight) {
    engine::SceneObject* panel = MakeSlider(AnchorType::TOP, 200);
    panel->SetActive(true);
    // The tolerance of 4 leaves room for a small tween step already taken within this frame.
    RunFrames(1);
    // Started 200 units up; the tween takes over from the next frame.
    EXPECT_NEAR(panel->transform()->anchoredPosition().y, 200, 4);
    RunFor(0.15f);
    float y = panel->transform()->anchoredPosition().y;
    EXPECT_GT(y, 100);
    EXPECT_LT(y, 200);
    RunFor(0.2f);
    // Exact equality is meant: the finished tween has to land on the marker's height, not merely
    // come near it.
    EXPECT_EQ(panel->transform()->position().y, marker->transform()->position().y);
    // Only the world y moved.
    EXPECT_EQ(panel->transform()->anchoredPosition(), (Vec2{0, 100}));
}

TEST_F(STranslateControllerTest, OtherAnchorsNeitherMoveNorTween) {
    for (AnchorType anchor : {AnchorType::NONE, AnchorType::TOP_LEFT, AnchorType::BOTTOM_RIGHT}) {
        engine::SceneObject* panel = MakeSlider(anchor, 200);
        panel->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(panel->transform()->anchoredPosition(), (Vec2{0, 0}));
        // An anchor without a slide must not leave an idle tween on the transform, so the tween
        // count is checked besides the position.
        EXPECT_EQ(engine::Tweens::CountFor(panel->transform()), 0);
        EXPECT_FALSE(panel->Get<STranslateController>()->m_tween.IsPlaying());
        engine::DestroyImmediate(panel);
    }
}

TEST_F(STranslateControllerTest, LeftMovesEachChildAlongX) {
    engine::SceneObject* row = MakeSlider(AnchorType::LEFT, 150);
    // With this set, the slide applies to the children instead of the object that holds the
    // component. It is set while the row is still inactive, like the other fields.
    row->Get<STranslateController>()->m_isChild = true;
    auto* a = engine::SceneObject::CreateUi("A", row);
    auto* b = engine::SceneObject::CreateUi("B", row);
    b->transform()->SetAnchoredPosition({0, -40});
    row->SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(a->transform()->anchoredPosition().x, -150, 25);
    RunFor(0.4f);
    for (auto* child : {a, b}) EXPECT_EQ(child->transform()->position().x, marker->transform()->position().x);
    // B keeps its own height of -40 and takes only x from the marker. The row stays at the canvas
    // centre, so the marker's 300 is also B's anchored x.
    EXPECT_EQ(b->transform()->anchoredPosition(), (Vec2{300, -40}));
    // The parent itself stays.
    EXPECT_EQ(row->transform()->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(STranslateControllerTest, PlayAnimationUISlidesTheListedObjectsInAfterATenthOfASecond) {
    engine::SceneObject* host = MakeSlider(AnchorType::BOTTOM, 80);
    auto* slide = host->Get<STranslateController>();
    slide->m_duration = 0.2f;
    host->SetActive(true);
    // The host runs its own slide on activation; 0.3 seconds covers its 0.2 second duration before
    // the list is played.
    RunFor(0.3f);
    auto* item = engine::SceneObject::CreateUi("Item", canvas);
    slide->lstUI = {item};
    slide->PlayAnimationUI();
    // The item jumps to its start, 80 below, at once and then waits. After 0.09 seconds it has not
    // moved; after 0.34 in total the 0.1 delay and the 0.2 tween are both over.
    EXPECT_EQ(item->transform()->anchoredPosition(), (Vec2{0, -80}));
    RunFor(0.09f);
    EXPECT_EQ(item->transform()->anchoredPosition(), (Vec2{0, -80}));
    RunFor(0.25f);
    EXPECT_EQ(item->transform()->position().y, marker->transform()->position().y);
}

}  // namespace
