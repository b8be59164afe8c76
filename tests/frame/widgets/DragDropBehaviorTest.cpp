/*
 * Checks an item that tells clicks from drags by how far the pointer travels between press and
 * release. Subclasses learn the outcome through OnItemClick and OnItemDrop, which the test item
 * records. Dragging is off until mEnableDragDrop is set, while clicks and coming to the front work
 * without it. Positions are measured from the centre of the canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/DragDropBehavior.h"

namespace {

class Item : public DragDropBehavior {
public:
    void OnItemClick() override { ++clicks; }
    void OnItemDrop(engine::Vec2 dropPosition) override { drops.push_back(dropPosition); }
    int clicks = 0;
    std::vector<engine::Vec2> drops;
};

class DragDropBehaviorTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The order of creation puts the item between two siblings, at index 1, so that coming to
        // the front is a visible change. The last widget is moved aside to keep it from covering
        // the item.
        MakeWidget("Other", {50, 50});
        item = MakeWidget("Hero", {100, 100})->Add<Item>();
        MakeWidget("Last", {10, 10})->transform()->SetAnchoredPosition({400, 200});
        RunFrames(1);
    }

    // Press at the item's centre, move by offset, release.
    void PressMoveRelease(engine::Vec2 offset) {
        // The centre is read once, before the press, so the release offset does not depend on
        // whether the item moves.
        const engine::Vec2 at = CenterOf("Canvas/Hero");
        PressAt(at);
        RunFrames(1);
        MoveTo(at + offset);
        RunFrames(1);
        Release();
        RunFrames(1);
    }

    Item* item = nullptr;
};

TEST_F(DragDropBehaviorTest, CanvasPositionsAreRelativeToTheCanvasCentre) {
    EXPECT_EQ(item->mSizeCanvas, (engine::Vec2{1136, 640}));
    EXPECT_EQ(item->ConvertMousePointerToCanvasPosition({568, 320}), (engine::Vec2{0, 0}));
    // Half the canvas is subtracted from the pointer: 0 - 568 = -568 and 640 - 320 = 320.
    EXPECT_EQ(item->ConvertMousePointerToCanvasPosition({0, 640}), (engine::Vec2{-568, 320}));
}

TEST_F(DragDropBehaviorTest, AReleaseUnderTwentyUnitsFromThePressIsAClick) {
    struct Case {
        engine::Vec2 offset;
        int clicks;
    };
    // The distance is the straight line: (15, 15) is about 21.2 long and no click, though each
    // part is under 20. Exactly 20 is already too far.
    const Case cases[] = {{{0, 0}, 1}, {{19, 0}, 1}, {{20, 0}, 0}, {{0, -19}, 1}, {{15, 15}, 0}};
    for (const Case& c : cases) {
        item->clicks = 0;
        PressMoveRelease(c.offset);
        EXPECT_EQ(item->clicks, c.clicks) << c.offset.x << ", " << c.offset.y;
        EXPECT_TRUE(item->drops.empty());  // dragging is off
    }
    EXPECT_EQ(item->transform()->anchoredPosition(), (engine::Vec2{0, 0}));
}

TEST_F(DragDropBehaviorTest, APressBringsTheItemToTheFront) {
    ASSERT_EQ(item->sceneObject()->siblingIndex(), 1);
    PressMoveRelease({0, 0});
    EXPECT_EQ(item->sceneObject()->siblingIndex(), 2);
}

TEST_F(DragDropBehaviorTest, AnEnabledItemFollowsThePointerAndReportsItsDrop) {
    item->mEnableDragDrop = true;
    item->SetPosition({10, 20});
    // Five steps of (20, -10): the drag begins at the first step, so the item follows the other four.
    ASSERT_TRUE(Drag("Canvas/Hero", {100, -50}));
    // Four steps add (80, -40) to the start at (10, 20), which gives (90, -20).
    EXPECT_EQ(item->GetPosition(), (engine::Vec2{90, -20}));
    EXPECT_EQ(item->drops, (std::vector<engine::Vec2>{{90, -20}}));
    EXPECT_EQ(item->clicks, 0);
}

TEST_F(DragDropBehaviorTest, MoveToPositionGlidesThereInAFifthOfASecond) {
    item->MoveToPosition({64, 0});
    // After one frame the item must be on its way but not there, which rules out a plain jump.
    RunFrames(1);
    EXPECT_GT(item->GetPosition().x, 0);
    EXPECT_LT(item->GetPosition().x, 64);
    RunFor(0.25f);
    EXPECT_EQ(item->GetPosition(), (engine::Vec2{64, 0}));
}

TEST_F(DragDropBehaviorTest, WithoutARectangleNothingMoves) {
    // Create, unlike CreateUi, gives the object no rectangle, so both moves are ignored and the
    // position reads as zero.
    auto* plain = engine::SceneObject::Create("Plain")->Add<Item>();
    RunFrames(1);
    plain->SetPosition({5, 5});
    plain->MoveToPosition({5, 5});
    EXPECT_EQ(plain->GetPosition(), (engine::Vec2{0, 0}));
}

}  // namespace
