/*
 * Checks a box that parks at a hidden point until it is told to show, then slides back to where it
 * stood.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/BoxHideAtFirst.h"

namespace {

class BoxHideAtFirstTest : public engine::testing::EngineFixture {};

TEST_F(BoxHideAtFirstTest, StartsAtTheHiddenPointAndSlidesBackInHalfASecond) {
    auto* panel = engine::SceneObject::CreateUi("Panel");
    auto* box = engine::SceneObject::CreateUi("Box", panel);
    box->transform()->SetAnchoredPosition({0, 100});
    auto* hidden = engine::SceneObject::CreateUi("PointHide", panel);
    hidden->transform()->SetAnchoredPosition({-600, 100});
    auto* hider = panel->Add<BoxHideAtFirst>();
    hider->m_GoBoxObjects = box;
    hider->m_GoPointHide = hidden;
    // The first frame stores the box's own place in m_PointShow and moves the box to the hidden
    // point, so both objects must be assigned before it runs.
    RunFrames(1);
    EXPECT_EQ(hider->m_PointShow, engine::Vec2(0, 100));
    EXPECT_EQ(box->transform()->anchoredPosition(), engine::Vec2(-600, 100));

    hider->ShowBoxObjects();
    RunFor(0.25f);
    // Half of the half second covers about half of the 600 units: -600 + 300 = -300.
    EXPECT_NEAR(box->transform()->anchoredPosition().x, -300, 15);
    RunFor(0.3f);
    EXPECT_EQ(box->transform()->anchoredPosition(), engine::Vec2(0, 100));
}

}  // namespace
