/*
 * Checks how transforms turn anchors, pivots, offsets, scale and rotation into positions and
 * sizes, and which callbacks and dirty marks a change sets off. Tests build small object trees on
 * a 1136 x 640 screen and compare results with numbers worked out by hand. Probes append
 * "name.event" strings to one journal per test, so the order of entries is the order of calls.
 * Dirty layouts sit in a static list that TakeDirtyLayouts empties, so a test can drain it before
 * the change it measures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "LifecycleProbe.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using lifecycle_test::Journal;
using lifecycle_test::Probe;

namespace {

class TransformTest : public engine::testing::EngineFixture {
protected:
    Journal journal;
    // A 400 x 200 parent rectangle centred on its pivot: rect() = (-200, -100, 400, 200).
    SceneObject* MakeParent() {
        // With both anchors at one point the span between them is zero, so sizeDelta is the size
        // itself and children can count on a parent of exactly 400 x 200.
        auto* p = SceneObject::CreateUi("Parent");
        Transform* t = p->transform();
        t->SetAnchorMin({0.5f, 0.5f});
        t->SetAnchorMax({0.5f, 0.5f});
        t->SetSizeDelta({400, 200});
        return p;
    }
};

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// Size is the anchor span times the parent size plus sizeDelta: "stretched lower half" gives 400 -
// 40 = 360 by 100 - 20 = 80. The local position is the point the pivot picks between the anchors,
// plus the anchored position: y is -100 + 0.25 * 200 + 10 = -40. The offsets measure the
// rectangle's corners from their own anchors, so offsetMin.y is 10 - 0.5 * -20 = 20.
TEST_F(TransformTest, RectangleFormulasOverAnchorsAndPivots) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vec2 localPosition, offsetMin, offsetMax;
    };
    // clang-format off
    const Case cases[] = {
        // name                                   anchorMin     anchorMax     pivot         anchored  sizeDelta
        //                                        rect                   localPosition offsetMin  offsetMax
        {"point, centred",                        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
                                                  {-50, -25, 100, 50},   {10, 20},     {-40, -5}, {60, 45}},
        {"stretched both ways",                   {0, 0},       {1, 1},       {0.5f, 0.5f}, {0, 0},   {-20, -10},
                                                  {-190, -95, 380, 190}, {0, 0},       {10, 5},   {-10, -5}},
        {"top-left point, top-left pivot",        {0, 1},       {0, 1},       {0, 1},       {5, -5},  {100, 40},
                                                  {0, -40, 100, 40},     {-195, 95},   {5, -45},  {105, -5}},
        {"stretched across, pivot bottom-right",  {0, 0.5f},    {1, 0.5f},    {1, 0},       {0, 0},   {0, 30},
                                                  {-400, 0, 400, 30},    {200, 0},     {0, 0},    {0, 30}},
        {"stretched lower half, offsets",         {0, 0},       {1, 0.5f},    {0.5f, 0.5f}, {0, 10},  {-40, -20},
                                                  {-180, -40, 360, 80},  {0, -40},     {20, 20},  {-20, 0}},
    };
    // clang-format on
    auto* parent = MakeParent();
    for (const Case& c : cases) {
        auto* o = SceneObject::CreateUi(c.name, parent);
        Transform* t = o->transform();
        t->SetAnchorMin(c.anchorMin);
        t->SetAnchorMax(c.anchorMax);
        t->SetPivot(c.pivot);
        t->SetAnchoredPosition(c.anchored);
        t->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(t->rect(), c.rect) << c.name;
        EXPECT_EQ(t->localPosition().xy(), c.localPosition) << c.name;
        EXPECT_EQ(t->offsetMin(), c.offsetMin) << c.name;
        EXPECT_EQ(t->offsetMax(), c.offsetMax) << c.name;

        // Setting the offsets back (or the local position) lands on the same rectangle.
        auto* again = SceneObject::CreateUi(std::string(c.name) + " again", parent);
        Transform* u = again->transform();
        u->SetAnchorMin(c.anchorMin);
        u->SetAnchorMax(c.anchorMax);
        // The same offsets mean another anchored position under another pivot, so the pivot has to
        // match first. In the top-left case y is -45 + 1 * 40 = -5; a centred pivot would give
        // -25.
        u->SetPivot(c.pivot);
        u->SetOffsetMin(c.offsetMin);
        u->SetOffsetMax(c.offsetMax);
        EXPECT_EQ(u->sizeDelta(), c.sizeDelta) << c.name;
        EXPECT_EQ(u->anchoredPosition(), c.anchored) << c.name;
        // Without this reset the anchored position would already match, and the check would pass
        // even if SetLocalPosition did nothing.
        u->SetAnchoredPosition({0, 0});
        u->SetLocalPosition(Vec3(c.localPosition));
        EXPECT_EQ(u->anchoredPosition(), c.anchored) << c.name;
    }
}

// The anchors span half the parent's width and its full height, 200 x 200. SetSize reaches the
// wanted size through sizeDelta alone: 250 - 200 = 50 and 150 - 200 = -50, so a negative delta
// means smaller than the span.
TEST_F(TransformTest, SetSizeKeepsTheAnchors) {
    auto* o = SceneObject::CreateUi("Bar", MakeParent());
    Transform* t = o->transform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({0.5f, 1});
    t->SetSize(Transform::Axis::Horizontal, 250);
    t->SetSize(Transform::Axis::Vertical, 150);
    EXPECT_EQ(t->rect().size(), Vec2(250, 150));
    EXPECT_EQ(t->sizeDelta(), Vec2(50, -50));
    EXPECT_EQ(t->anchorMax(), Vec2(0.5f, 1));
}

// With no parent, the screen serves as the parent rectangle and its bottom-left corner as the
// world origin. The size follows a later screen change with no call on the transform.
TEST_F(TransformTest, ARootRectangleIsAnchoredInTheScreen) {
    auto* root = SceneObject::CreateUi("Canvas");
    Transform* t = root->transform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({1, 1});
    t->SetSizeDelta({0, 0});
    auto corners = t->WorldCorners();
    ExpectNear(corners[0], {0, 0, 0}, "bottom-left");
    ExpectNear(corners[2], {1136, 640, 0}, "top-right");
    SetScreen(800, 600);
    EXPECT_EQ(t->rect().size(), Vec2(800, 600));
}

TEST_F(TransformTest, WorldPlacementComposesTheParentChain) {
    auto* parent = SceneObject::Create("Parent");
    parent->transform()->SetLocalPosition({100, 50, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* child = SceneObject::Create("Child", parent);
    child->transform()->SetLocalPosition({10, 0, 0});

    // 10 along x, doubled, turned a quarter: 20 up from the parent.
    ExpectNear(child->transform()->position(), {100, 70, 0}, "position");
    // The inverse undoes the parent's steps backwards: less its position the point is (0, 20),
    // turned back it is (20, 0), halved it is (10, 0).
    ExpectNear(parent->transform()->InverseTransformPoint({100, 70, 0}), {10, 0, 0}, "inverse");
    ExpectNear(child->transform()->lossyScale(), {2, 2, 1}, "lossy scale");
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 90}, "euler");
    child->transform()->SetPosition({0, 0, 0});
    ExpectNear(child->transform()->position(), {0, 0, 0}, "set position");
    // A world angle of 0 under a parent turned by 90 needs a local turn of -90, which reads back
    // as 270.
    child->transform()->SetEulerAngles({0, 0, 0});
    ExpectNear(child->transform()->localEulerAngles(), {0, 0, 270}, "set euler");
}

TEST_F(TransformTest, HalfATurnAboutYMirrorsX) {
    auto* figure = SceneObject::Create("Figure");
    figure->transform()->SetLocalEulerAngles({0, -180, 0});
    auto* weapon = SceneObject::Create("Weapon", figure);
    weapon->transform()->SetLocalPosition({30, 10, 0});
    ExpectNear(weapon->transform()->position(), {-30, 10, 0}, "mirrored");
}

TEST_F(TransformTest, WorldCornersFollowScaleAndPosition) {
    auto* parent = MakeParent();
    parent->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // Corners run clockwise from the bottom-left. The scaled size is 200 x 100, so the first one
    // is at 568 - 100 = 468, 320 - 50 = 270.
    auto corners = parent->transform()->WorldCorners();
    // The parent sits at the screen centre (568, 320), 400 x 200 halved.
    ExpectNear(corners[0], {468, 270, 0}, "bottom-left");
    ExpectNear(corners[1], {468, 370, 0}, "top-left");
    ExpectNear(corners[2], {668, 370, 0}, "top-right");
    ExpectNear(corners[3], {668, 270, 0}, "bottom-right");
}

TEST_F(TransformTest, SizeChangesReachStretchedChildrenAndMarkLayoutsDirty) {
    auto* parent = MakeParent();
    auto* stretched = SceneObject::CreateUi("Stretched", parent);
    stretched->transform()->SetAnchorMin({0, 0});
    stretched->transform()->SetAnchorMax({1, 1});
    auto* fixed = SceneObject::CreateUi("Fixed", parent);
    // The probes join after the anchors are set, so the setup leaves no entries and the journal is
    // still empty when the resize comes.
    for (auto* o : {parent, stretched, fixed})
        o->Add<Probe>(&journal, o->name(), std::vector<std::string>{"Resized"});
    // Building the tree has already marked layouts dirty; taking them now leaves just the marks
    // made by the resize.
    Transform::TakeDirtyLayouts();

    parent->transform()->SetSizeDelta({500, 200});
    // The parent is told before its child. "Fixed" is absent because its anchors do not stretch,
    // so the parent's size does not enter its own.
    EXPECT_THAT(journal, ::testing::ElementsAre("Parent.Resized", "Stretched.Resized"));
    auto dirty = Transform::TakeDirtyLayouts();
    auto isDirty = [&](SceneObject* o) {
        return std::find(dirty.begin(), dirty.end(), Ref<Transform>(o->transform())) != dirty.end();
    };
    EXPECT_TRUE(isDirty(parent));
    EXPECT_TRUE(isDirty(stretched));
    EXPECT_FALSE(isDirty(fixed));
    EXPECT_FALSE(parent->transform()->layoutDirty());

    journal.clear();
    parent->transform()->SetAnchoredPosition({30, 0});  // a move is not a resize
    EXPECT_TRUE(journal.empty());
    fixed->SetActive(false);  // the parent's children changed
    EXPECT_TRUE(parent->transform()->layoutDirty());
}

// Destroys what its callback is told to when its rectangle changes size.
class DestroysOnResize : public Behaviour {
public:
    std::function<void()> onResize;
    void OnRectTransformDimensionsChange() override {
        if (onResize) onResize();
    }
};

// A resize tells the parent's components and then its stretched children, and a callback may
// destroy something further along that walk. Each case removes a different part while SetSizeDelta
// is still running; the walk has to pass over what is gone and still finish.
TEST_F(TransformTest, ADimensionsCallbackMayDestroyWhatTheCheckStillWalks) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* parent, SceneObject* child, Probe* sibling)> destroy;
    } const cases[] = {
        {"a later component of its object", [](auto*, auto*, Probe* sibling) { DestroyImmediate(sibling); }},
        {"its object", [](SceneObject* parent, auto*, auto*) { DestroyImmediate(parent); }},
        {"a stretched child", [](auto*, SceneObject* child, auto*) { DestroyImmediate(child); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        auto* parent = MakeParent();
        auto* child = SceneObject::CreateUi("Stretched", parent);
        child->transform()->SetAnchorMin({0, 0});
        child->transform()->SetAnchorMax({1, 1});
        auto* destroyer = parent->Add<DestroysOnResize>();
        auto* sibling =
            parent->Add<Probe>(&journal, "sibling", std::vector<std::string>{"Resized", "OnDestroy"});
        child->Add<Probe>(&journal, "child", std::vector<std::string>{"Resized", "OnDestroy"});
        Ref<SceneObject> parentRef(parent);
        destroyer->onResize = [&] { c.destroy(parent, child, sibling); };

        parent->transform()->SetSizeDelta({500, 200});
        // Whatever went is told nothing more after its OnDestroy.
        for (const char* who : {"sibling", "child"}) {
            // The search for "Resized" starts at the OnDestroy entry, so a notification from
            // before the destruction is allowed. A probe that was not destroyed has no such entry
            // and nothing to check.
            auto gone = std::find(journal.begin(), journal.end(), std::string(who) + ".OnDestroy");
            if (gone != journal.end()) {
                EXPECT_EQ(std::find(gone, journal.end(), std::string(who) + ".Resized"), journal.end())
                    << who;
            }
        }
        // The Ref turns empty when its object is destroyed, so only the cases that left the parent
        // alive clean it up here.
        if (parentRef) DestroyImmediate(parentRef.get());
    }
}

// The child is left untouched until it changes parent, and it is read after each change above it,
// so a rectangle cached from the previous read would show up as the old number.
TEST_F(TransformTest, CachedRectanglesFollowEveryChangeAbove) {
    auto* parent = MakeParent();  // centred: lower-left corner at (368, 220) on 1136 x 640
    auto* child = SceneObject::CreateUi("Child", parent);
    Transform* t = child->transform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({1, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta({0, 20});
    auto corner = [&] { return t->WorldCorners()[0]; };
    ExpectNear(corner(), {368, 220, 0}, "placed");
    EXPECT_EQ(t->rect().size(), Vec2(400, 20));

    parent->transform()->SetAnchoredPosition({10, 0});
    ExpectNear(corner(), {378, 220, 0}, "the parent moved");
    parent->transform()->SetSizeDelta({200, 200});
    EXPECT_EQ(t->rect().size(), Vec2(200, 20)) << "the parent's size changed";
    parent->transform()->SetLocalScale({2, 2, 1});
    // The pivot stays at (578, 320), since an object's own scale does not multiply its anchored
    // position. Half the size of 200, doubled, puts the corner 200 away on both axes.
    ExpectNear(corner(), {578 - 200, 320 - 200, 0}, "the parent scaled");
    SetScreen(800, 600);
    ExpectNear(corner(), {400 + 10 - 200, 300 - 200, 0}, "the screen changed");

    auto* other = SceneObject::CreateUi("Other");
    other->transform()->SetAnchorMin({0, 0});
    other->transform()->SetAnchorMax({0, 0});
    other->transform()->SetPivot({0, 0});
    other->transform()->SetSizeDelta({300, 300});
    other->transform()->SetAnchoredPosition({5, 5});
    // The child keeps its anchors, sizeDelta and anchored position, not its place in the world. It
    // therefore becomes 300 x 20 at the new parent's lower-left corner, and the old parent's scale
    // of 2 no longer applies.
    child->SetParent(other);
    EXPECT_EQ(t->rect().size(), Vec2(300, 20)) << "a new parent";
    ExpectNear(corner(), {5, 5, 0}, "a new parent");
}

TEST_F(TransformTest, DirtyLayoutsDoNotPileUpWithoutLayoutComponents) {
    auto* kept = MakeParent();
    for (int i = 0; i < 3; ++i) {
        SceneObject::CreateUi("Child", kept);
        // Destroy waits for the end of the frame, so the parent that loses this child is marked
        // after that frame's layout phase and stays in the list until the next one.
        Destroy(SceneObject::CreateUi("Gone", MakeParent()));
        RunFrames(1);
    }
    RunFrames(1);  // the end of a frame destroys after its layout phase
    EXPECT_TRUE(Transform::TakeDirtyLayouts().empty()) << "every frame's layout phase takes them";
}

}  // namespace
