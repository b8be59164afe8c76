/*
 * Feeds simulated pointer input into small UI scenes and checks who is hit and which events
 * arrive, in what order. Panels are built on canvases, probes are attached to them, and each probe
 * writes "<object>:<event>" into the fixture's journal. Input calls such as PressAt, MoveTo and
 * Release take effect when a frame runs, so tests alternate them with RunFrames. The first tests
 * look at raycasting alone; later ones cover clicks, drags, drops, hover, polling and the failure
 * paths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Mask.h"
#include "engine/PointerEvents.h"
#include "engine/SortingLayers.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;
using uitest::Box;
using uitest::OverrideCanvas;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

using Journal = std::vector<std::string>;

// Receivers that write "<object>:<event>" into a journal; one class per set of interfaces, since
// the event system finds receivers by type.
class JournalBehaviour : public Behaviour {
public:
    // Not owned. While it is null, events are dropped silently, so a probe added without the
    // helper below records nothing.
    Journal* journal = nullptr;

protected:
    // Prefixes the name of the object that carries the receiver, not of the one hit: a touch on a
    // child of A that reaches A's probe reads "A:click".
    void Note(const char* what) {
        if (journal) journal->push_back(name() + ":" + what);
    }
};

class ClickProbe : public JournalBehaviour, public ClickReceiver {
public:
    // Kept apart from the journal, which does not tell a left click from a right one.
    PointerButton lastButton = PointerButton::Left;
    void OnPointerClick(const PointerEvent& e) override {
        lastButton = e.button;
        Note("click");
    }
};

class PressProbe : public JournalBehaviour, public PointerDownReceiver, public PointerUpReceiver {
public:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
};

class DragProbe : public JournalBehaviour,
                  public DragBeginReceiver,
                  public DragReceiver,
                  public DragEndReceiver {
public:
    // Sum of all deltas received, so a test can tell whether any part of the movement was lost or
    // counted twice.
    Vec2 moved;
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& e) override {
        moved += e.delta;
        Note("drag");
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

// Hears a drag begin and end without following the drag itself.
class DragEdgesProbe : public JournalBehaviour, public DragBeginReceiver, public DragEndReceiver {
public:
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class DropProbe : public JournalBehaviour, public DropReceiver {
public:
    void OnDrop(const PointerEvent&) override { Note("drop"); }
};

class HoverProbe : public JournalBehaviour, public PointerEnterReceiver, public PointerExitReceiver {
public:
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

// Takes no journal, since throwing is its whole effect; the test looks for "boom" in the log
// instead.
class ThrowingClick : public Behaviour, public ClickReceiver {
public:
    void OnPointerClick(const PointerEvent&) override { throw std::runtime_error("boom"); }
};

// T has to derive from JournalBehaviour for the journal field. The journal is held by pointer and
// must outlive the component.
template <typename T>
T* Probe(SceneObject* o, Journal& j) {
    T* p = o->Add<T>();
    p->journal = &j;
    return p;
}

class EventSystemTest : public engine::testing::UiFixture {
protected:
    std::string TopAt(Vec2 p) {
        // Hits come topmost first, so the front one is what a touch would land on. No hit gives an
        // empty string, which the last case of the table expects.
        auto hits = EventSystem::RaycastAll(p);
        return hits.empty() ? "" : hits.front().object->path();
    }
    // A fresh scene and pointer between the cases of a table.
    void ClearScene() {
        // DestroyImmediate is used because no frame runs between two cases, and a deferred destroy
        // would leave the old panels under the new ones.
        for (SceneObject* root : SceneObject::AllRoots()) DestroyImmediate(root);
        // One case defines its own sorting layers, which would otherwise carry over into the cases
        // after it.
        SortingLayers::Reset();
        Input::Reset();
        EventSystem::Reset();
    }
    // The frame between press and release makes them separate steps; a press and release inside
    // one frame is tested on its own.
    void Tap(Vec2 p) {
        PressAt(p);
        RunFrames(1);
        Release();
        RunFrames(1);
    }
    Journal journal;
};

// Two overlapping panels, "Low" and "High", in various arrangements; the point (50, 50) lies in both.
TEST_F(EventSystemTest, TopHitRespectsSortingAndHitRules) {
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* top;
    };
    const Case cases[] = {
        {"later sibling on top",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             Panel("High", c, {0, 0, 100, 100});
         },
         "Canvas/High"},
        {"higher sorting order wins over tree order",
         [] {
             // High is built first, so by tree order alone Low would win; only the sorting order
             // of 2 puts High on top.
             SceneObject* high = RootCanvas("H");
             high->Get<Canvas>()->SetSortingOrder(2);
             Panel("High", high, {0, 0, 100, 100});
             Panel("Low", RootCanvas("L"), {0, 0, 100, 100});
         },
         "H/High"},
        {"sorting layer wins over order",
         [] {
             // Layers are listed from back to front. Being in "Top" beats the 500 that Low has
             // within the default layer.
             SortingLayers::Define({"Default", "Top"});
             SceneObject* high = RootCanvas("H");
             high->Get<Canvas>()->SetSortingLayer("Top");
             Panel("High", high, {0, 0, 100, 100});
             SceneObject* low = RootCanvas("L");
             low->Get<Canvas>()->SetSortingOrder(500);
             Panel("Low", low, {0, 0, 100, 100});
         },
         "H/High"},
        {"override canvas above a later root",
         [] {
             SceneObject* a = RootCanvas("A");
             SceneObject* popup = Box("Popup", a, {0, 0, 100, 100});
             // The override makes Popup compete with root canvases on its own: 101 beats B's 100,
             // although A, its parent, is left at the default order and was built before B.
             OverrideCanvas(popup, 101);
             Panel("High", popup, {0, 0, 100, 100});
             SceneObject* b = RootCanvas("B");
             b->Get<Canvas>()->SetSortingOrder(100);
             Panel("Low", b, {0, 0, 100, 100});
         },
         "A/Popup/High"},
        {"nested canvas without override stays in its parent's place",
         [] {
             SceneObject* a = RootCanvas("A");
             SceneObject* inner = Box("Inner", a, {0, 0, 100, 100});
             // Without override sorting the 999 counts for nothing: Inner sorts with A, which
             // loses to B's order of 1.
             inner->Add<Canvas>()->SetSortingOrder(999);
             // With a raycaster of its own, Inner can be hit, so Low loses because of sorting and
             // not because it is out of reach.
             inner->Add<GraphicRaycaster>();
             Panel("Low", inner, {0, 0, 100, 100});
             SceneObject* b = RootCanvas("B");
             b->Get<Canvas>()->SetSortingOrder(1);
             Panel("High", b, {0, 0, 100, 100});
         },
         "B/High"},
        {"overlay above camera",
         [] {
             SceneObject* cam = RootCanvas("Cam");
             // The render mode is compared before the sorting order, so a camera canvas at 50
             // stays below an overlay at the default.
             cam->Get<Canvas>()->SetRenderMode(RenderMode::Camera);
             cam->Get<Canvas>()->SetSortingOrder(50);
             Panel("Low", cam, {0, 0, 100, 100});
             Panel("High", RootCanvas("Over"), {0, 0, 100, 100});
         },
         "Over/High"},
        {"raycastTarget off lets touches through",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             Panel("High", c, {0, 0, 100, 100})->Get<Image>()->SetRaycastTarget(false);
         },
         "Canvas/Low"},
        {"a group not blocking raycasts lets touches through",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             SceneObject* g = Box("Group", c, {0, 0, 100, 100});
             // The setting reaches down to High, which has no group of its own.
             g->Add<CanvasGroup>()->SetBlocksRaycasts(false);
             Panel("High", g, {0, 0, 100, 100});
         },
         "Canvas/Low"},
        {"a group ignoring its parents blocks again",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             SceneObject* g = Box("Group", c, {0, 0, 100, 100});
             g->Add<CanvasGroup>()->SetBlocksRaycasts(false);
             SceneObject* inner = Panel("High", g, {0, 0, 100, 100});
             // The inner group keeps its default of blocking raycasts and stops the outer group's
             // setting from reaching High.
             inner->Add<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         "Canvas/Group/High"},
        {"masked-out part is not hit",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             SceneObject* m = Panel("Mask", c, {0, 0, 40, 40});
             m->Add<Mask>();
             m->Get<Image>()->SetRaycastTarget(false);
             // High's own rectangle covers the point, so without the mask it would be the hit.
             Panel("High", m, {0, 0, 100, 100});  // (50, 50) is outside the 40 x 40 mask
         },
         "Canvas/Low"},
        {"canvas without a raycaster is not hit",
         [] {
             Panel("Low", RootCanvas("L"), {0, 0, 100, 100});
             SceneObject* h = RootCanvas("H", false);
             // The higher order would put High on top if its canvas took part in raycasts at all.
             h->Get<Canvas>()->SetSortingOrder(5);
             Panel("High", h, {0, 0, 100, 100});
         },
         "L/Low"},
        {"popup canvas without its own raycaster is not hit",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             SceneObject* popup = Box("Popup", c, {0, 0, 100, 100});
             // A canvas with override sorting is not served by the raycaster of the canvas above
             // it, hence the raycaster that an interactive popup needs.
             popup->Add<Canvas>()->SetOverrideSorting(true);
             Panel("High", popup, {0, 0, 100, 100});
         },
         "Canvas/Low"},
        {"disabled and inactive graphics are not hit",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             // Covers both ways of switching off: the Image component alone, and the whole object.
             Panel("High", c, {0, 0, 100, 100})->Get<Image>()->SetEnabled(false);
             Panel("Higher", c, {0, 0, 100, 100})->SetActive(false);
         },
         "Canvas/Low"},
        {"edges are inclusive",
         [] {
             SceneObject* c = RootCanvas();
             Panel("Low", c, {0, 0, 100, 100});
             // High starts exactly at (50, 50), so the tested point is its corner.
             Panel("High", c, {50, 50, 10, 10});
         },
         "Canvas/High"},
        {"outside every rectangle: nothing",
         [] {
             SceneObject* c = RootCanvas();
             // Spans 60 to 70 on both axes and so misses (50, 50).
             Panel("Low", c, {60, 60, 10, 10});
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears before building, so each case starts from nothing even if the previous one
        // failed.
        ClearScene();
        c.build();
        EXPECT_EQ(TopAt({50, 50}), c.top);
    }
}

TEST_F(EventSystemTest, RaycastAllListsEveryHitTopFirst) {
    SceneObject* c = RootCanvas();
    Panel("A", c, {0, 0, 100, 100});
    Panel("B", c, {0, 0, 100, 100});
    SceneObject* popup = Box("Popup", c, {0, 0, 100, 100});
    // Order 10 lifts C above the root canvas; B precedes A because it is the later sibling. Hits
    // below the top one are still listed.
    OverrideCanvas(popup, 10);
    Panel("C", popup, {0, 0, 100, 100});
    std::vector<std::string> paths;
    for (auto& hit : EventSystem::RaycastAll({10, 10})) paths.push_back(hit.object->path());
    EXPECT_THAT(paths, ElementsAre("Canvas/Popup/C", "Canvas/B", "Canvas/A"));
}

TEST_F(EventSystemTest, FullScreenPanelSwallowsTheButtonsClick) {
    SceneObject* c = RootCanvas();
    SceneObject* b = Panel("Button", c, {100, 100, 200, 80});
    int clicks = 0;
    b->Add<Button>()->onClick.AddListener([&] { ++clicks; });
    SceneObject* blocker = Panel("Blocker", c, {0, 0, 1136, 640});  // no receiver: still takes the touch

    // Click reports whether the named object really got the click, so a covered button gives false
    // rather than a click that skips the blocker.
    EXPECT_FALSE(Click("Canvas/Button"));
    EXPECT_EQ(clicks, 0);

    blocker->Get<Image>()->SetRaycastTarget(false);
    EXPECT_TRUE(Click("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameReceiver) {
    SceneObject* c = RootCanvas();
    SceneObject* a = Panel("A", c, {0, 0, 100, 100});
    Probe<ClickProbe>(a, journal);
    Panel("Label", a, {10, 10, 20, 20});  // a child hit still clicks A
    SceneObject* b = Panel("B", c, {200, 0, 100, 100});
    Probe<ClickProbe>(b, journal);

    // (20, 20) lies inside Label, which spans 10 to 30. Label has no receiver, so the click climbs
    // to A.
    Tap({20, 20});
    EXPECT_THAT(journal, ElementsAre("A:click"));

    journal.clear();
    PressAt({50, 50});
    RunFrames(1);
    // A is left and B entered while pressed. Neither may click, since B was never pressed and A is
    // no longer under the pointer.
    MoveTo({250, 50});
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_TRUE(journal.empty()) << "pressed on A, released on B";

    // A quick tap within one frame still clicks once.
    PressAt({250, 50});
    // No frame runs after the press, so both edges are handled together and neither may be lost.
    Release();
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("B:click"));
}

TEST_F(EventSystemTest, DragThresholdIsTenPixels) {
    struct Case {
        float distance;
        bool drags;
    };
    // The threshold is inclusive: 9.99 is still a click, while 10 is a drag.
    for (Case c : {Case{9, false}, Case{9.99f, false}, Case{10, true}, Case{30, true}}) {
        SCOPED_TRACE(c.distance);
        ClearScene();
        // ClearScene leaves the journal alone, so events of the previous case would show up in
        // this one.
        journal.clear();
        SceneObject* item = Panel("Item", RootCanvas(), {0, 0, 300, 300});
        Probe<ClickProbe>(item, journal);
        // Both probes sit on the same object, which shows that click and drag exclude each other:
        // a press that turned into a drag no longer clicks.
        Probe<DragProbe>(item, journal);
        PressAt({100, 100});
        RunFrames(1);
        MoveTo({100 + c.distance, 100});
        RunFrames(1);
        Release();
        RunFrames(1);
        if (c.drags)
            EXPECT_THAT(journal, ElementsAre("Item:begin", "Item:drag", "Item:end"));
        else
            EXPECT_THAT(journal, ElementsAre("Item:click"));
    }
}

TEST_F(EventSystemTest, MovingFarWithoutADragReceiverStillClicks) {
    SceneObject* button = Panel("Button", RootCanvas(), {0, 0, 300, 300});
    Probe<ClickProbe>(button, journal);
    PressAt({10, 10});
    RunFrames(1);
    // Far beyond the ten pixels, but with nothing to drag the movement does not cancel the press,
    // and the release is still over Button.
    MoveTo({200, 200});
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Button:click"));
}

TEST_F(EventSystemTest, DragGoesToTheNearestEnabledDragReceiverAbove) {
    SceneObject* c = RootCanvas();
    SceneObject* outer = Panel("Outer", c, {0, 0, 400, 400});
    DragProbe* outerDrag = Probe<DragProbe>(outer, journal);
    SceneObject* scroll = Panel("Scroll", outer, {0, 0, 400, 400});
    DragProbe* scrollDrag = Probe<DragProbe>(scroll, journal);
    SceneObject* item = Panel("Item", scroll, {50, 50, 100, 100});
    Probe<ClickProbe>(item, journal);

    // 40 px in 4 steps is 10 px a step, just enough for the first step to start the drag. Item
    // only takes clicks, so the search goes up to Scroll, which comes before Outer.
    EXPECT_TRUE(Drag("Canvas/Outer/Scroll/Item", {40, 0}, 4));
    // The first 10 px step crosses the threshold: begin, then that frame's drag.
    EXPECT_THAT(journal, ElementsAre("Scroll:begin", "Scroll:drag", "Scroll:drag", "Scroll:drag",
                                     "Scroll:drag", "Scroll:end"));
    // All four steps count, including the one that crossed the threshold; without it the sum would
    // be 30.
    EXPECT_EQ(scrollDrag->moved, Vec2(40, 0));

    // A switched-off receiver passes the drag up.
    journal.clear();
    // Only the component is switched off. Scroll and Item stay in place, and the search carries on
    // past the disabled receiver to Outer.
    scrollDrag->SetEnabled(false);
    EXPECT_TRUE(Drag("Canvas/Outer/Scroll/Item", {40, 0}, 4));
    EXPECT_EQ(journal.front(), "Outer:begin");
    EXPECT_EQ(outerDrag->moved, Vec2(40, 0));
    EXPECT_EQ(scrollDrag->moved, Vec2(40, 0)) << "the switched-off one got nothing more";
}

TEST_F(EventSystemTest, DragBeginAndEndReachReceiversOfOnlyThoseKinds) {
    SceneObject* c = RootCanvas();
    SceneObject* outer = Panel("Outer", c, {0, 0, 400, 400});
    Probe<DragProbe>(outer, journal);
    SceneObject* edges = Panel("Edges", outer, {0, 0, 200, 200});
    // Edges lies inside Outer, and Only stands outside it. The same probe thus gets a drag in one
    // place and not in the other, depending on whether a full drag receiver is above it.
    Probe<DragEdgesProbe>(edges, journal);
    SceneObject* only = Panel("Only", c, {500, 0, 200, 200});
    Probe<DragEdgesProbe>(only, journal);

    auto dragFrom = [&](Vec2 p) {
        journal.clear();
        PressAt(p);
        RunFrames(1);
        // One move of 30 px crosses the threshold in a single frame, so a full receiver gets
        // exactly one drag event.
        MoveTo(p + Vec2(30, 0));
        RunFrames(1);
        Release();
        RunFrames(1);
        // Returns a copy, so the next call can clear the journal without touching this result.
        return journal;
    };
    // A drag receiver above takes the whole drag, its begin and end included.
    EXPECT_THAT(dragFrom({50, 50}), ElementsAre("Outer:begin", "Outer:drag", "Outer:end"));
    EXPECT_THAT(dragFrom({550, 50}), ElementsAre("Only:begin", "Only:end")) << "no drag receiver needed";
}

TEST_F(EventSystemTest, PressDragReleaseEventOrder) {
    SceneObject* c = RootCanvas();
    SceneObject* source = Panel("Source", c, {0, 0, 100, 100});
    Probe<PressProbe>(source, journal);
    Probe<ClickProbe>(source, journal);
    Probe<DragProbe>(source, journal);
    SceneObject* target = Panel("Target", c, {300, 0, 100, 100});
    Probe<DropProbe>(target, journal);

    PressAt({50, 50});
    RunFrames(1);
    // 150 px from the press: begin and the first drag arrive in the same frame. The move to 350
    // adds the second drag.
    MoveTo({200, 50});
    RunFrames(1);
    MoveTo({350, 50});
    RunFrames(1);
    RunFrames(1);  // no movement: no drag event
    // On release the pressed object hears up first, then the object under the pointer gets the
    // drop, and the drag source hears end last. A drop handler can therefore still rely on a drag
    // in progress. Source also listens for clicks but gets none.
    Release();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Source:down", "Source:begin", "Source:drag", "Source:drag", "Source:up",
                                     "Target:drop", "Source:end"));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredReceiver) {
    SceneObject* c = RootCanvas();
    SceneObject* a = Panel("A", c, {0, 0, 100, 100});
    Probe<HoverProbe>(a, journal);
    // Child has no hover receiver, so moving onto it at (15, 15) must give neither an exit nor a
    // second enter for A.
    Panel("Child", a, {10, 10, 20, 20});
    SceneObject* b = Panel("B", c, {200, 0, 100, 100});
    Probe<HoverProbe>(b, journal);

    MoveTo({50, 50});
    RunFrames(1);
    MoveTo({15, 15});  // over A's child: still A
    RunFrames(1);
    MoveTo({250, 50});
    RunFrames(1);
    // Outside both panels, so B gets its exit and nothing is hovered any more.
    MoveTo({600, 600});
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A:enter", "A:exit", "B:enter", "B:exit"));
    EXPECT_EQ(EventSystem::hovered(), nullptr);
}

TEST_F(EventSystemTest, ThrowingReceiverIsLoggedAndOthersStillRun) {
    SceneObject* b = Panel("B", RootCanvas(), {0, 0, 100, 100});
    // Added before the click probe, so the exception comes from the first of two receivers on one
    // object and must not keep the second from its event.
    b->Add<ThrowingClick>();
    Probe<ClickProbe>(b, journal);
    Tap({50, 50});
    EXPECT_THAT(journal, ElementsAre("B:click"));
    EXPECT_TRUE(log.Contains("boom"));
    // The log has to name the object as well as the message, or the faulty receiver could not be
    // found.
    EXPECT_TRUE(log.Contains("Canvas/B"));
}

TEST_F(EventSystemTest, RightButtonReachesReceiversButNotButtons) {
    SceneObject* b = Panel("B", RootCanvas(), {0, 0, 100, 100});
    ClickProbe* probe = Probe<ClickProbe>(b, journal);
    int clicks = 0;
    // Button and probe share the object, so both are offered the same right click; the filter for
    // the primary button lies in Button and not in the event system.
    b->Add<Button>()->onClick.AddListener([&] { ++clicks; });
    PressAt({50, 50}, PointerButton::Right);
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("B:click"));
    EXPECT_EQ(probe->lastButton, PointerButton::Right);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, InputPollingSeesEdgesOnce) {
    // The test places no panel under the pointer: polling reads the input state itself and needs
    // no hit.
    PressAt({5, 6});
    RunFrames(1);
    EXPECT_TRUE(Input::PrimaryDown());
    EXPECT_TRUE(Input::PrimaryHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
    // With no new input, the down edge lasts one frame while held stays true until the release.
    // The up edge below is just as short.
    RunFrames(1);
    EXPECT_FALSE(Input::PrimaryDown());
    EXPECT_TRUE(Input::PrimaryHeld());
    Release();
    RunFrames(1);
    EXPECT_TRUE(Input::PrimaryUp());
    EXPECT_FALSE(Input::PrimaryHeld());
    RunFrames(1);
    EXPECT_FALSE(Input::PrimaryUp());
}

TEST_F(EventSystemTest, ClickDriverReportsMissingObjects) {
    // An unknown path is an ordinary false with a warning that names it, not a crash, so a
    // mistyped path in a test can be traced.
    EXPECT_FALSE(Click("Canvas/Nothing"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Canvas/Nothing"));
}

}  // namespace
