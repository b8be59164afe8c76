/*
 * Runs VerticalPoolGroup through its column layout, the coming and going of cells at the
 * viewport's edges, the size of its pool, and jumping and animated scrolls. MakeColumn builds a
 * list of equal cells and counts finished scrolls; the tests then drag, scroll or set new items
 * and compare the content position with the indices shown. Here the content's y grows from 0 as
 * the list advances, while cell positions go down into negative y. The animated tests depend on
 * exact frame counts, since each frame is one fixed step.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ScrollView.h"
#include "frame/PoolGroupFixture.h"
#include "frame/pools/VerticalPoolGroup.h"

namespace {

using Align = UIHelperEnum::VerticalAlignment;
using engine::Vec2;

// One layout: sizes feeds the size callback, content and positions are the expected results.
struct ColumnCase {
    const char* name;
    Align alignment;
    std::vector<Vec2> sizes;
    Vec2 content;
    std::vector<Vec2> positions;
};
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

// Gaps of 10 x 5 in the 400 x 300 viewport; the content is at least as wide as the viewport.
const ColumnCase kColumnCases[] = {
    {"UpperLeft",
     Align::UpperLeft,
     {{100, 50}, {100, 50}, {100, 50}},
     {400, 160},
     {{10, 0}, {10, -55}, {10, -110}}},
    {"UpperCenter",
     Align::UpperCenter,
     {{100, 50}, {100, 50}, {100, 50}},
     {400, 160},
     {{160, 0}, {160, -55}, {160, -110}}},
    {"UpperRight",
     Align::UpperRight,
     {{100, 50}, {100, 50}, {100, 50}},
     {400, 160},
     {{310, 0}, {310, -55}, {310, -110}}},
    {"SizesPerCell",
     Align::UpperRight,
     {{100, 50}, {200, 80}, {50, 20}},
     {400, 160},
     {{310, 0}, {210, -55}, {360, -140}}},
    {"WiderThanTheViewport", Align::UpperCenter, {{420, 50}}, {430, 50}, {{15, 0}}},
};

class ColumnLayoutTest : public pooltest::PoolGroupFixture,
                         public ::testing::WithParamInterface<ColumnCase> {};

// The y positions go down by each height plus the gap: after cells of 50 and 80 the third lies at
// -(50 + 5 + 80 + 5) = -140. The x starts at the gap of 10 and adds the spare width times the
// alignment: 10 + 300 / 2 = 160 centred, 10 + 300 = 310 at the right. A 420 wide cell widens the
// content to 430, and centring then uses that width: 10 + 10 / 2 = 15.
TEST_P(ColumnLayoutTest, PlacesEveryCellAndSizesTheContent) {
    const ColumnCase& c = GetParam();
    auto* column = MakeList<VerticalPoolGroup>(false, true, [&](VerticalPoolGroup& v) {
        v.m_Spacing = {10, 5};
        v.m_ChildAlignment = c.alignment;
        v.howToUseCellSize([sizes = c.sizes](int i) { return sizes[i]; });
    });
    column->setAdapter(pooltest::Ints(static_cast<int>(c.sizes.size())), true);

    EXPECT_EQ(column->listCellPos, c.positions);
    EXPECT_EQ(column->listCellSize, c.sizes);
    EXPECT_EQ(Content()->sizeDelta(), c.content);
    // The columns in the table are at most 160 high, so every cell must have its object before the
    // loop looks each one up by name.
    ASSERT_EQ(Shown().size(), c.sizes.size());
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        engine::SceneObject* cell = Find("Canvas/List/Viewport/Content/item_" + std::to_string(i));
        EXPECT_EQ(cell->transform()->anchoredPosition(), c.positions[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnLayoutTest, ::testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

class VerticalPoolGroupTest : public pooltest::PoolGroupFixture {
protected:
    // Cells of 100 x cellHeight, no gaps.
    VerticalPoolGroup* MakeColumn(int items, float cellHeight = 50) {
        auto* column = MakeList<VerticalPoolGroup>(false, true, [cellHeight](VerticalPoolGroup& v) {
            v.m_CellSize = {100, cellHeight};
        });
        // Hooked up before the items are set, so a finish reported by setAdapter itself would be
        // counted too; the tests that expect exactly one rely on there being none.
        column->onScrollFinished([this] { ++finished; });
        column->setAdapter(pooltest::Ints(items), true);
        return column;
    }
    int finished = 0;
};

TEST_F(VerticalPoolGroupTest, CellsLeaveAndComeAtTheViewportsEdgesAsThePlayerDrags) {
    // 20 cells of 50: cell 0 spans 0..-50 and cell 6 -300..-350 at rest: cell 6 touches the bottom.
    MakeColumn(20);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Cell 0's bottom edge on the top edge, cell 7's top on the bottom edge: both in use.
    ASSERT_TRUE(Drag(pooltest::kList, {0, 50}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Past them: cell 0 goes (one more unit would do), cell 8 stays out.
    ASSERT_TRUE(Drag(pooltest::kList, {0, 11}, 1));
    // The two drags add up, so 61..361 is in view: cell 0 ended at 50, cell 7 starts at 350 and
    // cell 8 only at 400.
    EXPECT_EQ(ContentPos(), (Vec2{0, 61}));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// shown is the number of cells in use, objects the number that exist; they differ when the pool
// holds a spare one.
struct PoolCase {
    int items;
    float cellHeight;
    int shown;
    int objects;
};
void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.items << " cells of " << c.cellHeight; }

// A 300 high cell fills the viewport and the next one touches its bottom edge: two in view, but the
// pool still holds the first three.
const PoolCase kPoolCases[] = {
    {1, 300, 1, 1}, {2, 300, 2, 2}, {3, 300, 2, 3}, {10, 300, 2, 3}, {10, 50, 7, 7}};

class ColumnPoolTest : public VerticalPoolGroupTest, public ::testing::WithParamInterface<PoolCase> {};

// The pool holds the cells in view or the first three items, whichever is more: three cells of 300
// show two but make three objects, two items make only two, and cells of 50 already need seven.
TEST_P(ColumnPoolTest, NewItemsLeaveAtLeastThreeObjectsInThePool) {
    const PoolCase& c = GetParam();
    MakeColumn(c.items, c.cellHeight);
    EXPECT_EQ(static_cast<int>(Shown().size()), c.shown);
    EXPECT_EQ(CellObjects(), c.objects);
}

// Without a name generator the cases are numbered, and PrintTo tells which one failed.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnPoolTest, ::testing::ValuesIn(kPoolCases));

// Cell 9 starts at 450, but the content can move only 500 - 300 = 200. From there scrollToLast has
// nowhere to go, so it must not report a second finish.
TEST_F(VerticalPoolGroupTest, ScrollToTheLastCellStopsAtTheEndOfTheContent) {
    auto* column = MakeColumn(10);
    column->scrollTo(9, 0, false);
    // 500 high in a 300 high viewport: the last cell ends at the bottom, not at the top.
    EXPECT_EQ(ContentPos(), (Vec2{0, 200}));
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(finished, 1);
    column->scrollToLast(0);
    EXPECT_EQ(finished, 1);
}

// The scroll heads for the reachable end, 200, not for cell 9's own 450. Its 0.5 s are 32 steps,
// and step n stands at (n - 1) / 32 of the way: 200 * 15 / 32 = 93.75 after 16 frames and 200 * 30
// / 32 = 187.5 after 31.
TEST_F(VerticalPoolGroupTest, AnAnimatedScrollMovesEachFixedStepAndFinishesOnce) {
    auto* column = MakeColumn(10);
    column->scrollTo(9, 0.5f, false);
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));
    // One fixed step (1/64 s) a frame; the first step sets the start, each next one 1/32 of the way.
    RunFrames(16);
    EXPECT_EQ(ContentPos(), (Vec2{0, 93.75f}));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(finished, 0);
    RunFrames(15);
    EXPECT_EQ(ContentPos(), (Vec2{0, 187.5f}));
    EXPECT_EQ(finished, 0);
    // Step 32 uses up the time and lands on the target itself, where the plain fraction would give
    // 193.75.
    RunFrames(1);
    EXPECT_EQ(ContentPos(), (Vec2{0, 200}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(column->duration, 0);
    EXPECT_EQ(Scroll()->velocity(), (Vec2{0, 0}));
    RunFrames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ContentPos(), (Vec2{0, 200}));
}

TEST_F(VerticalPoolGroupTest, ANewAnimatedScrollReplacesTheRunningOneButKeepsItsElapsedTime) {
    auto* column = MakeColumn(10);
    column->scrollTo(9, 0.5f, false);
    RunFrames(16);
    ASSERT_EQ(ContentPos(), (Vec2{0, 93.75f}));
    // From 93.75 to 100, a quarter second already gone.
    column->scrollTo(2, 0.5f, false);
    // 16 of the 32 steps are spent, so the first new step is already half way from 93.75 to 100.
    // The scroll ends 16 frames after the second call, and the replaced one never reports.
    RunFrames(1);
    EXPECT_EQ(ContentPos(), (Vec2{0, 96.875f}));
    RunFrames(15);
    EXPECT_EQ(ContentPos(), (Vec2{0, 100}));
    EXPECT_EQ(finished, 1);
}

// Emptying the list frees objects without destroying them, so the count stays at seven and three
// new items need no new object. The content keeps the viewport's width and loses its height.
TEST_F(VerticalPoolGroupTest, AnEmptyListFreesEveryObject) {
    auto* column = MakeColumn(10);
    ASSERT_EQ(CellObjects(), 7);
    column->setAdapter({}, false);
    EXPECT_EQ(Shown(), std::vector<int>{});
    EXPECT_EQ(CellObjects(), 7);
    for (const PoolObject& po : column->listPool) {
        EXPECT_TRUE(po.isAvailable);
        EXPECT_EQ(po.index, -1);
    }
    EXPECT_EQ(Content()->sizeDelta(), (Vec2{400, 0}));
    // New items take the free objects again.
    column->setAdapter(pooltest::Ints(3), true);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CellObjects(), 7);
}

TEST_F(VerticalPoolGroupTest, NewItemsKeepTheContentPlaceUnlessAskedToGoToTheFirst) {
    auto* column = MakeColumn(20);
    ASSERT_TRUE(Drag(pooltest::kList, {0, 120}));
    column->setAdapter(pooltest::Ints(20), false);
    EXPECT_EQ(ContentPos(), (Vec2{0, 120}));
    // With 120..420 in view, cell 2 (100..150) is cut at the top and cell 8 (400..450) at the
    // bottom.
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    column->setAdapter(pooltest::Ints(20), true);
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(VerticalPoolGroupTest, FittingContentCannotBeDraggedUntilItGrows) {
    auto* column = MakeList<VerticalPoolGroup>(false, true, [](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
        v.m_CancelDragIfFits = true;
    });
    // Six cells are exactly 300 high and still count as fitting, so the scroll view is switched
    // off; a seventh gives 50 units to move, enough for the drag of 40.
    column->setAdapter(pooltest::Ints(6), true);
    EXPECT_FALSE(Scroll()->enabled());
    EXPECT_FALSE(Drag(pooltest::kList, {0, 40}));
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));
    column->setAdapter(pooltest::Ints(7), false);
    EXPECT_TRUE(Drag(pooltest::kList, {0, 40}));
    EXPECT_EQ(ContentPos(), (Vec2{0, 40}));
}

}  // namespace
