/*
 * Checks how canvases scale to the screen, pass their settings to nested canvases and decide the
 * order in which graphics are drawn. Scale and size are compared with worked values for several
 * screens. The ordering tests build small trees and compare the paths that DrawOrder lists, from
 * the first drawn to the topmost. One of them reads the order again after each change, so an order
 * kept from an earlier read would show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/SortingLayers.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;
using uitest::Box;
using uitest::OverrideCanvas;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

class CanvasTest : public engine::testing::UiFixture {};

TEST_F(CanvasTest, ScaleFactorAndSizeFollowScreenReferenceAndMatch) {
    struct Case {
        int w, h;
        Vec2 reference;
        float match;
        float scale;
        Vec2 size;
    };
    // For a 1136 x 1280 screen the width ratio is 1136 / 1136 = 1 and the height ratio 1280 / 640
    // = 2. Match 0 takes the first, 1 the second, and 0.5 their geometric mean, sqrt(1 * 2). The
    // canvas size is the screen divided by the scale: at 2 it is 568 x 640.
    const Case cases[] = {
        {1136, 640, {1136, 640}, 0, 1, {1136, 640}},
        {2272, 1280, {1136, 640}, 0.5f, 2, {1136, 640}},
        {1136, 1280, {1136, 640}, 0, 1, {1136, 1280}},  // width decides
        {1136, 1280, {1136, 640}, 1, 2, {568, 640}},    // height decides
        {1136, 1280, {1136, 640}, 0.5f, std::sqrt(2.f), {1136 / std::sqrt(2.f), 1280 / std::sqrt(2.f)}},
        {800, 600, {0, 0}, 0.5f, 1, {800, 600}},  // no reference: constant pixel size
    };
    SceneObject* root = RootCanvas();
    Canvas* canvas = root->Get<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
        SetScreen(c.w, c.h);
        canvas->SetReferenceResolution(c.reference);
        canvas->SetMatch(c.match);
        RunFrames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(canvas->size().x, c.size.x, 1e-2);
        EXPECT_NEAR(canvas->size().y, c.size.y, 1e-2);
        // The root canvas covers the screen: its world units are screen pixels.
        auto corners = root->transform()->WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right. The scale must cancel out here:
        // a canvas 568 units wide at scale 2 still spans 1136 pixels.
        EXPECT_NEAR(corners[0].x, 0, 1e-2);
        EXPECT_NEAR(corners[0].y, 0, 1e-2);
        EXPECT_NEAR(corners[2].x, c.w, 1e-2);
        EXPECT_NEAR(corners[2].y, c.h, 1e-2);
    }
}

TEST_F(CanvasTest, NestedCanvasSharesTheRootScaleAndMode) {
    SetScreen(2272, 1280);
    SceneObject* root = RootCanvas();
    root->Get<Canvas>()->SetRenderMode(RenderMode::Camera);
    SceneObject* popup = Box("Popup", root, {0, 0, 100, 100});
    Canvas* nested = OverrideCanvas(popup, 101);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root->Get<Canvas>());
    // The nested canvas was given neither mode nor scale of its own: both answers come from the
    // root, even though it overrides sorting.
    EXPECT_EQ(nested->renderMode(), RenderMode::Camera);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 2);
}

TEST_F(CanvasTest, UnknownSortingLayerFallsBackToDefaultWithAWarning) {
    SortingLayers::Define({"Character", "UI"});
    // Default is put in front when the list lacks it, which is why UI has index 2 and not 1.
    EXPECT_THAT(SortingLayers::Names(), ElementsAre("Default", "Character", "UI"));
    Canvas* canvas = RootCanvas()->Get<Canvas>();
    canvas->SetSortingLayer("UI");
    EXPECT_EQ(canvas->sortingLayerIndex(), 2);
    canvas->SetSortingLayer("Popups");
    EXPECT_EQ(canvas->sortingLayer(), "Default");
    EXPECT_EQ(canvas->sortingLayerIndex(), 0);
    // Exactly one warning: the known layer set before must not add its own.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Popups"));
}

TEST_F(CanvasTest, DrawOrderSortsCanvasesByModeLayerOrderThenTree) {
    SortingLayers::Define({"Default", "Character", "UI"});
    SceneObject* a = RootCanvas("A");
    a->Get<Canvas>()->SetSortingOrder(5);
    Panel("A1", a, {0, 0, 10, 10});
    SceneObject* inner = Box("Inner", a, {0, 0, 10, 10});
    inner->Add<Canvas>();  // nested, no override: drawn in A's place, in hierarchy order
    Panel("I1", inner, {0, 0, 10, 10});
    SceneObject* pop = Box("Pop", a, {0, 0, 10, 10});
    OverrideCanvas(pop, 101);
    Panel("P1", pop, {0, 0, 10, 10});
    Panel("A2", a, {0, 0, 10, 10});

    SceneObject* b = RootCanvas("B");
    b->Get<Canvas>()->SetSortingOrder(1);
    Panel("B1", b, {0, 0, 10, 10});

    SceneObject* ui = RootCanvas("UiLayer");
    ui->Get<Canvas>()->SetSortingLayer("UI");
    ui->Get<Canvas>()->SetSortingOrder(-10);
    Panel("U1", ui, {0, 0, 10, 10});

    SceneObject* cam = RootCanvas("Cam");
    cam->Get<Canvas>()->SetRenderMode(RenderMode::Camera);
    cam->Get<Canvas>()->SetSortingLayer("UI");
    cam->Get<Canvas>()->SetSortingOrder(1000);
    Panel("C1", cam, {0, 0, 10, 10});

    SceneObject* tie = RootCanvas("Tie");
    tie->Get<Canvas>()->SetSortingOrder(1);  // equal to B, later in the tree: on top of it
    Panel("T1", tie, {0, 0, 10, 10});

    // Each criterion only breaks ties of the one before. The camera canvas comes first despite its
    // UI layer and order 1000; UiLayer comes last despite order -10, because its layer outranks
    // Default. B and Tie share order 1 and keep tree order. Pop leaves A's place for its own order
    // 101, so it follows A2.
    EXPECT_THAT(DrawOrder(), ElementsAre("Cam/C1", "B/B1", "Tie/T1", "A/A1", "A/Inner/I1", "A/A2", "A/Pop/P1",
                                         "UiLayer/U1"));
}

TEST_F(CanvasTest, DrawOrderSkipsWhatIsNotDrawn) {
    SceneObject* root = RootCanvas();
    Panel("Shown", root, {0, 0, 10, 10});
    Panel("Disabled", root, {0, 0, 10, 10})->Get<Image>()->SetEnabled(false);
    Panel("Inactive", root, {0, 0, 10, 10})->SetActive(false);
    SceneObject* off = Box("OffCanvas", root, {0, 0, 10, 10});
    // UnderOff is itself enabled and active; the disabled canvas above it is what keeps it out.
    off->Add<Canvas>()->SetEnabled(false);
    Panel("UnderOff", off, {0, 0, 10, 10});
    Panel("NoCanvas", nullptr, {0, 0, 10, 10});
    EXPECT_THAT(DrawOrder(), ElementsAre("Canvas/Shown"));
}

TEST_F(CanvasTest, DrawOrderFollowsEveryChangeAfterItWasRead) {
    SceneObject* a = RootCanvas("A");
    Panel("A1", a, {0, 0, 10, 10});
    SceneObject* b = RootCanvas("B");
    Image* b1 = Panel("B1", b, {0, 0, 10, 10})->Get<Image>();
    // This first read matters: from here on every change must reach an order that has already been
    // worked out once. The steps build on each other, so their sequence cannot be shuffled.
    EXPECT_THAT(DrawOrder(), ElementsAre("A/A1", "B/B1"));

    a->Get<Canvas>()->SetSortingOrder(5);
    EXPECT_THAT(DrawOrder(), ElementsAre("B/B1", "A/A1")) << "a sorting order";
    SceneObject* a2 = Panel("A2", a, {0, 0, 10, 10});
    EXPECT_THAT(DrawOrder(), ElementsAre("B/B1", "A/A1", "A/A2")) << "a new graphic";
    // Only the place among A's children changes; A as a whole still follows B.
    a2->MoveToFirst();
    EXPECT_THAT(DrawOrder(), ElementsAre("B/B1", "A/A2", "A/A1")) << "sibling order";
    b1->SetEnabled(false);
    EXPECT_THAT(DrawOrder(), ElementsAre("A/A2", "A/A1")) << "a disabled graphic";
    b1->SetEnabled(true);
    a2->SetParent(b);
    EXPECT_THAT(DrawOrder(), ElementsAre("B/B1", "B/A2", "A/A1")) << "a new parent";
    b->SetActive(false);
    EXPECT_THAT(DrawOrder(), ElementsAre("A/A1")) << "an inactive canvas";
    b->SetActive(true);
    SceneObject* inner = Box("Inner", a, {0, 0, 10, 10});
    Panel("I1", inner, {0, 0, 10, 10});
    // Order -1 takes Inner out of A, whose order is 5, and puts it before B.
    Canvas* nested = OverrideCanvas(inner, -1);
    EXPECT_THAT(DrawOrder(), ElementsAre("A/Inner/I1", "B/B1", "B/A2", "A/A1")) << "an override canvas";
    EXPECT_EQ(a->FindChild("Inner/I1")->Get<Image>()->canvas(), nested);
    nested->SetEnabled(false);
    EXPECT_THAT(DrawOrder(), ElementsAre("B/B1", "B/A2", "A/A1")) << "a disabled nested canvas";
    // The image now reports A's canvas, yet it is not drawn: the disabled canvas in between still
    // hides it.
    EXPECT_EQ(a->FindChild("Inner/I1")->Get<Image>()->canvas(), a->Get<Canvas>());
    // b1 is the Image component, so only the graphic goes. DestroyImmediate takes effect before
    // the read that follows without a frame.
    DestroyImmediate(b1);
    EXPECT_THAT(DrawOrder(), ElementsAre("B/A2", "A/A1")) << "a destroyed graphic";
}

TEST_F(CanvasTest, SortingOrderOfReadsTheSortingCanvas) {
    SceneObject* root = RootCanvas();
    root->Get<Canvas>()->SetSortingOrder(3);
    SceneObject* popup = Box("Popup", root, {0, 0, 10, 10});
    OverrideCanvas(popup, 201);
    SceneObject* nested = Box("Nested", popup, {0, 0, 10, 10});
    // The 7 has no effect: without an override the label reports 201, the order of the nearest
    // canvas that sorts for itself.
    nested->Add<Canvas>()->SetSortingOrder(7);  // no override: draws with the popup
    Panel("Label", nested, {0, 0, 10, 10});
    Panel("Plain", root, {0, 0, 10, 10});
    EXPECT_EQ(SortingOrderOf("Canvas/Popup/Nested/Label"), 201);
    EXPECT_EQ(SortingOrderOf("Canvas/Plain"), 3);
    Box("Loose", nullptr, {0, 0, 10, 10});
    // Without a canvas there is no order at all, which differs from an order of 0.
    EXPECT_EQ(SortingOrderOf("Loose"), std::nullopt);
}

TEST_F(CanvasTest, UpdateAllRunsRegisteredHandlers) {
    static int runs = 0;
    // The static initialiser registers the handler once per process, even if the test is repeated.
    // The handler outlives the test body, so it counts into a static and not a local.
    static const bool registered = (Canvas::AddUpdateHandler([] { ++runs; }), true);
    (void)registered;
    // Frames run earlier in the process may already have raised the count, so only the difference
    // is compared.
    int before = runs;
    Canvas::UpdateAll();
    EXPECT_EQ(runs, before + 1);
}

}  // namespace
