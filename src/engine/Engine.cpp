/*
 * Runs the main loop's life: Init prepares the process, RunFrame takes every subsystem through one
 * frame in a fixed order, and Shutdown resets them. Other modules join in through phase hooks, a
 * single renderer and owner end hooks. These live in Hooks and survive Shutdown, while State is
 * cleared by it except for the quit flag. Apart from the frame, EndOwner stops an owner's routines
 * and timers and then tells the owner end hooks.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/MainThread.h"
#include "engine/PhysicsWorld2D.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/World.h"

namespace engine {

using detail::World;

namespace {

struct PhaseHook {
    uint64_t id;
    FramePhase phase;
    std::function<void()> fn;
};

// Hooks outlive Shutdown: modules register them once.
using OwnerEndHooks = std::vector<std::pair<uint64_t, std::function<void(const void*)>>>;

struct Hooks {
    std::vector<PhaseHook> phase;
    // Replaced, never changed in place: an owner's end reads it without a copy of the hooks.
    std::shared_ptr<const OwnerEndHooks> ownerEnd;
    std::function<void()> renderer;
    // One counter serves both kinds of hook; it is raised before use, so no hook gets id 0.
    uint64_t nextId = 0;
};

Hooks& H() {
    static Hooks h;
    return h;
}

struct State {
    bool running = false;
    // Set for the length of RunFrame, which refuses to start while it is on.
    bool inFrame = false;
    bool quit = false;
    double fixedAccumulator = 0;
};

State& S() {
    static State s;
    return s;
}

// The first pass spares a copy of all the functions when the phase has no hook. The snapshot lets
// a hook add or remove hooks while running; such changes count from the next RunHooks, so a hook
// removed midway may still run once.
void RunHooks(FramePhase phase) {
    bool any = false;
    for (auto& h : H().phase) any |= h.phase == phase;
    if (!any) return;
    auto snapshot = H().phase;
    for (auto& h : snapshot)
        if (h.phase == phase && h.fn) Guarded("frame hook", h.fn);
}

// An empty variable counts as unset. With only HOME=/home/u, the name "Game" gives
// /home/u/.local/share/Game.
std::string DefaultDataPath(const std::string& appName) {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return (base / appName).string();
}

void FixedSteps() {
    const double step = Time::fixedDeltaTime();
    // A frame hands at most maximumDeltaTime of game time to the steps (21 of them, whatever the
    // time scale); the rest is dropped, so a slow frame at a high scale does not snowball.
    S().fixedAccumulator =
        std::min(S().fixedAccumulator + Time::deltaTime(), double(Time::maximumDeltaTime()));
    // What is left below one step waits for the next frame: with a step of 0.02, 0.05 gives two
    // steps and keeps 0.01.
    while (S().fixedAccumulator >= step) {
        S().fixedAccumulator -= step;
        Time::SetInFixedStep(true);
        // Behaviours go first, so the physics step works on what they have just set and the Fixed
        // hooks see its outcome.
        World::RunEach(&Behaviour::FixedUpdate, "FixedUpdate");
        detail::PhysicsWorld2D::Step(static_cast<float>(step));
        RunHooks(FramePhase::Fixed);
        Time::SetInFixedStep(false);
    }
}

}  // namespace

void Engine::Init(const EngineConfig& config) {
    // The calling thread becomes the main thread, so Init, or the first RunFrame in its place,
    // belongs on the thread that will run the frames.
    MainThread::Bind();
    Debug::BindMainThread();
    std::string dataPath =
        config.persistentDataPath.empty() ? DefaultDataPath(config.appName) : config.persistentDataPath;
    std::error_code ec;
    std::filesystem::create_directories(dataPath, ec);
    // A failure only warns: the path is set all the same and the engine starts.
    if (ec) Debug::LogWarning("Engine: cannot create the data folder " + dataPath + ": " + ec.message());
    Application::SetPersistentDataPath(dataPath);
    Screen::Set(config.screenWidth, config.screenHeight);
    S().running = true;
    S().quit = false;
}

void Engine::RunFrame(float dt) {
    // A first frame without Init starts the engine with the default configuration, as does a frame
    // after Shutdown.
    if (!S().running) Init();
    // A nested call is refused and not queued, because the outer frame is still partway through
    // its phases.
    if (S().inFrame) {
        Debug::LogError("Engine::RunFrame called inside a frame");
        return;
    }
    S().inFrame = true;

    // 1. Clocks, posts from other threads, their log lines, focus and pause.
    Time::BeginFrame(dt);
    MainThread::RunPosted();
    Debug::DeliverPending();
    Application::DeliverPendingEvents();
    RunHooks(FramePhase::Begin);
    // 2. HTTP polling.
    RunHooks(FramePhase::Http);
    // 3. Pending Starts.
    World::RunStarts();
    // 4. Fixed steps.
    FixedSteps();
    // 5. Pointer dispatch.
    RunHooks(FramePhase::Pointer);
    // 6. Update.
    World::RunEach(&Behaviour::Update, "Update");
    RunHooks(FramePhase::Update);
    // 7. Routines, then timers.
    Routines::ResumeReady();
    Timers::FireDue();
    RunHooks(FramePhase::Routines);
    // 8, 9. Tweens; animation, audio, video, particles.
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    // 10. LateUpdate.
    World::RunEach(&Behaviour::LateUpdate, "LateUpdate");
    RunHooks(FramePhase::LateUpdate);
    // 11. Layout and drawing.
    RunHooks(FramePhase::Layout);
    if (H().renderer) Guarded("drawing", H().renderer);
    Transform::DropUntakenDirtyLayouts();
    // 12. End of frame.
    Routines::ResumeEndOfFrame();
    // Destroys wait until drawing is over. The pending scene load follows them, and Compact runs
    // after the last hooks.
    World::RunDeferredDestroys();
    SceneManager::RunPendingLoad();
    RunHooks(FramePhase::EndOfFrame);
    World::Compact();

    S().inFrame = false;
    // The quit comes after inFrame is cleared, so code it reaches sees InFrame() as false.
    Application::RunPendingQuit();
}

void Engine::Shutdown() {
    // Objects go first, while the subsystems reset below are still there for their last calls.
    World::DestroyAll();
    RunShutdownHooks();
    Time::Reset();
    Clock::Reset();
    Routines::Reset();
    Timers::Reset();
    MainThread::Reset();
    SceneManager::Reset();
    Templates::Reset();
    Resources::Reset();
    Screen::Reset();
    // Has to come before Application::Reset: Device may retry writing its id here and asks
    // Application for the data folder.
    Device::Reset();
    Application::Reset();
    World::Reset();
    // The result is dropped; the call is made to empty the list of dirty layouts.
    Transform::TakeDirtyLayouts();
    // The quit request outlives the reset, so QuitRequested still answers after Shutdown; the next
    // Init clears it.
    bool quit = S().quit;
    S() = State{};
    S().quit = quit;
}

bool Engine::IsRunning() { return S().running; }

bool Engine::InFrame() { return S().inFrame; }

bool Engine::QuitRequested() { return S().quit; }

void Engine::MarkQuit() { S().quit = true; }

double Engine::SecondsToNextDue() {
    // The nearer of the two; work posted from other threads and phase hooks are not counted.
    return std::min(Timers::SecondsToNextDue(), Routines::SecondsToNextDue());
}

uint64_t Engine::After(float seconds, std::function<void()> fn) {
    // The null owner ties the timer to no object, so ending some object does not cancel it.
    return Timers::After(nullptr, seconds, std::move(fn));
}

void Engine::OnShutdown(std::function<void()> fn) { RegisterShutdownHook(std::move(fn)); }

uint64_t Engine::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
    uint64_t id = ++H().nextId;
    H().phase.push_back({id, phase, std::move(fn)});
    return id;
}

// There is one slot, so attaching a second renderer replaces the first.
void Engine::AttachRenderer(std::function<void()> draw) { H().renderer = std::move(draw); }
void Engine::DetachRenderer() { H().renderer = nullptr; }
bool Engine::HasRenderer() { return static_cast<bool>(H().renderer); }

void Engine::RemovePhaseHook(uint64_t id) {
    std::erase_if(H().phase, [id](const PhaseHook& h) { return h.id == id; });
}

uint64_t Engine::AddOwnerEndHook(std::function<void(const void* owner)> fn) {
    uint64_t id = ++H().nextId;
    // The hooks are copied, extended and swapped in. An EndOwner under way holds the old list, so
    // its loop stays valid even when a hook calls this.
    auto hooks =
        H().ownerEnd ? std::make_shared<OwnerEndHooks>(*H().ownerEnd) : std::make_shared<OwnerEndHooks>();
    hooks->emplace_back(id, std::move(fn));
    H().ownerEnd = std::move(hooks);
    return id;
}

void Engine::RemoveOwnerEndHook(uint64_t id) {
    if (!H().ownerEnd) return;
    // Copied for the same reason: the list being walked must not shrink under the loop.
    auto hooks = std::make_shared<OwnerEndHooks>(*H().ownerEnd);
    std::erase_if(*hooks, [id](const auto& h) { return h.first == id; });
    H().ownerEnd = std::move(hooks);
}

void Engine::EndOwner(const void* owner) {
    // Routines and timers stop before the hooks run, so the hooks meet an owner whose scheduled
    // work has already been cancelled.
    Routines::StopAll(owner);
    Timers::CancelAll(owner);
    auto hooks = H().ownerEnd;  // hooks added or removed meanwhile count from the next owner
    if (!hooks) return;
    for (auto& hook : *hooks)
        if (hook.second) Guarded("owner end hook", [&] { hook.second(owner); });
}

}  // namespace engine
