/*
 * Runs a pool group inside a scroll view, as a vertical list of 100 x 50 cells, and checks how it
 * treats its items, cells and references. Items go in through setAdapter, cells in or touching the
 * viewport get objects, and each fill is recorded so that the tests can compare it. Moving the
 * scroll view makes the list show other cells until the list is destroyed. A separate test covers
 * the edges that a RectStruct works out from a transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ScrollView.h"
#include "frame/PoolGroupFixture.h"
#include "frame/pools/BasePoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/utils/RectStruct.h"

namespace {

using engine::Vec2;
using BasePoolGroupTest = pooltest::PoolGroupFixture;

// Each case turns off exactly one of the three flags and names the error expected for that
// reference.
struct MissingCase {
    const char* name;
    bool scrollView, content, viewport;
    const char* error;
};
// Lets the test library print a failing case by its name instead of dumping its bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

const MissingCase kMissingCases[] = {
    {"ScrollView", false, true, true, "ScrollRect field of Pool Group is null or empty!"},
    {"Content", true, false, true, "Content field of ScrollRect is null or empty!"},
    {"Viewport", true, true, false, "Viewport field of ScrollRect is null or empty!"},
};

class PoolGroupMissingTest : public pooltest::PoolGroupFixture,
                             public ::testing::WithParamInterface<MissingCase> {};

TEST_P(PoolGroupMissingTest, NewItemsWithoutTheReferencesTheListNeedsLogAndChangeNothing) {
    const MissingCase& c = GetParam();
    auto* column = MakeList<VerticalPoolGroup>(false, true, [&](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
        // This field is cleared in the setup callback, while the content and viewport are taken
        // away after MakeList returns, so the list was still created with those two in place.
        if (!c.scrollView) v.m_ScrollRect = nullptr;
    });
    if (!c.content) Scroll()->content = nullptr;
    if (!c.viewport) Scroll()->viewport = nullptr;
    column->setAdapter(pooltest::Ints(5), true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
    EXPECT_TRUE(column->adapter.empty());
    EXPECT_TRUE(column->listPool.empty());
    // Exactly one error also rules out follow-on errors from a list that carried on without the
    // reference.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolGroupMissingTest, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BasePoolGroupTest, AMissingCellTemplateLeavesThatCellEmptyAndTheOthersMade) {
    auto* column = MakeList<VerticalPoolGroup>(false, true, [this](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
        v.howToUseCellPrefab([this](int i) { return i == 1 ? nullptr : cellA; });
    });
    column->setAdapter(pooltest::Ints(3), true);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "The prefab you get with index 1 in adapter should not be NULL."));
    // The gap at index 1 neither stops the remaining cells nor shifts their indexes.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 2}));
    EXPECT_EQ(column->getGameObject(1), nullptr);
    EXPECT_FALSE(column->isCellVisible(1));
    EXPECT_NE(column->getGameObject(2), nullptr);
}

TEST_F(BasePoolGroupTest, CellsAreFilledFromTheListsOwnCopyOfTheItems) {
    auto* column = MakeList<VerticalPoolGroup>(false, true, [](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
    });
    std::vector<PoolItem> items{PoolItem(10), PoolItem(20), PoolItem(30)};
    column->setAdapter(items, true);
    items.clear();
    EXPECT_EQ(fills,
              (std::vector<std::pair<std::string, int>>{{"item_0", 10}, {"item_1", 20}, {"item_2", 30}}));
    EXPECT_EQ(*column->getCellData(1).As<int>(), 20);
    // Index 3 is one past the last item and gives an empty item instead of failing.
    EXPECT_FALSE(column->getCellData(3));

    fills.clear();
    // The caller's vector is empty by now, so the values filled in again can only come from the
    // list's own items.
    column->reloadDataToVisibleCell();
    EXPECT_EQ(fills,
              (std::vector<std::pair<std::string, int>>{{"item_0", 10}, {"item_1", 20}, {"item_2", 30}}));
    std::vector<std::string> names;
    for (engine::SceneObject* go : column->getListGoCellActive()) names.push_back(go->name());
    EXPECT_EQ(names, (std::vector<std::string>{"item_0", "item_1", "item_2"}));
}

TEST_F(BasePoolGroupTest, ItemsAreFoundByTheirOwnEquality) {
    struct Model {
        int id;
    };
    auto shared = std::make_shared<Model>(Model{7});
    // Equal in content to the shared model but a different object. It is never put in the list, so
    // searching for it must give -1.
    auto twin = std::make_shared<Model>(Model{7});
    auto* column = MakeList<VerticalPoolGroup>(false, true, [](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
    });
    column->setAdapter({PoolItem(5), PoolItem(std::string("a")), PoolItem(5), PoolItem(shared)}, false);

    // The number 5 sits at indexes 0 and 2, and the first match is returned.
    EXPECT_EQ(column->getIndex(5), 0);
    EXPECT_EQ(column->getIndex(std::string("a")), 1);
    EXPECT_EQ(column->getIndex(6), -1);
    // A number of another type is another item.
    EXPECT_EQ(column->getIndex(5L), -1);
    // Models compare by identity.
    EXPECT_EQ(column->getIndex(shared), 3);
    EXPECT_EQ(column->getIndex(twin), -1);
    EXPECT_EQ(column->getIndex(PoolItem{}), -1);
}

TEST_F(BasePoolGroupTest, TheCreationStepFollowsTheScrollViewAndAnchorsTheContent) {
    int valueChanged = 0;
    auto* column = MakeList<VerticalPoolGroup>(false, true, [&](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
        // Registered inside the setup callback because the call it counts comes while the list is
        // being created; added afterwards, it would miss that call.
        v.onValueChanged([&] { ++valueChanged; });
    });
    // Called once when the list is created, not on each move.
    EXPECT_EQ(valueChanged, 1);
    EXPECT_FALSE(column->horizontal);
    EXPECT_TRUE(column->vertical);
    // Anchors and pivot all sit at (0, 1), the top left corner. That is why cells lie at negative
    // y and the content's y grows as the list scrolls down.
    EXPECT_EQ(Content()->anchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(Content()->anchorMax(), (Vec2{0, 1}));
    EXPECT_EQ(Content()->pivot(), (Vec2{0, 1}));

    column->setAdapter(pooltest::Ints(20), true);
    // A move made by anyone reaches the window at once.
    Scroll()->SetVerticalNormalizedPosition(0);
    // Twenty cells of 50 are 1000 high, and the 300 high viewport leaves 700 to scroll. Cell 13
    // ends at exactly 700, and touching the top edge is enough to be shown.
    EXPECT_EQ(ContentPos(), (Vec2{0, 700}));
    EXPECT_EQ(Shown(), (std::vector<int>{13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(valueChanged, 1);
}

TEST_F(BasePoolGroupTest, ADestroyedListNoLongerFollowsTheScrollView) {
    auto* column = MakeList<VerticalPoolGroup>(false, true, [](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
    });
    column->setAdapter(pooltest::Ints(20), true);
    // Only the list component goes; the scroll view lives on and still moves. A listener left
    // behind would run for a destroyed list and show up as new fills.
    engine::DestroyImmediate(column);
    fills.clear();
    Scroll()->SetVerticalNormalizedPosition(0);
    RunFrames(2);
    EXPECT_TRUE(fills.empty());
}

TEST_F(BasePoolGroupTest, FitInMaskNeedsTheWholeCellInside) {
    auto* column = MakeList<VerticalPoolGroup>(false, true, [](VerticalPoolGroup& v) {
        v.m_CellSize = {100, 50};
    });
    column->setAdapter(pooltest::Ints(20), true);
    // Cell 5 spans -250..-300: inside; cell 6 starts at the bottom edge.
    EXPECT_TRUE(column->isFitInMaskHeight(5));
    EXPECT_FALSE(column->isFitInMaskHeight(6));
    EXPECT_TRUE(column->isFitInMaskWidth(5));
    // Index 20 is one past the end and -1 lies before the start; both answer false rather than
    // reading a cell that does not exist.
    EXPECT_FALSE(column->isFitInMaskHeight(20));
    EXPECT_FALSE(column->isFitInMaskWidth(-1));
}

TEST_F(BasePoolGroupTest, ARectStructReadsTheEdgesFromAnchoredPositionSizeAndPivot) {
    engine::Transform& rt = *engine::SceneObject::CreateUi("Rect")->transform();
    rt.SetAnchoredPosition({100, 50});
    rt.SetSizeDelta({40, 20});
    rt.SetPivot({0.25f, 1});
    // Each edge is the position less pivot times size. Left is 100 - 0.25 * 40 = 90 and right is
    // 90 + 40 = 130. A pivot y of 1 puts the position on the top edge, so the top is 50 and the
    // bottom is 50 - 20 = 30.
    RectStruct r = rt;
    EXPECT_FLOAT_EQ(r.xLeft, 90);
    EXPECT_FLOAT_EQ(r.xRight, 130);
    EXPECT_FLOAT_EQ(r.xMiddle, 110);
    EXPECT_FLOAT_EQ(r.yTop, 50);
    EXPECT_FLOAT_EQ(r.yBottom, 30);
    EXPECT_FLOAT_EQ(r.yMiddle, 40);
}

}  // namespace
