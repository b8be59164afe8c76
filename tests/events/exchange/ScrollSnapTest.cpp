// The snapping carousel on the engine's drags: the page layout, the fast-swipe and nearest-page rules,
// the move to a page over its duration, and the page buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "engine/UiTestScene.h"
#include "engine/testing/UiTesting.h"
#include "events/exchange/ScrollSnap.h"

using namespace engine;

namespace {

// A 240 x 300 viewport at (100, 100) px over content hung from its left edge, four pages, W 200, M 20.
class ScrollSnapTest : public engine::testing::UiFixture {
protected:
    // The sizes, margin and button references are set before InitSnap, because the page positions,
    // the content width and the first state of the buttons are worked out in that call. Each test
    // therefore starts on page 0 with the layout done.
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject* canvas = uitest::RootCanvas();
        SceneObject* scrollObject = uitest::Panel("Scroll", canvas, {100, 100, 240, 300});
        SceneObject* viewport = uitest::Box("Viewport", scrollObject, {0, 0, 240, 300});
        SceneObject* contentObject = uitest::Panel("Content", viewport, {0, 0, 240, 300});
        content = contentObject->transform();
        // Anchors and pivot all sit at the top left corner, so an anchored x of 0 puts the
        // content's left edge on the viewport's left edge, and showing a later page means a
        // negative x.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        for (int i = 0; i < 4; ++i) uitest::Box("Page" + std::to_string(i), contentObject, {0, 0, 10, 10});
        scroll = scrollObject->Add<ScrollView>();
        scroll->content = Ref<Transform>(content);
        scroll->viewport = Ref<Transform>(viewport->transform());
        scroll->SetVertical(false);
        // With inertia off, the scroll view adds no glide of its own after a release, so what
        // moves the content then is the snap.
        scroll->SetInertia(false);
        prev = uitest::Panel("Prev", canvas, {0, 500, 40, 40});
        prev->Add<Button>();
        next = uitest::Panel("Next", canvas, {60, 500, 40, 40});
        next->Add<Button>();
        snap = scrollObject->Add<ScrollSnap>();
        snap->Element_Width = 200;
        snap->Element_Height = 300;
        snap->Element_Margin = 20;
        snap->prevButton = Ref<SceneObject>(prev);
        snap->nextButton = Ref<SceneObject>(next);
        snap->InitSnap();
    }
    // Moves until the page is reached (the move takes time_Duration).
    void Settle() { RunFor(snap->time_Duration + 0.05f); }

    Transform* content = nullptr;
    ScrollView* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    SceneObject* prev = nullptr;
    SceneObject* next = nullptr;
};

