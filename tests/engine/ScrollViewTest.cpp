/*
 * Checks how a scroll view moves its content by drag, by inertia, through its setters and after
 * changes made from outside. One fixture lays out a viewport and a larger content, and a listener
 * collects each reported value in changes, so tests can check both the position and how often it
 * was reported. The normalized position runs from 0 at the left to 1 at the right, and from 0 at
 * the bottom to 1 at the top. Drags and setters act at once, while glides and outside changes need
 * frames to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "engine/PointerEvents.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using uitest::Box;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

::testing::AssertionResult Near(Vec2 got, Vec2 expected, float tolerance = 1e-4f) {
    // Each axis is compared on its own, and a difference equal to the tolerance still passes.
    if (std::fabs(got.x - expected.x) <= tolerance && std::fabs(got.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ") instead of (" << expected.x << ", " << expected.y << ")";
}

// Counts the drags that reach an object above the scroll view.
class DragProbe : public Behaviour, public DragReceiver {
public:
    void OnDrag(const PointerEvent&) override { ++drags; }
    int drags = 0;
};

// A 400 x 300 viewport at (100, 100) px over an 800 x 1000 content hung from its top-left corner:
// 400 hidden across, 700 hidden down.
class ScrollViewTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = RootCanvas();
        SceneObject* scrollObject = Panel("Scroll", canvas, {100, 100, 400, 300});
        SceneObject* viewportObject = Box("Viewport", scrollObject, {0, 0, 400, 300});
        SceneObject* contentObject = Panel("Content", viewportObject, {0, 0, 800, 1000});
        content = contentObject->transform();
        // Anchors and pivot at the top-left make (0, 0) the position where the two top-left
        // corners meet. From there x runs down to -400 and y up to 700.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = scrollObject->Add<ScrollView>();
        scroll->content = Ref<Transform>(content);
        scroll->viewport = Ref<Transform>(viewportObject->transform());
        // Attached after the layout is set, so changes starts empty for each test.
        scroll->onValueChanged.AddListener([this](Vec2 v) { changes.push_back(v); });
    }

    SceneObject* canvas = nullptr;
    ScrollView* scroll = nullptr;
    Transform* content = nullptr;
    std::vector<Vec2> changes;
};

TEST_F(ScrollViewTest, DragMovesContentOneToOneAndReportsEachStep) {
    scroll->SetInertia(false);
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {0, 1}));
    EXPECT_TRUE(Drag("Canvas/Scroll", {-100, 140}, 5));
    EXPECT_EQ(content->anchoredPosition(), Vec2(-100, 140));
    ASSERT_EQ(changes.size(), 5u);
    // Each of the five steps moves the content by (-20, 28): 20 / 400 = 0.05 across and 28 / 700 =
    // 0.04 down, counted from (0, 1).
    for (size_t k = 0; k < changes.size(); ++k) {
        float step = static_cast<float>(k + 1);
        EXPECT_TRUE(Near(changes[k], {0.05f * step, 1 - 0.04f * step})) << "step " << k;
    }
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {0.25f, 0.8f}));
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollViewTest, ContentEdgesNeverPassTheViewportEdges) {
    scroll->SetInertia(false);
    // Right and down from the top-left: already at both limits.
    Drag("Canvas/Scroll", {300, -200});
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    EXPECT_TRUE(changes.empty());

    // Asks for more than is hidden on both axes, so the content stops at -400 and 700.
    Drag("Canvas/Scroll", {-1000, 1000});
    EXPECT_EQ(content->anchoredPosition(), Vec2(-400, 700));
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {1, 0}));
    EXPECT_TRUE(Near(changes.back(), {1, 0}));

    // The overshoot of the drag before is not remembered: the content follows at once from the
    // limit. 300 / 400 = 0.75, and 1 - 600 / 700 = 1/7.
    Drag("Canvas/Scroll", {100, -100});
    EXPECT_EQ(content->anchoredPosition(), Vec2(-300, 600));
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {0.75f, 1.f / 7}));
}

TEST_F(ScrollViewTest, OnlyEnabledAxesMove) {
    scroll->SetInertia(false);
    scroll->SetHorizontal(false);
    Drag("Canvas/Scroll", {-100, 140});
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 140));
    scroll->SetHorizontal(true);
    // Only x is free now, so y keeps the 140 from the first drag.
    scroll->SetVertical(false);
    Drag("Canvas/Scroll", {-100, 140});
    EXPECT_EQ(content->anchoredPosition(), Vec2(-100, 140));
}

TEST_F(ScrollViewTest, ReleasedVelocityDecaysOnTheUnscaledClock) {
    // With the time scale at 0 deltaTime is 0 as well, so any glide below must be driven by
    // unscaled time.
    Time::SetTimeScale(0);
    // 20 units per 1/64 s frame: 1280 units/s when released.
    Drag("Canvas/Scroll", {0, 100}, 5);
    EXPECT_EQ(Time::deltaTime(), 0);
    const float released = 1280;
    // One frame of decay has already passed since the release: 1280 * 0.1^(1/64) is about 1235.
    EXPECT_NEAR(scroll->velocity().y, released * std::pow(0.1f, 1.f / 64), 0.5f);
    EXPECT_EQ(scroll->velocity().x, 0);
    float y = content->anchoredPosition().y;
    EXPECT_GT(y, 100);

    // 0.1 of it kept after a second.
    RunFrames(64);
    EXPECT_NEAR(scroll->velocity().y, released * std::pow(0.1f, 65.f / 64), 0.5f);
    EXPECT_GT(content->anchoredPosition().y, y);

    // It dies out below 1 unit/s, short of the bottom edge, and then nothing moves or reports.
    RunFrames(600);
    // A speed of 1280 falls below 1 after about 3.1 s, or 199 frames, well within the 600. The
    // whole glide covers roughly 1280 / ln 10 = 556 units, which ends near 656 and so short of
    // 700.
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
    y = content->anchoredPosition().y;
    EXPECT_LT(y, 700);
    size_t reported = changes.size();
    RunFrames(5);
    EXPECT_EQ(content->anchoredPosition().y, y);
    EXPECT_EQ(changes.size(), reported);
    EXPECT_TRUE(Near(changes.back(), scroll->normalizedPosition()));
}

TEST_F(ScrollViewTest, InertiaStopsAtTheEdge) {
    // Fast enough for both axes to reach their limits before the decay could stop them, so it is
    // the edge that zeroes the velocity.
    scroll->SetVelocity({-3000, 5000});
    RunFrames(120);
    EXPECT_EQ(content->anchoredPosition(), Vec2(-400, 700));
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
    EXPECT_TRUE(Near(changes.back(), {1, 0}));
}

TEST_F(ScrollViewTest, StopMovementAndZeroVelocityEndTheGlide) {
    for (bool useStop : {true, false}) {
        SCOPED_TRACE(useStop ? "StopMovement" : "SetVelocity(0)");
        // Back to the top, so the second pass has the same room to glide as the first.
        scroll->SetNormalizedPosition({0, 1});
        Drag("Canvas/Scroll", {0, 60}, 3);
        RunFrames(2);
        // Makes sure the content is still gliding; otherwise the checks for standstill would prove
        // nothing.
        ASSERT_NE(scroll->velocity(), Vec2(0, 0));
        if (useStop)
            scroll->StopMovement();
        else
            scroll->SetVelocity({0, 0});
        Vec2 at = content->anchoredPosition();
        size_t reported = changes.size();
        RunFrames(10);
        EXPECT_EQ(content->anchoredPosition(), at);
        EXPECT_EQ(changes.size(), reported);
    }
}

TEST_F(ScrollViewTest, SettersMoveContentAndReportAtOnce) {
    // x = -0.5 * 400 = -200 and y = (1 - 0.25) * 700 = 525.
    scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_EQ(content->anchoredPosition(), Vec2(-200, 525));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(Near(changes[0], {0.5f, 0.25f}));

    scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_EQ(changes.size(), 1u);  // no change, no report

    scroll->SetHorizontalNormalizedPosition(2);  // clamped to the right edge
    EXPECT_EQ(content->anchoredPosition(), Vec2(-400, 525));
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(content->anchoredPosition(), Vec2(-400, 0));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_TRUE(Near(changes[1], {1, 0.25f}));
    EXPECT_TRUE(Near(changes[2], {1, 1}));
    // What a setter has already reported must not be reported again by the following frames.
    RunFrames(2);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTopLeft) {
    // Smaller than the viewport on both axes, so nothing is hidden and the only resting place is
    // the top-left.
    content->SetSizeDelta({200, 100});
    content->SetAnchoredPosition({50, -80});
    RunFrames(1);
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    // An axis with nothing to scroll reads 0, so the top-left is (0, 0) here but (0, 1) once the
    // content overflows.
    EXPECT_EQ(scroll->normalizedPosition(), Vec2(0, 0));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], Vec2(0, 0));

    Drag("Canvas/Scroll", {60, -60});
    Drag("Canvas/Scroll", {-60, 60});
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(changes.size(), 1u);

    // Grown past the viewport, it is scrollable again from the top-left.
    content->SetSizeDelta({800, 1000});
    RunFrames(1);
    // The content has not moved, but its vertical value went from 0 to 1 with the new size, and
    // that counts as a change.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(Near(changes[1], {0, 1}));
}

TEST_F(ScrollViewTest, MovesFromOutsideAreClampedAndReportedInLateUpdate) {
    RunFrames(1);  // the place first seen is the baseline
    EXPECT_TRUE(changes.empty());
    content->SetAnchoredPosition({-100, 200});
    // Writing the transform directly tells the scroll view nothing; it notices during the next
    // frame.
    EXPECT_TRUE(changes.empty());
    RunFrames(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(Near(changes[0], {0.25f, 1 - 2.f / 7}));

    // x = 100 would open a gap at the left edge, so it is pulled back to 0 before the value is
    // reported.
    content->SetAnchoredPosition({100, 0});
    RunFrames(1);
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(Near(changes[1], {0, 1}));
}

TEST_F(ScrollViewTest, ContentInsideAScaledHolderMovesInItsOwnSpace) {
    // The same 800 x 1000 on screen, as 400 x 500 under a holder scaled 2x inside the viewport.
    SceneObject* holder = Box("Holder", content->parent()->sceneObject(), {0, 0, 200, 150});
    holder->transform()->SetLocalScale({2, 2, 1});
    content->sceneObject()->SetParent(holder);
    // Reparenting keeps the local values, so size and position are set again in the holder's
    // units.
    content->SetSizeDelta({400, 500});
    content->SetAnchoredPosition({0, 0});
    scroll->SetInertia(false);
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {0, 1}));

    Drag("Canvas/Scroll", {-100, 140});
    // 100 px on screen are 50 units under the 2x holder, and 140 px are 70. The limits halve too,
    // from 400 and 700 to 200 and 350.
    EXPECT_TRUE(Near(content->anchoredPosition(), {-50, 70}));
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {0.25f, 0.8f}));
    Drag("Canvas/Scroll", {-1000, 1000});
    EXPECT_TRUE(Near(content->anchoredPosition(), {-200, 350}, 1e-3f));
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_TRUE(Near(content->anchoredPosition(), {-100, 175}, 1e-3f));
    EXPECT_TRUE(Near(changes.back(), {0.5f, 0.5f}));
}

TEST_F(ScrollViewTest, SwitchedOffItPassesDragsToTheReceiverAbove) {
    // The canvas is an ancestor of the scroll view, so a drag that the view does not take travels
    // up to this probe.
    auto* above = canvas->Add<DragProbe>();
    scroll->SetEnabled(false);
    Drag("Canvas/Scroll", {0, 100});
    EXPECT_GT(above->drags, 0);
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    EXPECT_TRUE(changes.empty());

    scroll->SetEnabled(true);
    scroll->SetInertia(false);
    // Remembered because the probe has already counted drags; an unchanged count shows that the
    // enabled view keeps the drag to itself.
    int before = above->drags;
    EXPECT_TRUE(Drag("Canvas/Scroll", {0, 100}));
    EXPECT_EQ(above->drags, before);
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 100));
}

}  // namespace
