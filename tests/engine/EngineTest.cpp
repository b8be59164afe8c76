/*
 * Drives whole frames through the engine fixture and compares what happened with an expected
 * journal. Phase hooks, probes on scene objects, posted tasks and routines all write into that one
 * journal, so its order is the order in which the engine ran them. The other tests cover quitting,
 * shutdown with its state reset, and the fixture's own path lookup and clocks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using lifecycle_test::Journal;
using lifecycle_test::Probe;
using ::testing::ElementsAre;

namespace {

class EngineTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // The hooks capture this fixture and write to its journal, so they have to go before
        // either is destroyed.
        for (uint64_t id : hooks) Engine::RemovePhaseHook(id);
        EngineFixture::TearDown();
    }
    void Hook(FramePhase phase, std::string name) {
        // The name is copied into the hook because the parameter is gone by the time the phase
        // runs.
        hooks.push_back(Engine::AddPhaseHook(phase, [this, name] { journal.push_back(name); }));
    }
    std::vector<uint64_t> hooks;
    Journal journal;
};

// The coroutine frame keeps a copy of the pointer, not of the journal, so the journal must outlive
// the routine.
Routine EndOfFrameNote(Journal* journal) {
    co_await WaitForEndOfFrame{};
    journal->push_back("end-of-frame routine");
}

TEST_F(EngineTest, AFrameRunsItsPhasesInOrder) {
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Begin, "Begin"},           {FramePhase::Http, "Http"},
        {FramePhase::Fixed, "Fixed"},           {FramePhase::Pointer, "Pointer"},
        {FramePhase::Update, "UpdateHook"},     {FramePhase::Routines, "Routines"},
        {FramePhase::Tweens, "Tweens"},         {FramePhase::Animation, "Animation"},
        {FramePhase::LateUpdate, "LateHook"},   {FramePhase::Layout, "Layout"},
        {FramePhase::EndOfFrame, "EndOfFrame"},
    };
    for (auto& [phase, name] : phases) Hook(phase, name);
    auto* p = SceneObject::Create("A")->Add<Probe>(
        &journal, "a", std::vector<std::string>{"Start", "FixedUpdate", "Update", "LateUpdate", "OnDestroy"});
    MainThread::Post([this] { journal.push_back("posted"); });
    // Destroying the object in its own Update shows three things at once: LateUpdate is skipped
    // although the probe listens for it, OnDestroy waits until after Layout, and the routine just
    // started never reaches its note.
    p->onUpdate = [&] {
        p->StartCoroutine(EndOfFrameNote(&journal));
        Destroy(p->sceneObject());
    };
    // Drops whatever was written during setup, so the list below covers exactly one frame.
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("posted", "Begin", "Http", "a.Start", "a.FixedUpdate", "Fixed",
                                     "Pointer", "a.Update", "UpdateHook", "Routines", "Tweens", "Animation",
                                     "LateHook", "Layout", "a.OnDestroy", "EndOfFrame"));
}

TEST_F(EngineTest, QuitRunsOnApplicationQuitThenShutsDownAtTheEndOfTheFrame) {
    Journal gone;
    auto* p = SceneObject::Create("A")->Add<Probe>(&journal, "a",
                                                   std::vector<std::string>{"Update", "Quit", "OnDestroy"});
    // Surviving scene loads must not save the object from quitting: it still gets OnDestroy and
    // leaves the roots.
    DontDestroyOnLoad(p->sceneObject());
    p->onUpdate = [] { Application::Quit(); };
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.Quit", "a.OnDestroy"));
    EXPECT_TRUE(Engine::QuitRequested());
    EXPECT_TRUE(SceneObject::AllRoots().empty());
    EngineConfig config;
    config.persistentDataPath = dataPath();
    // The quit request outlives the shutdown and is cleared by the next Init.
    Engine::Init(config);
    EXPECT_FALSE(Engine::QuitRequested());
}

TEST_F(EngineTest, ShutdownDestroysEverythingAndResetsState) {
    bool resetRan = false;
    // A lambda without captures can reach only statics, so the hook goes through this pointer. It
    // is set to null at the end because resetRan dies with the test while the hook may still be
    // called.
    static bool* flag = nullptr;
    flag = &resetRan;
    // Keeps a repeated run in the same process from registering the hook twice.
    static bool registered = false;
    if (!registered) {
        Engine::OnShutdown([] {
            if (flag) *flag = true;
        });
        registered = true;
    }
    SceneManager::Register("HomeScene", [](SceneBuilder& b) { b.Create("Canvas"); });
    SceneManager::LoadScene("HomeScene");
    RunFrames(3);
    auto* persistent = SceneObject::Create("Console");
    persistent->Add<Probe>(&journal, "console", std::vector<std::string>{"OnDestroy"});
    DontDestroyOnLoad(persistent);
    // Moves the time scale off its default, as the frames above moved the frame count, so the
    // checks after shutdown prove a real reset.
    Time::SetTimeScale(2);

    Engine::Shutdown();
    EXPECT_THAT(journal, ElementsAre("console.OnDestroy"));
    EXPECT_TRUE(resetRan);
    EXPECT_TRUE(SceneObject::AllRoots().empty());
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(SceneManager::IsRegistered("HomeScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    flag = nullptr;
}

TEST_F(EngineTest, FixtureFindsByPathActiveOrNotAndRunsUntilAPredicateHolds) {
    auto* canvas = SceneObject::Create("Canvas");
    auto* popup = SceneObject::Create("PopupMessage", canvas);
    SceneObject::Create("ButtonOk", popup);
    popup->SetActive(false);
    EXPECT_EQ(Find("Canvas/PopupMessage/ButtonOk")->name(), "ButtonOk");
    EXPECT_EQ(Find("PopupMessage/ButtonOk"), Find("Canvas/PopupMessage/ButtonOk"));
    EXPECT_EQ(Find("Message/ButtonOk"), nullptr);  // whole names only
    // ButtonOk was never switched off itself; its inactive parent makes it inactive.
    EXPECT_FALSE(IsActive("Canvas/PopupMessage/ButtonOk"));
    EXPECT_TRUE(IsActive("Canvas"));
    EXPECT_FALSE(IsActive("Nowhere"));

    // The count starts at 0 and the predicate holds at 5. The second call uses up its whole limit
    // of 3 frames, which gives 8.
    EXPECT_TRUE(RunUntil([] { return Time::frameCount() == 5; }, 10));
    EXPECT_FALSE(RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::frameCount(), 8);
}

TEST_F(EngineTest, FixtureClocksStartAtAFixedInstantAndAdvanceWithFrames) {
    EXPECT_EQ(Clock::UtcNowMs(), kStartUtcMs);
    RunFor(1.0f);
    EXPECT_EQ(Clock::UtcNowMs(), kStartUtcMs + 1000);
    // Realtime adds to the same clock as frames: 1000 ms + 2500 ms = 3500 ms.
    AdvanceRealtime(2.5);
    EXPECT_EQ(Clock::UtcNowMs(), kStartUtcMs + 3500);
    SetUtcNowMs(42);
    EXPECT_EQ(Clock::UtcNowMs(), 42);
    EXPECT_FALSE(Application::persistentDataPath().empty());
    EXPECT_EQ(Application::persistentDataPath(), dataPath());
}

}  // namespace
