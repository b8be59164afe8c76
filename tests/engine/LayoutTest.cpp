/*
 * Checks where layout groups, grids, size fitters, layout elements and texts put and size their
 * objects. A test builds a small tree under a root canvas, runs a frame so the layout phase takes
 * place, and compares rectangles measured from the parent's top-left corner. Sizes flow up from
 * the children as min, preferred and flexible values; the group then hands out its own room
 * downwards, widths before heights. A change to the tree shows in the rectangles after a frame,
 * Canvas::UpdateAll or Layout::RebuildNow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using uitest::Box;
using uitest::RootCanvas;

namespace {

// A child's rectangle as seen from its parent's top-left corner: x to the right, top downwards.
struct Placed {
    float x, top, width, height;
};

// Local position is the pivot's place and rect is relative to the pivot, so their sum gives the
// child's edges in the parent's space. There y grows upwards, hence the flip: a box with bottom 7
// and height 13 in a parent 100 high has its top at 100 - (7 + 13) = 80.
Placed PlacedIn(const SceneObject* o) {
    Transform* t = o->transform();
    Rect r = t->rect();
    Vec3 p = t->localPosition();
    Rect parent = t->parentRect();
    float left = p.x + r.x;
    float bottom = p.y + r.y;
    return {left - parent.x, parent.y + parent.height - (bottom + r.height), r.width, r.height};
}

::testing::AssertionResult IsPlaced(const SceneObject* o, float x, float top, float width, float height) {
    Placed p = PlacedIn(o);
    // Positions come from float arithmetic, so edges may differ by up to a thousandth of a unit.
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    if (near(p.x, x) && near(p.top, top) && near(p.width, width) && near(p.height, height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << o->name() << " at (" << p.x << ", " << p.top << ") size " << p.width << " x " << p.height
           << ", expected (" << x << ", " << top << ") size " << width << " x " << height;
}

class LayoutTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = RootCanvas();
    }

    // A child placed somewhere a group would never put it, with preferred sizes (< 0: unset).
    SceneObject* Element(const std::string& name, SceneObject* parent, Vec2 preferred,
                         Vec2 flexible = {-1, -1}, Vec2 min = {-1, -1}) {
        // The odd rectangle is what an element keeps when no group moves it, which lets tests tell
        // a skipped child from a placed one.
        SceneObject* o = Box(name, parent, {3, 7, 11, 13});
        auto* e = o->Add<LayoutElement>();
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        e->SetFlexibleWidth(flexible.x);
        e->SetFlexibleHeight(flexible.y);
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        return o;
    }

    // The 10 x 10 box is a mere start; in a group that controls sizes the text's own metrics
    // decide.
    Text* AddText(const std::string& name, SceneObject* parent, const std::string& text, int size = 20) {
        auto* t = Box(name, parent, {0, 0, 10, 10})->Add<Text>();
        t->SetFontSize(size);
        t->SetText(text);
        return t;
    }

    // Works for both group types because they share these setters. Control means that the group
    // sets the child's size; force-expand gives a child at least weight 1 when spare room is
    // shared out.
    template <typename Group>
    Group* HorizontalOrVertical(SceneObject* o, bool controlWidth, bool controlHeight, bool expandWidth,
                                bool expandHeight) {
        auto* g = o->Add<Group>();
        g->SetControlChildWidth(controlWidth);
        g->SetControlChildHeight(controlHeight);
        g->SetChildForceExpandWidth(expandWidth);
        g->SetChildForceExpandHeight(expandHeight);
        return g;
    }

    SceneObject* canvas = nullptr;
};

// Main is the direction in which the group lines up its children, cross the other one. The second
// child's main offset isn't listed, since it follows from the first child's offset and size plus
// the spacing.
struct AlignmentCase {
    TextAnchor alignment;
    float firstMain, firstCross, secondCross;
};

// Group 300 x 200, padding left 10 right 20 top 30 bottom 40, spacing 5, children 50 x 40 and 70 x 60.
TEST_F(LayoutTest, HorizontalGroupPlacesChildrenForEveryAlignment) {
    SceneObject* group = Box("Row", canvas, {0, 0, 300, 200});
    auto* row = HorizontalOrVertical<HorizontalLayoutGroup>(group, true, true, false, false);
    row->SetPadding({10, 20, 30, 40});
    row->SetSpacing(5);
    SceneObject* a = Element("A", group, {50, 40});
    SceneObject* b = Element("B", group, {70, 60});
    // Row width 125 + padding leaves 145 spare; across, 130 inside the padding.
    const AlignmentCase cases[] = {
        {TextAnchor::UpperLeft, 10, 30, 30},       {TextAnchor::UpperCenter, 82.5f, 30, 30},
        {TextAnchor::UpperRight, 155, 30, 30},     {TextAnchor::MiddleLeft, 10, 75, 65},
        {TextAnchor::MiddleCenter, 82.5f, 75, 65}, {TextAnchor::MiddleRight, 155, 75, 65},
        {TextAnchor::LowerLeft, 10, 120, 100},     {TextAnchor::LowerCenter, 82.5f, 120, 100},
        {TextAnchor::LowerRight, 155, 120, 100},
    };
    // Spare room goes before the row: none for left, half for centre (10 + 72.5 = 82.5), all for
    // right (10 + 145 = 155). Across, each child is aligned by its own height: in the middle A
    // starts at 30 + (130 - 40) / 2 = 75 and B at 30 + (130 - 60) / 2 = 65.
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        row->SetChildAlignment(c.alignment);
        RunFrames(1);
        EXPECT_TRUE(IsPlaced(a, c.firstMain, c.firstCross, 50, 40));
        // 55 is A's width of 50 plus the spacing.
        EXPECT_TRUE(IsPlaced(b, c.firstMain + 55, c.secondCross, 70, 60));
    }
}

TEST_F(LayoutTest, VerticalGroupPlacesChildrenForEveryAlignment) {
    SceneObject* group = Box("Column", canvas, {0, 0, 300, 200});
    auto* column = HorizontalOrVertical<VerticalLayoutGroup>(group, true, true, false, false);
    column->SetPadding({10, 20, 30, 40});
    column->SetSpacing(5);
    SceneObject* a = Element("A", group, {50, 40});
    SceneObject* b = Element("B", group, {70, 60});
    // Column height 105 + padding leaves 25 spare; across, 270 inside the padding.
    const AlignmentCase cases[] = {
        {TextAnchor::UpperLeft, 30, 10, 10},         {TextAnchor::UpperCenter, 30, 120, 110},
        {TextAnchor::UpperRight, 30, 230, 210},      {TextAnchor::MiddleLeft, 42.5f, 10, 10},
        {TextAnchor::MiddleCenter, 42.5f, 120, 110}, {TextAnchor::MiddleRight, 42.5f, 230, 210},
        {TextAnchor::LowerLeft, 55, 10, 10},         {TextAnchor::LowerCenter, 55, 120, 110},
        {TextAnchor::LowerRight, 55, 230, 210},
    };
    // The same sums with the axes swapped: MiddleCenter starts at 30 + 25 / 2 = 42.5, and A lies
    // at 10 + (270 - 50) / 2 = 120 across.
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        column->SetChildAlignment(c.alignment);
        RunFrames(1);
        EXPECT_TRUE(IsPlaced(a, c.firstCross, c.firstMain, 50, 40));
        EXPECT_TRUE(IsPlaced(b, c.secondCross, c.firstMain + 45, 70, 60));
    }
}

TEST_F(LayoutTest, SpareRoomGoesByFlexibleWeightAndForceExpand) {
    SceneObject* group = Box("Row", canvas, {0, 0, 300, 100});
    auto* row = HorizontalOrVertical<HorizontalLayoutGroup>(group, true, true, false, false);
    SceneObject* a = Element("A", group, {50, 20}, {1, -1});
    SceneObject* b = Element("B", group, {50, 20}, {2, -1});
    SceneObject* c = Element("C", group, {50, 20});
    RunFrames(1);
    // 150 spare split 1 : 2 : 0; heights stay preferred without force-expand.
    EXPECT_TRUE(IsPlaced(a, 0, 0, 100, 20));
    // B gets its preferred 50 plus two of the three shares of 50.
    EXPECT_TRUE(IsPlaced(b, 100, 0, 150, 20));
    EXPECT_TRUE(IsPlaced(c, 250, 0, 50, 20));

    // Force-expand raises every weight to at least 1: 1 : 2 : 1; across it fills the height.
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
    RunFrames(1);
    // Four shares of 37.5 now: A and C take one each and end at 87.5, B takes two and ends at 125.
    EXPECT_TRUE(IsPlaced(a, 0, 0, 87.5f, 100));
    EXPECT_TRUE(IsPlaced(b, 87.5f, 0, 125, 100));
    EXPECT_TRUE(IsPlaced(c, 212.5f, 0, 87.5f, 100));
}

TEST_F(LayoutTest, ShortOfRoomChildrenShrinkTowardsMin) {
    SceneObject* group = Box("Row", canvas, {0, 0, 100, 50});
    auto* row = HorizontalOrVertical<HorizontalLayoutGroup>(group, true, true, false, false);
    row->SetSpacing(10);
    SceneObject* a = Element("A", group, {80, 10}, {-1, -1}, {20, -1});
    SceneObject* b = Element("B", group, {80, 10}, {-1, -1}, {40, -1});
    RunFrames(1);
    // Min 70, preferred 170, 100 available: each child goes 30% of the way from min to preferred.
    EXPECT_TRUE(IsPlaced(a, 0, 0, 38, 10));
    // A gets 20 + 0.3 * 60 = 38 and B 40 + 0.3 * 40 = 52; with the spacing of 10 that fills the
    // 100 exactly.
    EXPECT_TRUE(IsPlaced(b, 48, 0, 52, 10));
    EXPECT_FLOAT_EQ(Layout::MinSize(group->transform()).x, 70);
    EXPECT_FLOAT_EQ(Layout::PreferredSize(group->transform()).x, 170);
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndAlignInTheirCell) {
    SceneObject* group = Box("Row", canvas, {0, 0, 300, 100});
    // Without control the group uses the child's current size and moves the child, but doesn't
    // resize it; force-expand widens the cell alone.
    auto* row = HorizontalOrVertical<HorizontalLayoutGroup>(group, false, false, true, true);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    SceneObject* a = Box("A", group, {0, 0, 40, 20});
    SceneObject* b = Box("B", group, {0, 0, 60, 30});
    RunFrames(1);
    // Cells 140 and 160 wide (200 spare, expanded), each child centred in its cell.
    EXPECT_TRUE(IsPlaced(a, 50, 40, 40, 20));
    // B's cell starts at 140, and (160 - 60) / 2 = 50 of room lies before B in it. Down, it is
    // centred by its own height: (100 - 30) / 2 = 35.
    EXPECT_TRUE(IsPlaced(b, 190, 35, 60, 30));
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreSkipped) {
    SceneObject* group = Box("Row", canvas, {0, 0, 400, 100});
    HorizontalOrVertical<HorizontalLayoutGroup>(group, true, true, false, false);
    SceneObject* a = Element("A", group, {50, 10});
    SceneObject* ignored = Element("Ignored", group, {50, 10});
    ignored->Get<LayoutElement>()->SetIgnoreLayout(true);
    SceneObject* c = Element("C", group, {50, 10});
    SceneObject* hidden = Element("Hidden", group, {50, 10});
    hidden->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(a, 0, 0, 50, 10));
    EXPECT_TRUE(IsPlaced(c, 50, 0, 50, 10));
    // Left where they were.
    for (SceneObject* o : {ignored, hidden})
        EXPECT_EQ(o->transform()->sizeDelta(), Vec2(11, 13)) << o->name();
    EXPECT_FLOAT_EQ(Layout::PreferredSize(group->transform()).x, 100);

    // A disabled layout element ignores nothing; an activated child joins the row.
    ignored->Get<LayoutElement>()->SetEnabled(false);
    hidden->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(ignored, 50, 0, 0, 0));  // no sizes left: a zero-size slot
    // C stays at 50, as the zero-size slot before it takes no room and no spacing is set.
    EXPECT_TRUE(IsPlaced(c, 50, 0, 50, 10));
    EXPECT_TRUE(IsPlaced(hidden, 100, 0, 50, 10));
}

// Cells are counted from the top-left corner whatever the start corner is, so they map straight to
// positions.
struct GridCase {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // (column, row) of the five children.
    std::vector<std::pair<int, int>> cells;
};

TEST_F(LayoutTest, GridFillsFromEachCornerAlongEachAxis) {
    using G = GridLayoutGroup;
    SceneObject* o = Box("Grid", canvas, {0, 0, 400, 300});
    auto* grid = o->Add<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(G::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<SceneObject*> children;
    // Five children in three columns leave one cell empty in the second row, which makes a wrong
    // fill direction visible.
    for (int i = 0; i < 5; ++i) children.push_back(Box("Cell" + std::to_string(i), o, {0, 0, 1, 1}));
    const GridCase cases[] = {
        {G::Corner::UpperLeft, G::Axis::Horizontal, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {G::Corner::UpperRight, G::Axis::Horizontal, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        {G::Corner::LowerLeft, G::Axis::Horizontal, {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
        {G::Corner::LowerRight, G::Axis::Horizontal, {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}},
        // Columns of two (the rows three columns need), filled top to bottom.
        {G::Corner::UpperLeft, G::Axis::Vertical, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {G::Corner::UpperRight, G::Axis::Vertical, {{2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}}},
        {G::Corner::LowerLeft, G::Axis::Vertical, {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}},
        {G::Corner::LowerRight, G::Axis::Vertical, {{2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 1}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "corner " << static_cast<int>(c.corner) << " axis " << static_cast<int>(c.axis));
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        RunFrames(1);
        // One step is the cell size plus the spacing: 50 + 10 across and 40 + 5 down. The corner
        // reorders cells inside the used block; the block stays at the top left of the larger
        // grid.
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_TRUE(IsPlaced(children[i], 60.f * static_cast<float>(c.cells[i].first),
                                 45.f * static_cast<float>(c.cells[i].second), 50, 40));
    }
}

TEST_F(LayoutTest, GridConstraintsDecideTheLines) {
    using G = GridLayoutGroup;
    SceneObject* o = Box("Grid", canvas, {0, 0, 200, 300});
    auto* grid = o->Add<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    std::vector<SceneObject*> children;
    for (int i = 0; i < 7; ++i) children.push_back(Box("Cell" + std::to_string(i), o, {0, 0, 1, 1}));

    // Flexible: as many columns as the width holds (3 in 200).
    RunFrames(1);
    // Three cells take 3 * 50 + 2 * 10 = 170; a fourth would need 230, so child 3 starts the
    // second row.
    EXPECT_TRUE(IsPlaced(children[2], 120, 0, 50, 40));
    EXPECT_TRUE(IsPlaced(children[3], 0, 45, 50, 40));
    EXPECT_TRUE(IsPlaced(children[6], 0, 90, 50, 40));
    // Preferred: ceil(sqrt(7)) = 3 columns; the rows the current width needs.
    EXPECT_EQ(Layout::PreferredSize(o->transform()), Vec2(170, 130));

    grid->SetConstraint(G::Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    RunFrames(1);
    // Seven children in two rows need four columns, 4 * 50 + 3 * 10 = 230 wide. The fill still
    // runs along the rows, so child 3 ends the first one.
    EXPECT_TRUE(IsPlaced(children[3], 180, 0, 50, 40));  // 4 columns of 2 rows, wider than the grid
    EXPECT_TRUE(IsPlaced(children[4], 0, 45, 50, 40));
    EXPECT_EQ(Layout::PreferredSize(o->transform()), Vec2(230, 85));

    // The used block of cells is aligned in the rectangle.
    grid->SetConstraint(G::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    RunFrames(1);
    // 2 columns (110) x 4 rows (175) centred in 200 x 300.
    EXPECT_TRUE(IsPlaced(children[0], 45, 62.5f, 50, 40));
    // Child 6 is alone in the fourth row: 62.5 + 3 * 45 = 197.5. The block is centred as a whole,
    // so a short row starts at the block's left edge.
    EXPECT_TRUE(IsPlaced(children[6], 45, 197.5f, 50, 40));
    grid->SetConstraintCount(0);
    // A count below one is raised to one, so there is a column to fill.
    EXPECT_EQ(grid->constraintCount(), 1);
}

TEST_F(LayoutTest, ContentSizeFitterSizesContentToItsGroup) {
    SceneObject* view = Box("View", canvas, {0, 0, 200, 400});
    SceneObject* content = SceneObject::CreateUi("Content", view);
    Transform* t = content->transform();
    // Stretched across the top of the view, growing downwards.
    t->SetAnchorMin({0, 1});
    t->SetAnchorMax({1, 1});
    // The pivot at the top keeps the upper edge in place while the fitter changes the height. With
    // the stretched anchors, the zero size delta below makes the width follow the view.
    t->SetPivot({0.5f, 1});
    t->SetSizeDelta({0, 0});
    auto* column = HorizontalOrVertical<VerticalLayoutGroup>(content, true, true, true, false);
    column->SetPadding({0, 0, 5, 5});
    column->SetSpacing(10);
    auto* fitter = content->Add<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Element("A", content, {-1, 30});
    SceneObject* b = Element("B", content, {-1, 40});
    SceneObject* c = Element("C", content, {-1, 50});
    RunFrames(1);
    // Padding 10, children 30 + 40 + 50 and two gaps of 10 make 150; C starts at 5 + 30 + 10 + 40
    // + 10 = 95.
    EXPECT_FLOAT_EQ(t->rect().height, 150);
    EXPECT_FLOAT_EQ(t->rect().width, 200);  // unconstrained: the anchors decide
    EXPECT_TRUE(IsPlaced(content, 0, 0, 200, 150));
    EXPECT_TRUE(IsPlaced(c, 0, 95, 200, 50));

    Element("D", content, {-1, 20});
    RunFrames(1);
    EXPECT_FLOAT_EQ(t->rect().height, 180);
    b->SetActive(false);
    RunFrames(1);
    // The inactive child takes its height of 40 and one gap with it: 180 - 50 = 130.
    EXPECT_FLOAT_EQ(t->rect().height, 130);
    EXPECT_TRUE(IsPlaced(c, 0, 45, 200, 50));

    // Min size: the group's min (the children's mins, here unset) plus padding and spacing.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    RunFrames(1);
    // Three active children with no min height leave 10 of padding and two gaps of 10.
    EXPECT_FLOAT_EQ(t->rect().height, 30);
}

TEST_F(LayoutTest, TextImagesAndNestedGroupsGiveSizesWidthsBeforeHeights) {
    SceneObject* content = Box("Content", canvas, {0, 0, 200, 10});
    HorizontalOrVertical<VerticalLayoutGroup>(content, true, true, true, false);
    content->Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // 20 px text: 10 px per letter, lines 24 high.
    Text* title = AddText("Title", content, "abcd");
    // 290 px unwrapped; given the 200 px width it wraps to two lines.
    Text* body = AddText("Body", content, "aaaa bbbb cccc dddd eeee ffff");
    SceneObject* row = Box("Row", content, {0, 0, 10, 10});
    HorizontalOrVertical<HorizontalLayoutGroup>(row, true, true, false, false);
    AddText("Label", row, "ab");
    auto* icon = Box("Icon", row, {0, 0, 1, 1})->Add<Image>();
    icon->SetSprite(Sprite::Create(std::make_shared<Texture2D>(64, 64), {0, 0, 30, 50}, {0.5f, 0.5f}, 100));

    // Sizes can be asked for before the first frame. Label 20 x 24 and icon 30 x 50 stand side by
    // side, so the widths add up to 50 and the taller one sets the height.
    EXPECT_EQ(Layout::PreferredSize(row->transform()), Vec2(50, 50));
    EXPECT_FLOAT_EQ(Layout::PreferredSize(content->transform()).x, 290);
    RunFrames(1);
    // Widths have to be settled first, because the body's height depends on its width: four words,
    // 190 px, fit into 200, so the last two go to a second line, 2 * 24 = 48.
    EXPECT_TRUE(IsPlaced(title->sceneObject(), 0, 0, 200, 24));
    EXPECT_TRUE(IsPlaced(body->sceneObject(), 0, 24, 200, 48));
    EXPECT_TRUE(IsPlaced(row, 0, 72, 200, 50));
    EXPECT_TRUE(IsPlaced(icon->sceneObject(), 20, 0, 30, 50));
    EXPECT_FLOAT_EQ(content->transform()->rect().height, 122);

    // A text change reaches the fitter two groups up in the same frame.
    row->FindChild("Label")->Get<Text>()->SetText("ab\nab\nab");
    RunFrames(1);
    // Three lines of 24 make the label 72 high, taller than the icon, and the content grows to 24
    // + 48 + 72 = 144.
    EXPECT_TRUE(IsPlaced(row, 0, 72, 200, 72));
    EXPECT_FLOAT_EQ(content->transform()->rect().height, 144);
}

TEST_F(LayoutTest, LayoutElementValuesWinOverTextMetrics) {
    SceneObject* row = Box("Row", canvas, {0, 0, 600, 10});
    HorizontalOrVertical<HorizontalLayoutGroup>(row, true, true, false, false);
    row->Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* text = AddText("Message", row, "aaaa bbbb cccc dddd eeee ffff");
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(text->sceneObject(), 0, 0, 290, 24));

    // A width limit: the text wraps at it, three lines of two words.
    auto* limit = text->sceneObject()->Add<LayoutElement>();
    // Height is left unset, so the text still gives it, now measured at the limited width.
    limit->SetPreferredWidth(100);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(text->sceneObject(), 0, 0, 100, 72));
    EXPECT_FLOAT_EQ(row->transform()->rect().height, 72);

    limit->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(text->sceneObject(), 0, 0, 290, 24));
}

TEST_F(LayoutTest, DirtyLayoutsWaitForTheLayoutPhaseUnlessRebuiltNow) {
    SceneObject* group = Box("Row", canvas, {0, 0, 300, 100});
    HorizontalOrVertical<HorizontalLayoutGroup>(group, true, true, false, false);
    SceneObject* a = Element("A", group, {50, 10});
    RunFrames(1);
    SceneObject* b = Element("B", group, {60, 10});
    EXPECT_TRUE(IsPlaced(b, 3, 80, 11, 13));  // as built, until a rebuild
    // Does the work at once, without a frame; B gets its place after A's 50.
    Layout::RebuildNow(group->transform());
    EXPECT_TRUE(IsPlaced(b, 50, 0, 60, 10));

    // A change of size moves nothing by itself; B goes to 70 when the canvases update.
    a->Get<LayoutElement>()->SetPreferredWidth(70);
    EXPECT_TRUE(IsPlaced(b, 50, 0, 60, 10));
    Canvas::UpdateAll();
    EXPECT_TRUE(IsPlaced(b, 70, 0, 60, 10));

    // A settled layout leaves nothing dirty behind.
    a->Get<LayoutElement>()->SetPreferredWidth(20);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(b, 20, 0, 60, 10));
    // Placing the children changes their rectangles; if that left them marked dirty, a settled
    // layout would be redone in later frames.
    for (SceneObject* o : {group, a, b}) EXPECT_FALSE(o->transform()->layoutDirty()) << o->name();
    Layout::RebuildNow(nullptr);
    RunFrames(2);
    EXPECT_TRUE(IsPlaced(b, 20, 0, 60, 10));
}

TEST_F(LayoutTest, DisabledGroupLeavesChildrenWhereTheyAre) {
    SceneObject* group = Box("Row", canvas, {0, 0, 300, 100});
    auto* row = HorizontalOrVertical<HorizontalLayoutGroup>(group, true, true, false, false);
    SceneObject* a = Element("A", group, {50, 10});
    SceneObject* b = Element("B", group, {60, 10});
    RunFrames(1);
    row->SetEnabled(false);
    // The preferred width changes while the group is off. Nothing moves then, but after the group
    // is enabled again the next frame places B by the new 90.
    a->Get<LayoutElement>()->SetPreferredWidth(90);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(a, 0, 0, 50, 10));
    EXPECT_TRUE(IsPlaced(b, 50, 0, 60, 10));
    row->SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(IsPlaced(b, 90, 0, 60, 10));
}

}  // namespace
