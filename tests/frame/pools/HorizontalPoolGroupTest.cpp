/*
 * Runs HorizontalPoolGroup through its row layout, its reuse of cell objects, its jumps to a cell
 * and its drag lock. The tests build a list with MakeList, whose callback sets spacing, cell sizes
 * and templates before setAdapter brings the items; then they drag or scroll and read back
 * ContentPos, Shown and CellObjects. The content moves left as the row advances, so its x runs
 * from 0 down to viewport width minus content width. Tables of cases drive the layout, viewport
 * edge and scroll tests, while the pool tests follow single objects through listPool.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "frame/PoolGroupFixture.h"
#include "frame/pools/HorizontalPoolGroup.h"

namespace {

using Align = UIHelperEnum::HorizontalAlignment;
using engine::Vec2;

// One layout: sizes is what the size callback returns per index, content and positions are the
// expected results. All positions are listed, also those of cells beyond the viewport.
struct RowCase {
    const char* name;
    Align alignment;
    bool contentCenter;
    std::vector<Vec2> sizes;
    Vec2 content;
    std::vector<Vec2> positions;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// Gaps of 10 x 5 in the 400 x 300 viewport; the content is at least as high as the viewport.
const RowCase kRowCases[] = {
    {"UpperLeft", Align::UpperLeft, false, {{100, 50}, {100, 50}}, {210, 300}, {{0, 5}, {110, 5}}},
    {"MiddleLeft", Align::MiddleLeft, false, {{100, 50}, {100, 50}}, {210, 300}, {{0, -120}, {110, -120}}},
    {"LowerLeft", Align::LowerLeft, false, {{100, 50}, {100, 50}}, {210, 300}, {{0, -245}, {110, -245}}},
    {"CentredWhenShorter", Align::UpperLeft, true, {{100, 50}, {100, 50}}, {210, 300}, {{95, 5}, {205, 5}}},
    {"NotCentredWhenWider",
     Align::UpperLeft,
     true,
     {{100, 50}, {100, 50}, {100, 50}, {100, 50}, {100, 50}},
     {540, 300},
     {{0, 5}, {110, 5}, {220, 5}, {330, 5}, {440, 5}}},
    {"SizesPerCell",
     Align::LowerLeft,
     false,
     {{100, 50}, {50, 100}, {200, 20}},
     {370, 300},
     {{0, -245}, {110, -195}, {170, -275}}},
    {"TallerThanTheViewport", Align::UpperLeft, false, {{100, 320}}, {100, 325}, {{0, 5}}},
};

class RowLayoutTest : public pooltest::PoolGroupFixture, public ::testing::WithParamInterface<RowCase> {};

// The x positions add up widths and gaps; centring shifts them by half the spare width, (400 -
// 210) / 2 = 95. The y starts at the gap of 5 and goes down by the spare height times the
// alignment: a 50 high cell in 300 gets 5 - 125 = -120 in the middle and 5 - 250 = -245 at the
// bottom.
TEST_P(RowLayoutTest, PlacesEveryCellAndSizesTheContent) {
    const RowCase& c = GetParam();
    auto* row = MakeList<HorizontalPoolGroup>(true, false, [&](HorizontalPoolGroup& r) {
        r.m_Spacing = {10, 5};
        r.m_ChildAlignment = c.alignment;
        r.contentCenter = c.contentCenter;
        r.howToUseCellSize([sizes = c.sizes](int i) { return sizes[i]; });
    });
    row->setAdapter(pooltest::Ints(static_cast<int>(c.sizes.size())), true);

    EXPECT_EQ(row->listCellPos, c.positions);
    EXPECT_EQ(row->listCellSize, c.sizes);
    EXPECT_EQ(Content()->sizeDelta(), c.content);
    // listCellPos covers the whole row, but only cells in view have an object: in
    // NotCentredWhenWider cell 4 starts at 440, past the 400 wide viewport.
    for (int i : Shown()) {
        engine::SceneObject* cell = Find("Canvas/List/Viewport/Content/item_" + std::to_string(i));
        EXPECT_EQ(cell->transform()->anchoredPosition(), c.positions[i]) << i;
        EXPECT_EQ(cell->transform()->sizeDelta(), c.sizes[i]) << i;
    }
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RowLayoutTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

class HorizontalPoolGroupTest : public pooltest::PoolGroupFixture {
protected:
    // Ten cells of 100 x 50, no gaps: 1000 wide in the 400 wide viewport.
    HorizontalPoolGroup* MakeRow(int items = 10) {
        auto* row = MakeList<HorizontalPoolGroup>(true, false, [](HorizontalPoolGroup& r) {
            r.m_CellSize = {100, 50};
        });
        row->setAdapter(pooltest::Ints(items), true);
        return row;
    }
};

struct EdgeCase {
    const char* name;
    float dragX;
    std::vector<int> shown;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// Cell 0 spans 0..100 and cell 5 400..500 at rest; a cell touching an edge exactly is in use.
const EdgeCase kEdgeCases[] = {
    {"AtRestCell4TouchesTheRightEdge", 0, {0, 1, 2, 3, 4}},
    {"Cell0RightEdgeOnTheLeftEdge", -100, {0, 1, 2, 3, 4, 5}},
    {"Cell0OneUnitPast", -101, {1, 2, 3, 4, 5}},
    {"Cell5OneUnitShort", -99, {0, 1, 2, 3, 4}},
};

class RowWindowTest : public HorizontalPoolGroupTest, public ::testing::WithParamInterface<EdgeCase> {};

// A drag to x puts the range -x to -x + 400 in view. At -100 that is 100..500, which cell 0
// (0..100) and cell 5 (500..600) both just touch; one unit either way loses one of them.
TEST_P(RowWindowTest, KeepsExactlyTheCellsInsideTheViewport) {
    const EdgeCase& c = GetParam();
    MakeRow();
    if (c.dragX != 0) {
        ASSERT_TRUE(Drag(pooltest::kList, {c.dragX, 0}));
    }
    EXPECT_EQ(ContentPos(), (Vec2{c.dragX, 0}));
    EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowWindowTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second drag lands at -700, where cells 6 and 11 touch the two edges, so the pool grows from
// five objects to six; the later drags must manage with those.
TEST_F(HorizontalPoolGroupTest, DraggingAlongTheListMakesNoObjectsOnceThePoolHoldsAViewport) {
    MakeRow(1000);
    EXPECT_EQ(CellObjects(), 5);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Drag(pooltest::kList, {-350, 0}));
    EXPECT_EQ(ContentPos(), (Vec2{-1750, 0}));
    // The range in view is 1750..2150: cell 17 (1700..1800) is cut at the left and cell 21
    // (2100..2200) at the right.
    EXPECT_EQ(Shown(), (std::vector<int>{17, 18, 19, 20, 21}));
    // At most six cells are ever in view at once (one partly out at each end).
    EXPECT_LE(CellObjects(), 6);
    EXPECT_EQ(fills.back(), (std::pair<std::string, int>{"item_21", 21}));
}

TEST_F(HorizontalPoolGroupTest, ReusesAFreeObjectOnlyForACellOfItsTemplate) {
    auto* row = MakeList<HorizontalPoolGroup>(true, false, [this](HorizontalPoolGroup& r) {
        r.m_CellSize = {100, 50};
        r.m_CellPrefabs = {cellA, cellB};
        r.howToUseCellPrefab([this](int i) { return i % 2 == 0 ? cellA : cellB; });
    });
    row->setAdapter(pooltest::Ints(20), true);
    ASSERT_EQ(CellObjects(), 5);
    // Taken before the drag, because afterwards indices 0 and 1 no longer lead to these objects.
    engine::Ref<engine::SceneObject> shownAs0(row->getGameObject(0)), shownAs1(row->getGameObject(1));

    // Cells 0 (A) and 1 (B) leave as 5 (B) and 6 (A) come: each takes the free object of its template.
    ASSERT_TRUE(Drag(pooltest::kList, {-201, 0}, 1));
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(CellObjects(), 5);
    EXPECT_EQ(row->getGameObject(5), shownAs1.get());
    EXPECT_EQ(row->getGameObject(6), shownAs0.get());
    // A reused object is renamed after its new index, which is what lets Find look cells up by
    // name.
    EXPECT_EQ(shownAs1->name(), "item_5");
}

TEST_F(HorizontalPoolGroupTest, MakesANewObjectWhenOnlyObjectsOfAnotherTemplateAreFree) {
    auto* row = MakeList<HorizontalPoolGroup>(true, false, [this](HorizontalPoolGroup& r) {
        r.m_CellSize = {100, 50};
        r.howToUseCellPrefab([this](int i) { return i % 2 == 0 ? cellA : cellB; });
    });
    row->setAdapter(pooltest::Ints(20), true);
    // Cell 0 (A) leaves, cell 5 (B) comes.
    ASSERT_TRUE(Drag(pooltest::kList, {-101, 0}, 1));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(CellObjects(), 6);
    int freeA = 0;
    // A freed object stays in listPool, inactive and with index -1, but keeps its prefabName, by
    // which a later cell can be matched to it. The object made for cell 5 is appended at the end.
    for (const PoolObject& po : row->listPool)
        if (po.isAvailable) {
            ++freeA;
            EXPECT_EQ(po.prefabName, "A");
            EXPECT_EQ(po.index, -1);
            EXPECT_FALSE(po.gameObj->activeSelf());
        }
    EXPECT_EQ(freeA, 1);
    EXPECT_EQ(row->listPool.back().prefabName, "B");
}

// One jump: startX and endX are content positions, and callbacks is how often the finish listener
// must run. A call that moves nothing, whether the index is out of range, the cell is already in
// place or it fits, reports nothing.
struct ScrollCase {
    const char* name;
    float startX;
    int index;
    bool cancelIfFit;
    float endX;
    int callbacks;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

// 1000 wide content in a 400 wide viewport: the content moves between x 0 and -600.
const ScrollCase kScrollCases[] = {
    {"ToACell", 0, 3, false, -300, 1},        {"ClampedAtTheEnd", 0, 9, false, -600, 1},
    {"BackToTheFirst", -350, 0, false, 0, 1}, {"AlreadyThere", -300, 3, false, -300, 0},
    {"PastTheEnd", -150, 10, false, -150, 0}, {"BeforeTheStart", -150, -1, false, -150, 0},
    {"FitsAndAsked", 0, 2, true, 0, 0},       {"PartlyOutAndAsked", -150, 1, true, -100, 1},
};

class RowScrollTest : public HorizontalPoolGroupTest, public ::testing::WithParamInterface<ScrollCase> {};

// The target is minus the cell's left edge, held at -600: cell 9 would need -900. With
// cancelIfFit, cell 2 (200..300) is fully in view at rest and nothing moves, while at -150 cell 1
// (100..200) is half out and the content goes to -100.
TEST_P(RowScrollTest, JumpsToTheCellAsFarAsTheContentAllows) {
    const ScrollCase& c = GetParam();
    auto* row = MakeRow();
    Content()->SetAnchoredPosition({c.startX, 0});
    RunFrames(1);
    int finished = 0;
    // Hooked up after the list is built and placed, so that only scrollTo can be counted.
    row->onScrollFinished([&] { ++finished; });
    row->scrollTo(c.index, 0, c.cancelIfFit);
    EXPECT_EQ(ContentPos(), (Vec2{c.endX, 0}));
    EXPECT_EQ(finished, c.callbacks);
    // The jump is complete when scrollTo returns; these frames show that nothing moves the content
    // afterwards.
    RunFrames(2);
    EXPECT_EQ(ContentPos(), (Vec2{c.endX, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RowScrollTest, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HorizontalPoolGroupTest, ScrollToLastOnAnEmptyListDoesNothing) {
    auto* row = MakeRow(0);
    int finished = 0;
    row->onScrollFinished([&] { ++finished; });
    row->scrollToLast(0);
    row->scrollToLast(0.5f);
    // 40 frames of 1/64 s are 0.625 s, long enough for a 0.5 s scroll to have ended and reported.
    RunFrames(40);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(row->duration, 0);
    EXPECT_EQ(CellObjects(), 0);
}

// Four cells are exactly 400 wide, which still counts as fitting; the fifth leaves 100 units to
// move, and setAdapter must lift the lock by itself.
TEST_F(HorizontalPoolGroupTest, FittingContentCannotBeDraggedUntilItGrows) {
    auto* row = MakeList<HorizontalPoolGroup>(true, false, [](HorizontalPoolGroup& r) {
        r.m_CellSize = {100, 50};
        r.m_CancelDragIfFits = true;
    });
    row->setAdapter(pooltest::Ints(4), true);
    EXPECT_FALSE(Drag(pooltest::kList, {-50, 0}));
    EXPECT_EQ(ContentPos(), (Vec2{0, 0}));
    row->setAdapter(pooltest::Ints(5), false);
    EXPECT_TRUE(Drag(pooltest::kList, {-50, 0}));
    EXPECT_EQ(ContentPos(), (Vec2{-50, 0}));
}

}  // namespace
