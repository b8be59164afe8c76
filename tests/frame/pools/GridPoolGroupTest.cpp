/*
 * Checks where a grid list puts its cells, how large it makes the content and which cells have
 * objects as the view scrolls. A table of layouts runs through one parameterised test that
 * compares the computed positions with the real cell objects. The other tests cover a constraint
 * below one, dragging, scrolling to an index and blocking the drag while the content fits. Each
 * list is configured in the callback given to MakeList, and setAdapter then lays it out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ScrollView.h"
#include "frame/PoolGroupFixture.h"
#include "frame/pools/GridPoolGroup.h"

namespace {

using Align = UIHelperEnum::GridAlignment;
using Axis = UIHelperEnum::StartAxis;
using engine::Vec2;

// Cells of 100 x 50 with gaps of 10 x 5 in the 400 x 300 viewport.
constexpr Vec2 kCell{100, 50};
// With the gap added, cells repeat every 110 across and every 55 down, which are the steps between
// the positions in the table.
constexpr Vec2 kGap{10, 5};

struct GridCase {
    const char* name;
    Axis axis;
    Align alignment;
    int items;
    // Along a line the content keeps the viewport's length, 400 wide for rows or 300 high for
    // full-height columns. In the other direction it takes what the lines need: three rows give 3
    // * 50 + 2 * 5 = 160, three columns 3 * 100 + 2 * 10 = 320.
    Vec2 content;
    // Top left corners in item order. Alignment shifts a line by the free space: a row of 320 in
    // 400 moves by 40 when centred and 80 at the right, a column of 160 in 300 by 70 or 140. The
    // short last line gets the shift of a full one, so item 6 of the centred rows stands at x 40.
    std::vector<Vec2> positions;
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// Rows of 3 (width 320) and columns of 3 (height 160): 7 items make 3 lines, the last one short.
const GridCase kGridCases[] = {
    {"RowsUpperLeft",
     Axis::Horizontal,
     Align::UpperLeft,
     7,
     {400, 160},
     {{0, 0}, {110, 0}, {220, 0}, {0, -55}, {110, -55}, {220, -55}, {0, -110}}},
    {"RowsUpperCenter",
     Axis::Horizontal,
     Align::UpperCenter,
     7,
     {400, 160},
     {{40, 0}, {150, 0}, {260, 0}, {40, -55}, {150, -55}, {260, -55}, {40, -110}}},
    {"RowsUpperRight",
     Axis::Horizontal,
     Align::UpperRight,
     7,
     {400, 160},
     {{80, 0}, {190, 0}, {300, 0}, {80, -55}, {190, -55}, {300, -55}, {80, -110}}},
    // Column alignments do not move rows.
    {"RowsMiddleLeft",
     Axis::Horizontal,
     Align::MiddleLeft,
     4,
     {400, 105},
     {{0, 0}, {110, 0}, {220, 0}, {0, -55}}},
    {"RowsLowerLeft",
     Axis::Horizontal,
     Align::LowerLeft,
     4,
     {400, 105},
     {{0, 0}, {110, 0}, {220, 0}, {0, -55}}},
    {"ColumnsUpperLeft",
     Axis::Vertical,
     Align::UpperLeft,
     7,
     {320, 300},
     {{0, 0}, {0, -55}, {0, -110}, {110, 0}, {110, -55}, {110, -110}, {220, 0}}},
    {"ColumnsMiddleLeft",
     Axis::Vertical,
     Align::MiddleLeft,
     7,
     {320, 300},
     {{0, -70}, {0, -125}, {0, -180}, {110, -70}, {110, -125}, {110, -180}, {220, -70}}},
    {"ColumnsLowerLeft",
     Axis::Vertical,
     Align::LowerLeft,
     7,
     {320, 300},
     {{0, -140}, {0, -195}, {0, -250}, {110, -140}, {110, -195}, {110, -250}, {220, -140}}},
    // Row alignments do not move columns.
    {"ColumnsUpperCenter", Axis::Vertical, Align::UpperCenter, 2, {100, 300}, {{0, 0}, {0, -55}}},
    {"ColumnsUpperRight", Axis::Vertical, Align::UpperRight, 2, {100, 300}, {{0, 0}, {0, -55}}},
    {"Empty", Axis::Horizontal, Align::UpperLeft, 0, {400, 0}, {}},
};

class GridLayoutTest : public pooltest::PoolGroupFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, PlacesEveryCellAndSizesTheContent) {
    const GridCase& c = GetParam();
    auto* grid = MakeList<GridPoolGroup>(true, true, [&](GridPoolGroup& g) {
        g.m_CellSize = kCell;
        g.m_Spacing = kGap;
        g.m_StartAxis = c.axis;
        g.m_ChildAlignment = c.alignment;
        g.m_ConstraintCount = 3;
    });
    grid->setAdapter(pooltest::Ints(c.items), true);

    EXPECT_EQ(grid->listCellPos, c.positions);
    // Sized by the expected positions, so the case without items compares two empty lists.
    EXPECT_EQ(grid->listCellSize, std::vector<Vec2>(c.positions.size(), kCell));
    EXPECT_EQ(Content()->sizeDelta(), c.content);
    // Every cell fits the viewport here, so each has its object where the layout put it.
    ASSERT_EQ(CellObjects(), c.items);
    for (int i = 0; i < c.items; ++i) {
        engine::SceneObject* cell = Find("Canvas/List/Viewport/Content/item_" + std::to_string(i));
        // Ends the test on a missing cell, because the next checks read through the pointer.
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->transform()->anchoredPosition(), c.positions[i]) << i;
        EXPECT_EQ(cell->transform()->sizeDelta(), kCell) << i;
        EXPECT_EQ(cell->transform()->pivot(), (Vec2{0, 1})) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLayoutTest, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

using GridPoolGroupTest = pooltest::PoolGroupFixture;

TEST_F(GridPoolGroupTest, AConstraintBelowOneCountsAsOneAndIsLogged) {
    auto* grid = MakeList<GridPoolGroup>(true, true, [](GridPoolGroup& g) {
        g.m_CellSize = kCell;
        g.m_Spacing = kGap;
        g.m_ConstraintCount = 0;
    });
    grid->setAdapter(pooltest::Ints(3), false);
    // Taken as 1, the constraint stacks the three items in a single column, which makes the
    // content 3 * 50 + 2 * 5 = 160 high.
    EXPECT_EQ(grid->listCellPos, (std::vector<Vec2>{{0, 0}, {0, -55}, {0, -110}}));
    EXPECT_EQ(Content()->sizeDelta(), (Vec2{400, 160}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "constraint count 0 is below 1"));
}

TEST_F(GridPoolGroupTest, OnlyCellsInsideTheViewportHaveObjectsAsThePlayerDrags) {
    // 30 rows of 3 cells 100 high: rows 0-2 fill the 300 high viewport, row 3 touches its bottom edge.
    auto* grid = MakeList<GridPoolGroup>(false, true, [](GridPoolGroup& g) {
        g.m_CellSize = {100, 100};
        g.m_ConstraintCount = 3;
    });
    grid->setAdapter(pooltest::Ints(90), true);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // Row 0's bottom edge one unit above the viewport: it goes; row 4's top comes inside.
    ASSERT_TRUE(Drag(pooltest::kList, {0, 101}));
    // The viewport now covers 101 to 401 of the content. Row 0 ends at 100 and is out; row 4
    // begins at 400 and is just in.
    EXPECT_EQ(ContentPos(), (Vec2{0, 101}));
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // Row 4 took row 0's objects.
    EXPECT_EQ(CellObjects(), 12);
}

TEST_F(GridPoolGroupTest, ScrollToTheLastCellStopsAtTheEndOfTheContent) {
    auto* grid = MakeList<GridPoolGroup>(false, true, [](GridPoolGroup& g) {
        g.m_CellSize = {100, 100};
        g.m_ConstraintCount = 3;
    });
    int finished = 0;
    grid->onScrollFinished([&] { ++finished; });
    grid->setAdapter(pooltest::Ints(30), true);
    // The last row begins at 900, but scrolling that far would leave 200 empty units below it, so
    // the move is held at the furthest valid position.
    grid->scrollToLast(0);
    // 10 rows: 1000 high, 700 hidden. Row 6's bottom edge touches the viewport's top.
    EXPECT_EQ(ContentPos(), (Vec2{0, 700}));
    EXPECT_EQ(Shown(), (std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(finished, 1);
    // Item 2 is in the first row, so the content goes back to the top, and this jump reports its
    // end as well.
    grid->scrollTo(2, 0, false, false);
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));
    EXPECT_EQ(finished, 2);
}

TEST_F(GridPoolGroupTest, EitherFitFlagKeepsAWhollyVisibleCellWhereItIs) {
    auto* grid = MakeList<GridPoolGroup>(true, true, [](GridPoolGroup& g) {
        g.m_CellSize = {100, 100};
        // Six columns make the content 600 wide in a viewport of 400, so this grid can scroll
        // sideways as well as down.
        g.m_ConstraintCount = 6;
    });
    int finished = 0;
    grid->onScrollFinished([&] { ++finished; });
    grid->setAdapter(pooltest::Ints(60), true);
    // Item 7 (row 1, column 1) lies wholly inside the viewport.
    grid->scrollTo(7, 0, true, false);
    grid->scrollTo(7, 0, false, true);
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));
    // A scroll that is skipped because the cell already fits does not report a finish either.
    EXPECT_EQ(finished, 0);
    grid->scrollTo(7, 0, false, false);
    // Item 7 begins at (100, -100). With neither flag set it is brought to the viewport's top left
    // corner, which moves the content 100 to the left and 100 up.
    EXPECT_EQ(ContentPos(), (Vec2{-100, 100}));
    EXPECT_EQ(finished, 1);
}

TEST_F(GridPoolGroupTest, FittingContentCannotBeDraggedUntilItGrows) {
    auto* grid = MakeList<GridPoolGroup>(false, true, [](GridPoolGroup& g) {
        g.m_CellSize = {100, 100};
        g.m_ConstraintCount = 3;
        g.m_CancelDragIfFits = true;
    });
    grid->setAdapter(pooltest::Ints(9), true);
    // Nine cells fill three rows of 100, exactly the viewport's 300. Equal height counts as
    // fitting, so the scroll view is switched off.
    EXPECT_FALSE(Scroll()->enabled());
    EXPECT_FALSE(Drag(pooltest::kList, {0, 50}));
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));

    // The tenth cell opens a fourth row and the content grows to 400. The same list must then
    // switch the scroll view on again, and a drag of 50 stays within the 100 now hidden.
    grid->setAdapter(pooltest::Ints(10), false);
    EXPECT_TRUE(Scroll()->enabled());
    EXPECT_TRUE(Drag(pooltest::kList, {0, 50}));
    EXPECT_EQ(ContentPos(), (Vec2{0, 50}));
}

}  // namespace
