#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "LifecycleProbe.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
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
