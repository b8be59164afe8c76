/*
 * Checks an action that runs once on a host behaviour after a delay in game time. DoIt starts a
 * wait tied to the host, and the engine's frames carry it on. Destroying or deactivating the host
 * drops the wait.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "frame/timers/DelayFunctionCalling.h"

namespace {

// An empty behaviour is enough, as the host only has to carry the wait.
class Host : public engine::Behaviour {};

class DelayFunctionCallingTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = engine::SceneObject::Create("Host");
        host = object->Add<Host>();
    }
    engine::SceneObject* object = nullptr;
    Host* host = nullptr;
    int runs = 0;
};

TEST_F(DelayFunctionCallingTest, RunsOnceAfterTheDelayOfGameTime) {
    // The temporary dies at the end of this statement, so the pending wait must not depend on it.
    DelayFunctionCalling(
        host, [this] { ++runs; }, 1.0f)
        .DoIt();  // the caller's object may go at once
    RunFor(0.9f);
    EXPECT_EQ(runs, 0);
    RunFor(0.2f);
    EXPECT_EQ(runs, 1);
    RunFor(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayFunctionCallingTest, TheTimeScaleApplies) {
    engine::Time::SetTimeScale(2);
    DelayFunctionCalling call(
        host, [this] { ++runs; }, 1.0f);
    call.DoIt();
    // At scale 2 this makes about 1.2 s of game time, past the delay of 1.
    RunFor(0.6f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayFunctionCallingTest, EachDoItStartsItsOwnWait) {
    DelayFunctionCalling call(
        host, [this] { ++runs; }, 0.5f);
    call.DoIt();
    call.DoIt();
    RunFor(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayFunctionCallingTest, AHostDestroyedBeforeTheDelayNeverRunsTheAction) {
    DelayFunctionCalling call(
        host, [this] { ++runs; }, 1.0f);
    call.DoIt();
    RunFor(0.5f);
    // Destroying the scene object takes its Host along, while the test's host pointer and the call
    // object both stay behind.
    engine::Destroy(object);
    RunFor(2);
    EXPECT_EQ(runs, 0);
    call.DoIt();  // the host is gone: nothing is scheduled
    RunFor(2);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayFunctionCallingTest, AHostMadeInactiveBeforeTheDelayNeverRunsTheAction) {
    DelayFunctionCalling call(
        host, [this] { ++runs; }, 1.0f);
    call.DoIt();
    RunFor(0.5f);
    object->SetActive(false);
    RunFor(0.2f);
    // Reactivating does not resume the old wait: 2 s more would otherwise be plenty for the action
    // to run.
    object->SetActive(true);
    RunFor(2);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayFunctionCallingTest, ANullActionIsFine) {
    DelayFunctionCalling call(host, nullptr, 0.1f);
    call.DoIt();
    RunFor(0.5f);
    EXPECT_EQ(runs, 0);
}

}  // namespace