TEST_F(ScrollSnapTest, PagesAreLaidOutAStepOfWidthAndTwoMarginsApart) {
    ASSERT_EQ(snap->pageCount(), 4);
    // One step is 200 + 2 * 20 = 240. Page i lies at 360 + 240 * i, and the content has to stand
    // at -240 * i to show it.
    const float xs[] = {360, 600, 840, 1080};
    const float positions[] = {0, -240, -480, -720};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Transform* page = content->sceneObject()->GetChild(i)->transform();
        EXPECT_FLOAT_EQ(page->localPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(page->localPosition().z, 10);
        EXPECT_EQ(page->sizeDelta(), Vec2(200, 300));
        EXPECT_FLOAT_EQ(snap->pagePositions()[static_cast<size_t>(i)].x, positions[i]);
    }
    // 1440 is six steps of 240, two more than the four pages take.
    EXPECT_EQ(content->sizeDelta(), Vec2(1440, 300));
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_FALSE(prev->activeSelf());
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(ScrollSnapTest, ADragEndsOnTheNextPageWhenFastElseOnTheNearest) {
    // The nearest page changes at half a step, 120 px: 100 px stays on page 0, 150 px goes to page
    // 1, and 400 px is 1.67 steps and so rounds to page 2. In time, 13 frames are about 0.2 s and
    // 32 frames are 0.5 s.
    const struct {
        const char* name;
        int fromPage;
        float dx;
        int frames;  // at 1/64 s each
        int page;
    } cases[] = {
        {"0.2 s of 150 to the left: one page on", 0, -150, 13, 1},
        {"0.2 s of 150 to the right: one page back", 2, 150, 13, 1},
        {"0.5 s of 100: the nearest, still page 0", 0, -100, 32, 0},
        {"0.5 s of 150: the nearest, page 1", 0, -150, 32, 1},
        {"0.2 s beyond the element width: the nearest, page 2", 0, -400, 13, 2},
        {"0.2 s of 60, under the distance: the nearest, page 0", 0, -60, 13, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one carousel, so the start page is set again before each drag.
        snap->SetPage(c.fromPage);
        ASSERT_TRUE(Drag("Canvas/Scroll", {c.dx, 0}, c.frames));
        // The current page is already the target when the drag ends, while the content is still on
        // its way; the position is checked after Settle.
        EXPECT_EQ(snap->currentPage(), c.page);
        EXPECT_TRUE(snap->moving());
        Settle();
        EXPECT_FALSE(snap->moving());
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, -240.f * static_cast<float>(c.page));
        EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
    }
    EXPECT_TRUE(log.Contains("Drag"));
}

TEST_F(ScrollSnapTest, TheMoveToAPageTakesItsDurationAndEndsExactlyOnIt) {
    snap->LerpToPage(2);
    // Two frames are less than the duration, so the content must be strictly between its start at
    // 0 and page 2 at -480. A jump straight to the page would fail here.
    RunFrames(2);
    const float midway = content->anchoredPosition().x;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -480);
    Settle();
    EXPECT_EQ(content->anchoredPosition(), Vec2(-480, 0));
}

TEST_F(ScrollSnapTest, LerpToPageIsClampedToTheLastReachablePageAndTheButtonsFollow) {
    // Page 9 of four becomes 3, the last index, and -4 becomes 0. At either end the button that
    // would lead further is hidden.
    snap->LerpToPage(9);
    EXPECT_EQ(snap->currentPage(), 3);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(prev->activeSelf());
    Settle();
    EXPECT_EQ(content->anchoredPosition(), Vec2(-720, 0));
    snap->LerpToPage(-4);
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_FALSE(prev->activeSelf());
    // With two slides in view the last page to stop at is 4 - 2 = 2, since page 3 is then already
    // visible beside it.
    snap->SlidesInView = 2;
    snap->LerpToPage(9);
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_FALSE(next->activeSelf());
}

TEST_F(ScrollSnapTest, ThePageButtonsStepOnePageAndAreBoundOnceAcrossInitialisations) {
    // SetUp has already initialised once. If this second call added the click handlers again, one
    // click on Next would land on page 2.
    snap->InitSnap();
    ASSERT_TRUE(Click("Canvas/Next"));
    EXPECT_EQ(snap->currentPage(), 1) << "one step, not one per initialisation";
    Settle();
    ASSERT_TRUE(Click("Canvas/Prev"));
    EXPECT_EQ(snap->currentPage(), 0);
}

TEST_F(ScrollSnapTest, WithoutPagesNothingMovesAndTheNearestIsTheCurrentPage) {
    while (content->sceneObject()->childCount() > 0) {
        SceneObject* child = content->sceneObject()->GetChild(0);
        // Detaching the child lowers childCount at once, so the loop ends whatever the moment at
        // which Destroy takes the object away.
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    snap->InitSnap();
    EXPECT_EQ(snap->pageCount(), 0);
    // With no pages there is no valid index to clamp to, so both calls must leave the carousel at
    // rest and the current page at 0.
    snap->LerpToPage(2);
    snap->SetPage(1);
    EXPECT_FALSE(snap->moving());
    EXPECT_EQ(snap->GetNearestPage(), 0);
}

}  // namespace
