#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "LifecycleProbe.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using lifecycle_test::Journal;
using lifecycle_test::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class BehaviourTest : public engine::testing::EngineFixture {
protected:
    Probe* AddProbe(SceneObject* o, const std::string& tag, std::vector<std::string> only = {}) {
        return o->Add<Probe>(&journal, tag, std::move(only));
    }
    Journal Take() { return std::exchange(journal, {}); }
    int WarningsAbout(const std::string& text) const {
        int n = 0;
        for (auto& line : log.Lines())
            n += line.type == LogType::Warning && line.text.find(text) != std::string::npos;
        return n;
    }
    Journal journal;
};

TEST_F(BehaviourTest, AddOnAnActiveObjectRunsAwakeThenOnEnableBeforeReturning) {
    auto* o = SceneObject::Create("A");
    AddProbe(o, "a");
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
}

TEST_F(BehaviourTest, StartRunsOnceBeforeTheFirstUpdateInCreationOrder) {
    AddProbe(SceneObject::Create("A"), "a", {"Start", "Update"});
    AddProbe(SceneObject::Create("B"), "b", {"Start", "Update"});
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"));
}

TEST_F(BehaviourTest, ABehaviourCreatedDuringUpdateStartsInTheNextFrame) {
    auto* a = AddProbe(SceneObject::Create("A"), "a", {"Update"});
    a->onUpdate = [&] {
        if (Time::frameCount() == 1)
            AddProbe(SceneObject::Create("B"), "b", {"Awake", "OnEnable", "Start", "Update"});
    };
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Awake", "b.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.Update", "b.Update"));
}

TEST_F(BehaviourTest, ABehaviourCreatedDuringStartStartsInTheSamePhase) {
    auto* a = AddProbe(SceneObject::Create("A"), "a", {"Start", "Update"});
    a->onStart = [&] { AddProbe(SceneObject::Create("B"), "b", {"Start", "Update"}); };
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
}

TEST_F(BehaviourTest, StartsEnabledDuringTheStartPhaseRunInItInCreationOrder) {
    auto* early = AddProbe(SceneObject::Create("Early"), "early", {"Start"});
    early->SetEnabled(false);
    auto* a = AddProbe(SceneObject::Create("A"), "a", {"Start"});
    auto* late = AddProbe(SceneObject::Create("Late"), "late", {"Start"});
    late->SetEnabled(false);
    auto* b = AddProbe(SceneObject::Create("B"), "b", {"Start"});
    // Enabled from a Start: one made later in creation order joins this pass, an earlier one the next.
    a->onStart = [&] {
        early->SetEnabled(true);
        late->SetEnabled(true);
    };
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "late.Start", "b.Start", "early.Start"));
    b->SetEnabled(false);
    b->SetEnabled(true);
    RunFrames(2);
    EXPECT_THAT(Take(), IsEmpty()) << "Start runs once";
}

