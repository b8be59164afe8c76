/*
 * Checks the mapping from screen points to a rectangle's local points, the hit test on rectangles,
 * and the alpha an image is drawn with under nested canvas groups. The hit test is compared with
 * fixed numbers first, then over many sample points with a reference answer worked out from the
 * local point. Each test builds its own canvas and places boxes on it by position and size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/UiGeometry.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class UiGeometryTest : public engine::testing::EngineFixture {};

TEST_F(UiGeometryTest, ScreenPointsAgainstRectangles) {
    SceneObject* canvas = uitest::RootCanvas();
    SceneObject* o = uitest::Box("Box", canvas, {100, 100, 200, 100});
    Transform* t = o->transform();
    t->SetPivot({0.5f, 0.5f});  // pivot moves the local origin, not the box: (100..300, 100..200) stays
    t->SetAnchoredPosition({200, 150});

    EXPECT_TRUE(Ui::RectContainsScreenPoint(*t, {100, 100}));  // edges inclusive
    EXPECT_TRUE(Ui::RectContainsScreenPoint(*t, {300, 200}));
    EXPECT_FALSE(Ui::RectContainsScreenPoint(*t, {300.5f, 150}));
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {200, 150}), Vec2(0, 0));
    // Local points are measured from the pivot, which sits at (200, 150): 110 - 200 = -90 and 190
    // - 150 = 40.
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {110, 190}), Vec2(-90, 40));
    EXPECT_EQ(Ui::ScreenCenterOf(*t), Vec2(200, 150));

    t->SetLocalScale({2, 2, 1});  // now 400 x 200 around the same centre
    EXPECT_TRUE(Ui::RectContainsScreenPoint(*t, {0, 50}));
    // The result is in unscaled units: 200 to the left of the centre on screen is 100 locally at
    // scale 2.
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {0, 50}), Vec2(-100, -50));

    t->SetLocalScale({0, 1, 1});
    // A scale of zero cannot be inverted, so there is no local point, and the hit test answers no
    // even at the centre.
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {200, 150}), std::nullopt);
    EXPECT_FALSE(Ui::RectContainsScreenPoint(*t, {200, 150}));
}

// The hit test first rules out points far from the rectangle's cached world bounds; that must never
// change an answer, at the edges least of all, however the rectangle is placed.
TEST_F(UiGeometryTest, TheQuickBoundsTestNeverChangesAnAnswer) {
    struct Case {
        const char* what;
        Vec3 parentScale, parentEuler, euler;
    } const cases[] = {
        {"plain", {1, 1, 1}, {}, {}},
        {"scaled", {0.37f, 1.9f, 1}, {}, {}},
        {"turned", {1.3f, 1.3f, 1}, {0, 0, 30}, {0, 0, 17}},
        {"mirrored", {1, 1, 1}, {0, 180, 0}, {}},
        {"tilted out of the screen plane", {1, 1, 1}, {40, 0, 0}, {0, 25, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* canvas = uitest::RootCanvas();
        SceneObject* parent = uitest::Box("Parent", canvas, {300, 200, 400, 200});
        parent->transform()->SetLocalScale(c.parentScale);
        parent->transform()->SetLocalEulerAngles(c.parentEuler);
        SceneObject* o = uitest::Box("Box", parent, {33.3f, 21.7f, 123.4f, 56.7f});
        Transform* t = o->transform();
        t->SetLocalEulerAngles(c.euler);
        // The reference answer maps the point into the rectangle's own space and tests it there; a
        // point with no local counterpart counts as a miss.
        auto exact = [&](Vec2 p) {
            auto local = Ui::ScreenToLocalPointInRect(*t, p);
            return local && t->rect().Contains(*local);
        };
        // Corners and edge middles, a hair inside and outside, and a coarse grid over the screen.
        std::vector<Vec2> points;
        Rect r = t->rect();
        for (float fx : {0.f, 0.5f, 1.f})
            for (float fy : {0.f, 0.5f, 1.f}) {
                // Going through TransformPoint puts the samples on the edges as they lie after
                // scaling and turning. The shifts of 0.001 then try both sides of them.
                Vec2 at = t->TransformPoint({r.x + r.width * fx, r.y + r.height * fy, 0}).xy();
                for (float dx : {-1e-3f, 0.f, 1e-3f})
                    for (float dy : {-1e-3f, 0.f, 1e-3f}) points.push_back(at + Vec2(dx, dy));
            }
        for (float x = 0; x <= 1136; x += 7.1f)
            for (float y = 0; y <= 640; y += 6.3f) points.push_back({x, y});
        int hits = 0;
        for (Vec2 p : points) {
            bool want = exact(p);
            hits += want;
            EXPECT_EQ(Ui::RectContainsScreenPoint(*t, p), want) << p.x << ", " << p.y;
        }
        // If all the points missed, both answers would agree without the inside of the rectangle
        // being tested at all.
        EXPECT_GT(hits, 0);
        DestroyImmediate(canvas);
    }
}

TEST_F(UiGeometryTest, CanvasGroupAlphaMultipliesDownToIgnoreParentGroups) {
    SceneObject* canvas = uitest::RootCanvas();
    SceneObject* outer = uitest::Box("Outer", canvas, {0, 0, 10, 10});
    outer->Add<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* inner = uitest::Box("Inner", outer, {0, 0, 10, 10});
    CanvasGroup* innerGroup = inner->Add<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Image* image = uitest::Panel("Image", inner, {0, 0, 10, 10})->Get<Image>();
    image->SetAlpha(0.8f);
    // The image's own alpha is multiplied by that of both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.2f);
    // This cuts the chain at the inner group, so the outer 0.5 drops out: 0.8 * 0.5 = 0.4.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.4f);
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.4f);  // only the outer group now
    // Alpha is limited to at most 1, also while the group is disabled.
    innerGroup->SetAlpha(3);
    EXPECT_FLOAT_EQ(innerGroup->alpha(), 1);
}

}  // namespace
