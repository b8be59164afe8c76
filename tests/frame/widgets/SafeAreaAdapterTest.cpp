/*
 * Places buttons with an adapter on a simulated screen with unsafe edges and reads where they
 * stand after a frame. SetUp gives the screen and a canvas of the same size, and PlacedWith makes
 * one button per anchor type. The expected shift is the inset, converted to canvas units, times
 * 0.75.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/SafeAreaAdapter.h"

namespace {

class SafeAreaAdapterTest : public engine::testing::EngineFixture {
protected:
    // Insets in px on a 1136 x 640 screen whose canvas is as large: left 40, right 60, bottom 20, top 32.
    void SetUp() override {
        EngineFixture::SetUp();
        // The rectangle is x, y, width, height with y counted from the bottom, so the top inset is
        // 640 - 20 - 588 = 32.
        SetScreen(1136, 640, {40, 20, 1136 - 40 - 60, 640 - 20 - 32});
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
    }

    engine::Vec2 PlacedWith(AnchorType anchor, engine::SceneObject* parent) {
        auto* go = engine::SceneObject::CreateUi("Button", parent);
        go->transform()->SetAnchoredPosition({10, 10});
        // The anchor type is set before the first frame, because the adapter reads it when it
        // starts.
        go->Add<SafeAreaAdapter>()->m_AnchorType = anchor;
        RunFrames(1);
        return go->transform()->anchoredPosition();
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(SafeAreaAdapterTest, MovesByThreeQuartersOfThePaddingOnItsAnchorsSides) {
    // Scaled paddings: left 30, right 45, bottom 15, top 24.
    struct Case {
        AnchorType anchor;
        engine::Vec2 at;
    };
    // Left and bottom paddings are added, right and top ones subtracted: TOP_LEFT gives 10 + 30 =
    // 40 and 10 - 24 = -14. A value outside the enum behaves like NONE.
    const Case cases[] = {
        {AnchorType::NONE, {10, 10}},          {AnchorType::TOP_LEFT, {40, -14}},
        {AnchorType::TOP_RIGHT, {-35, -14}},   {AnchorType::BOTTOM_LEFT, {40, 25}},
        {AnchorType::BOTTOM_RIGHT, {-35, 25}}, {AnchorType::LEFT, {40, 10}},
        {AnchorType::RIGHT, {-35, 10}},        {AnchorType::TOP, {10, -14}},
        {AnchorType::BOTTOM, {10, 25}},        {static_cast<AnchorType>(9), {10, 10}},
    };
    for (const Case& c : cases) {
        engine::Vec2 at = PlacedWith(c.anchor, canvas);
        EXPECT_FLOAT_EQ(at.x, c.at.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(at.y, c.at.y) << static_cast<int>(c.anchor);
    }
}

TEST_F(SafeAreaAdapterTest, TheMoveIsAddedOnceWhenItStarts) {
    auto* go = engine::SceneObject::CreateUi("Button", canvas);
    auto* adapter = go->Add<SafeAreaAdapter>();
    adapter->m_AnchorType = AnchorType::BOTTOM;
    // The bottom inset gives 20 * 0.75 = 15; a move repeated in each of the three frames would
    // give 45.
    RunFrames(3);
    EXPECT_FLOAT_EQ(go->transform()->anchoredPosition().y, 15);
}

TEST_F(SafeAreaAdapterTest, TheGivenCanvasSetsTheScale) {
    // A canvas at half the screen's resolution halves the paddings.
    auto* half = engine::SceneObject::CreateUi("Half");
    auto* halfCanvas = half->Add<engine::Canvas>();
    halfCanvas->SetReferenceResolution({568, 320});
    auto* go = engine::SceneObject::CreateUi("Button", half);
    auto* adapter = go->Add<SafeAreaAdapter>();
    adapter->m_Canvas = halfCanvas;
    adapter->m_AnchorType = AnchorType::LEFT;
    RunFrames(1);
    // 40 px are 20 units on this canvas, and 20 * 0.75 = 15.
    EXPECT_FLOAT_EQ(go->transform()->anchoredPosition().x, 15);
}

TEST_F(SafeAreaAdapterTest, WithoutACanvasNothingMoves) {
    engine::DestroyImmediate(canvas);
    EXPECT_EQ(PlacedWith(AnchorType::TOP_LEFT, nullptr), engine::Vec2(10, 10));
}

}  // namespace