TEST_F(BehaviourTest, ANeverActiveObjectGetsNoAwakeAndNoOnDestroy) {
    auto* o = SceneObject::Create("Hidden");
    o->SetActive(false);
    AddProbe(o, "h");
    RunFrames(1);
    Destroy(o);
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(BehaviourTest, ActivationRunsAwakeOnceParentsFirstAndDeactivationRunsOnDisable) {
    auto* parent = SceneObject::Create("P");
    parent->SetActive(false);
    auto* child = SceneObject::Create("C", parent);
    AddProbe(parent, "p");
    AddProbe(child, "c");
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable"));
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p.OnEnable", "c.OnEnable"));
}

TEST_F(BehaviourTest, ADisabledBehaviourGetsNoStartOrUpdateUntilEnabled) {
    auto* p = AddProbe(SceneObject::Create("A"), "a");
    p->SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    p->only = {"OnEnable", "Start", "Update"};
    p->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(BehaviourTest, DestroyMarksNowAndRemovesAtTheEndOfTheFrameChildrenFirst) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", parent);
    auto* p = AddProbe(parent, "p");
    AddProbe(child, "c");
    RunFrames(1);
    Take();

    Ref<SceneObject> parentRef(parent);
    Ref<Probe> childProbe(child->Get<Probe>());
    bool liveInLateUpdate = false, destroyingInLateUpdate = false;
    int childCountInLateUpdate = -1;
    auto* watcher = AddProbe(SceneObject::Create("W"), "w", {"none"});
    p->onUpdate = [&] { Destroy(parent); };
    watcher->onLateUpdate = [&] {
        liveInLateUpdate = bool(parentRef) && bool(childProbe);
        destroyingInLateUpdate = parentRef.IsDestroying() && childProbe.IsDestroying();
        childCountInLateUpdate = parentRef ? parentRef->childCount() : -1;
    };
    p->only = {"Update", "LateUpdate", "OnDisable", "OnDestroy"};
    child->Get<Probe>()->only = p->only;
    RunFrames(1);

    EXPECT_TRUE(liveInLateUpdate);
    EXPECT_TRUE(destroyingInLateUpdate);
    EXPECT_EQ(childCountInLateUpdate, 1);
    // The mark covers the subtree: the child gets no Update after it.
    EXPECT_THAT(Take(), ElementsAre("p.Update", "c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childProbe);
    EXPECT_FALSE(parentRef.IsDestroying());
    EXPECT_EQ(SceneObject::Find("P"), nullptr);
}

TEST_F(BehaviourTest, DestroyImmediateRunsTheCallbacksAtOnce) {
    auto* o = SceneObject::Create("A");
    AddProbe(o, "a");
    Take();
    Ref<SceneObject> ref(o);
    DestroyImmediate(o);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
}

TEST_F(BehaviourTest, DestroyingOneComponentLeavesTheObject) {
    auto* o = SceneObject::Create("A");
    auto* keep = AddProbe(o, "keep", {"Update", "OnDisable", "OnDestroy"});
    auto* gone = AddProbe(o, "gone", {"Update", "OnDisable", "OnDestroy"});
    RunFrames(1);
    Take();
    Destroy(gone);
    Destroy(o->transform());
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot be destroyed"));
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("keep.Update", "gone.OnDisable", "gone.OnDestroy"));
    EXPECT_EQ(o->GetAll<Probe>(), std::vector<Probe*>{keep});
    EXPECT_NE(o->transform(), nullptr);
}

TEST_F(BehaviourTest, DestroyWithADelayWaitsThatLong) {
    Ref<SceneObject> o(SceneObject::Create("A"));
    Destroy(o, 0.5f);
    RunFor(0.25f);
    EXPECT_TRUE(o);
    EXPECT_FALSE(o.IsDestroying());
    RunFor(0.5f);
    EXPECT_FALSE(o);
}

TEST_F(BehaviourTest, RemovalAndAdditionWhileIteratingAreSafe) {
    auto* a = AddProbe(SceneObject::Create("A"), "a", {"Update"});
    auto* b = AddProbe(SceneObject::Create("B"), "b", {"Update"});
    RunFrames(1);
    Take();
    a->onUpdate = [&] {
        DestroyImmediate(b->sceneObject());
        AddProbe(SceneObject::Create("C"), "c", {"Update"});
        a->onUpdate = nullptr;
    };
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.Update", "c.Update"));
}

TEST_F(BehaviourTest, AnExceptionInUpdateIsLoggedWithThePathAndTheNextBehaviourRuns) {
    auto* parent = SceneObject::Create("Canvas");
    auto* a = AddProbe(SceneObject::Create("Thrower", parent), "a", {"Update"});
    AddProbe(SceneObject::Create("Next"), "b", {"Update"});
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "a.Update", "b.Update"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "Canvas/Thrower"));
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

Routine WaitThenNote(Journal* journal, float seconds) {
    co_await WaitForSeconds{seconds};
    journal->push_back("resumed");
}

TEST_F(BehaviourTest, ARoutineWhoseHostIsDestroyedOrDeactivatedMidWaitNeverResumes) {
    auto* destroyed = AddProbe(SceneObject::Create("D"), "d", {"none"});
    auto* deactivated = AddProbe(SceneObject::Create("X"), "x", {"none"});
    auto* disabled = AddProbe(SceneObject::Create("E"), "e", {"none"});
    destroyed->StartCoroutine(WaitThenNote(&journal, 0.5f));
    deactivated->StartCoroutine(WaitThenNote(&journal, 0.5f));
    disabled->StartCoroutine(WaitThenNote(&journal, 0.5f));
    RunFrames(2);
    Destroy(destroyed->sceneObject());
    deactivated->sceneObject()->SetActive(false);
    deactivated->sceneObject()->SetActive(true);
    disabled->SetEnabled(false);  // disabling alone keeps its routines
    RunFor(1);
    EXPECT_THAT(Take(), ElementsAre("resumed"));
    EXPECT_EQ(Routines::CountFor(deactivated), 0u);
}

TEST_F(BehaviourTest, AnInactiveHostStartsNoRoutine) {
    auto* o = SceneObject::Create("A");
    auto* p = AddProbe(o, "a");
    o->SetActive(false);
    RoutineHandle h = p->StartCoroutine(WaitThenNote(&journal, 0));
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(log.Contains(LogType::Warning, "A is inactive"));
}

TEST_F(BehaviourTest, OwnedTimersEndWithTheHostButEngineAfterSurvives) {
    auto* p = AddProbe(SceneObject::Create("A"), "a", {"none"});
    int owned = 0, unowned = 0;
    p->After(0.25f, [&] { ++owned; });
    Engine::After(0.25f, [&] { ++unowned; });
    Destroy(p->sceneObject());
    RunFor(0.5f);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(unowned, 1);
}

TEST_F(BehaviourTest, AnOwnerThatIsInactiveMarkedOrEndingGetsNoTimerOrRoutine) {
    // Each case asks for a timer, a repeating timer and a routine at a moment the owner cannot keep them.
    struct Case {
        const char* what;
        std::function<void(SceneObject*, Probe*, const std::function<void()>&)> askWhen;
    } const cases[] = {
        {"inactive", [](SceneObject* o, Probe*, auto ask) { o->SetActive(false), ask(); }},
        {"marked", [](SceneObject* o, Probe*, auto ask) { Destroy(o), ask(); }},
        {"in OnDisable while deactivated",
         [](SceneObject* o, Probe* p, auto ask) { p->onDisable = ask, o->SetActive(false); }},
        {"in OnDisable of DestroyImmediate",
         [](SceneObject* o, Probe* p, auto ask) { p->onDisable = ask, DestroyImmediate(o); }},
        {"in OnDestroy of DestroyImmediate",
         [](SceneObject* o, Probe* p, auto ask) { p->onDestroy = ask, DestroyImmediate(o); }},
        {"in OnDestroy at the end of the frame",
         [](SceneObject* o, Probe* p, auto ask) { p->onDestroy = ask, Destroy(o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto* o = SceneObject::Create("Owner");
        Ref<SceneObject> left(o);
        auto* p = AddProbe(o, "p", {"none"});
        int fired = 0;
        TimerId once = 1, every = 1;
        RoutineHandle routine;
        c.askWhen(o, p, [&] {
            once = p->After(0, [&] { ++fired; });
            every = p->Every(0, [&] { ++fired; });
            routine = p->StartCoroutine(WaitThenNote(&journal, 0));
        });
        RunFrames(3);
        EXPECT_EQ(once, 0u);
        EXPECT_EQ(every, 0u);
        EXPECT_FALSE(routine.valid());
        EXPECT_EQ(fired, 0) << "nothing may fire for an owner that is gone";
        EXPECT_THAT(Take(), IsEmpty());
        EXPECT_EQ(WarningsAbout("Owner"), 3) << "one warning per refusal";
        if (left) DestroyImmediate(left.get());
    }
}

TEST_F(BehaviourTest, ObjectsAddedUnderAMarkedParentAreMarkedAndEndWithIt) {
    auto* doomed = SceneObject::Create("Doomed");
    auto* elsewhere = SceneObject::Create("Elsewhere");
    auto* moved = SceneObject::Create("Moved", elsewhere);
    auto* movedProbe = AddProbe(moved, "moved", {"OnDisable", "OnDestroy"});
    movedProbe->StartCoroutine(WaitThenNote(&journal, 0));
    int fired = 0;
    movedProbe->Every(0, [&] { ++fired; });
    Destroy(doomed);

    // Filling a popup in the frame it closes: a new child and one moved in.
    auto* made = SceneObject::Create("Made", doomed);
    auto* madeProbe = AddProbe(made, "made");
    RoutineHandle madeRoutine = madeProbe->StartCoroutine(WaitThenNote(&journal, 0));
    moved->SetParent(doomed);
    Ref<SceneObject> madeRef(made), movedRef(moved);
    EXPECT_TRUE(madeRef.IsDestroying());
    EXPECT_TRUE(movedRef.IsDestroying());
    EXPECT_FALSE(madeProbe->awoken()) << "no Awake or OnEnable under a marked parent";
    EXPECT_FALSE(madeRoutine.valid());
    EXPECT_EQ(Routines::CountFor(movedProbe), 0u);
    EXPECT_EQ(Timers::CountFor(movedProbe), 0u);

    RunFrames(3);
    EXPECT_FALSE(madeRef);
    EXPECT_FALSE(movedRef);
    EXPECT_EQ(fired, 0);
    EXPECT_THAT(Take(), ElementsAre("moved.OnDisable", "moved.OnDestroy")) << "no routine resumed";
}

TEST_F(BehaviourTest, AMarkedObjectMovedOutOfItsSubtreeStillGoesAtTheEndOfTheFrame) {
    auto* doomed = SceneObject::Create("Doomed");
    auto* child = SceneObject::Create("Child", doomed);
    AddProbe(child, "c", {"Update", "OnDestroy"});
    Destroy(doomed);
    child->SetParent(nullptr);
    Ref<SceneObject> ref(child);
    RunFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_THAT(Take(), ElementsAre("c.OnDestroy"));
}

TEST_F(BehaviourTest, SiblingsMarkedInOneFrameEndInMarkOrderAndTheRestKeepTheirOrder) {
    auto* list = SceneObject::Create("List");
    std::vector<SceneObject*> rows;
    for (const char* name : {"r0", "r1", "r2", "r3", "r4"}) {
        rows.push_back(SceneObject::Create(name, list));
        AddProbe(rows.back(), name, {"OnDisable", "OnDestroy"});
    }
    std::vector<Ref<SceneObject>> refs(rows.begin(), rows.end());
    Destroy(rows[3]);
    Destroy(rows[0]);
    Destroy(rows[2]);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("r3.OnDisable", "r3.OnDestroy", "r0.OnDisable", "r0.OnDestroy",
                                    "r2.OnDisable", "r2.OnDestroy"));
    EXPECT_FALSE(refs[0]);
    EXPECT_FALSE(refs[2]);
    EXPECT_FALSE(refs[3]);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->GetChild(0), rows[1]);
    EXPECT_EQ(list->GetChild(1), rows[4]);
}

TEST_F(BehaviourTest, AParentDestroyedAtOnceAfterItsMarkedChildEndedCallsNoOnDestroyTwice) {
    auto* parent = SceneObject::Create("P");
    auto* first = SceneObject::Create("First", parent);
    auto* second = SceneObject::Create("Second", parent);
    AddProbe(parent, "p", {"OnDestroy"});
    AddProbe(first, "first", {"OnDestroy"});
    auto* closer = AddProbe(second, "second", {"OnDestroy"});
    closer->onDestroy = [&] { DestroyImmediate(parent); };
    Ref<SceneObject> parentRef(parent);
    Destroy(first);
    Destroy(second);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("first.OnDestroy", "second.OnDestroy", "p.OnDestroy"));
    EXPECT_FALSE(parentRef);
}

TEST_F(BehaviourTest, AnObjectMovedIntoASubtreeWhileItIsTornDownGetsEachCallbackOnce) {
    auto* doomed = SceneObject::Create("Doomed");
    auto* child = SceneObject::Create("Child", doomed);
    auto* outside = SceneObject::Create("Outside");
    AddProbe(doomed, "doomed", {"OnDisable", "OnDestroy"});
    auto* mover = AddProbe(child, "child", {"OnDisable", "OnDestroy"});
    AddProbe(outside, "outside", {"OnDisable", "OnDestroy"});
    Ref<SceneObject> outsideRef(outside);
    mover->onDisable = [&] { outside->SetParent(doomed); };
    DestroyImmediate(doomed);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable", "outside.OnDisable", "doomed.OnDisable",
                                    "child.OnDestroy", "outside.OnDestroy", "doomed.OnDestroy"));
    EXPECT_FALSE(outsideRef);
}

