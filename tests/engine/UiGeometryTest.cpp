#include <gtest/gtest.h>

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
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {110, 190}), Vec2(-90, 40));
    EXPECT_EQ(Ui::ScreenCenterOf(*t), Vec2(200, 150));

    t->SetLocalScale({2, 2, 1});  // now 400 x 200 around the same centre
    EXPECT_TRUE(Ui::RectContainsScreenPoint(*t, {0, 50}));
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {0, 50}), Vec2(-100, -50));

    t->SetLocalScale({0, 1, 1});
    EXPECT_EQ(Ui::ScreenToLocalPointInRect(*t, {200, 150}), std::nullopt);
    EXPECT_FALSE(Ui::RectContainsScreenPoint(*t, {200, 150}));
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
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.2f);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.4f);
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.4f);  // only the outer group now
    innerGroup->SetAlpha(3);
    EXPECT_FLOAT_EQ(innerGroup->alpha(), 1);
}

}  // namespace