// Reads handles to itself and to its object while its own destructor runs.
class ReadsRefsWhenFreed : public Behaviour {
public:
    explicit ReadsRefsWhenFreed(std::vector<bool>* seen) : m_seen(seen) {}
    ~ReadsRefsWhenFreed() override {
        m_seen->push_back(bool(m_self));
        m_seen->push_back(bool(m_object));
    }
    void Awake() override {
        m_self = Ref<Behaviour>(this);
        m_object = Ref<SceneObject>(sceneObject());
    }

private:
    std::vector<bool>* m_seen;
    Ref<Behaviour> m_self;
    Ref<SceneObject> m_object;
};

TEST_F(BehaviourTest, RefsReadDeadOnceTheDestructorHasStarted) {
    std::vector<bool> seen;
    auto* o = SceneObject::Create("A");
    o->Add<ReadsRefsWhenFreed>(&seen);
    DestroyImmediate(o);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));

    seen.clear();
    auto* keep = SceneObject::Create("B");
    DestroyImmediate(keep->Add<ReadsRefsWhenFreed>(&seen));
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "destroying the component leaves its object";
}

// What goes past the behaviour straight to the scheduler, for an owner already marked, still ends
// with it when it is torn down: armed in its callbacks, after its mark, or on a child marked before
// its parent is destroyed at once.
TEST_F(BehaviourTest, RoutinesAndTimersArmedDirectlyForAGoingOwnerEndWithIt) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* parent, SceneObject* o, Probe*, const std::function<void()>&)>
            armWhen;
    } const cases[] = {
        {"in OnDisable of DestroyImmediate",
         [](SceneObject*, SceneObject* o, Probe* p, auto arm) { p->onDisable = arm, DestroyImmediate(o); }},
        {"in OnDestroy of DestroyImmediate",
         [](SceneObject*, SceneObject* o, Probe* p, auto arm) { p->onDestroy = arm, DestroyImmediate(o); }},
        {"in OnDestroy at the end of the frame",
         [](SceneObject*, SceneObject* o, Probe* p, auto arm) { p->onDestroy = arm, Destroy(o); }},
        {"after the mark, then at once",
         [](SceneObject*, SceneObject* o, Probe*, auto arm) { Destroy(o), arm(), DestroyImmediate(o); }},
        {"on a marked child, then its parent at once",
         [](SceneObject* parent, SceneObject* o, Probe*, auto arm) {
             Destroy(o), arm(), DestroyImmediate(parent);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFrames(1);  // nothing is left marked
        auto* parent = SceneObject::Create("Parent");
        Ref<SceneObject> left(parent);
        auto* o = SceneObject::Create("Owner", parent);
        auto* p = AddProbe(o, "p", {"none"});
        const void* owner = p;
        int fired = 0;
        c.armWhen(parent, o, p, [&] {
            Routines::Start(owner, WaitThenNote(&journal, 0));
            Timers::After(owner, 0, [&] { ++fired; });
            Timers::Every(owner, 0, [&] { ++fired; });
        });
        RunFrames(3);
        EXPECT_EQ(Routines::CountFor(owner), 0u);
        EXPECT_EQ(Timers::CountFor(owner), 0u);
        EXPECT_EQ(fired, 0);
        EXPECT_THAT(Take(), IsEmpty()) << "no routine resumed";
        if (left) DestroyImmediate(left.get());
    }
}

TEST_F(BehaviourTest, OwnerEndHooksHearOfDeactivationAndDestruction) {
    std::vector<const void*> ended;
    uint64_t hook = Engine::AddOwnerEndHook([&](const void* owner) { ended.push_back(owner); });
    auto* a = AddProbe(SceneObject::Create("A"), "a");
    auto* b = AddProbe(SceneObject::Create("B"), "b");
    a->sceneObject()->SetActive(false);
    Destroy(b);
    EXPECT_EQ(ended, (std::vector<const void*>{a, b}));
    Engine::RemoveOwnerEndHook(hook);
}

TEST_F(BehaviourTest, FixedUpdateRunsPerWholeFixedStepOfScaledTime) {
    AddProbe(SceneObject::Create("A"), "a", {"FixedUpdate"});
    RunFrames(1, 1.f / 32);
    EXPECT_EQ(Take().size(), 2u);
    Time::SetTimeScale(0.5f);
    RunFrames(2, 1.f / 64);  // half a step per frame
    EXPECT_EQ(Take().size(), 1u);
}

TEST_F(BehaviourTest, OneFrameRunsAtMostAThirdOfASecondOfFixedSteps) {
    AddProbe(SceneObject::Create("A"), "a", {"FixedUpdate"});
    // A long frame at time scale 4 is 4/3 s of game time; the steps take 1/3 s of it (21 of 1/64 s).
    for (float scale : {1.f, 4.f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        RunFrames(1, 1.f / 3);
        EXPECT_EQ(Take().size(), 21u);
    }
    RunFrames(1, 1.f / 64);
    EXPECT_EQ(Take().size(), 4u);
}

TEST_F(BehaviourTest, FocusAndPauseReachEnabledBehavioursInCreationOrderNextFrame) {
    const std::vector<std::string> only = {"Focus(false)", "Pause(true)", "Update"};
    AddProbe(SceneObject::Create("A"), "a", only);
    AddProbe(SceneObject::Create("Off"), "off", only)->SetEnabled(false);
    AddProbe(SceneObject::Create("B"), "b", only);
    LoseFocus();
    Pause();
    EXPECT_THAT(Take(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Focus(false)", "b.Focus(false)", "a.Pause(true)", "b.Pause(true)",
                                    "a.Update", "b.Update"));
}

}  // namespace
