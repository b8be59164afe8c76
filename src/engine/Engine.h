#pragma once
// The frame loop. Engine::RunFrame(dt) runs, in order:
//  1 Begin: clocks and frame count, main-thread posts, other threads' log lines, focus/pause events
//  2 Http: request polling (hooked in by the HTTP module)
//  3 pending Starts, creation order, until none are left
//  4 Fixed: whole fixed steps of scaled time, FixedUpdate then the Fixed hooks per step; a frame
//    hands at most maximumDeltaTime (1/3 s) of game time to them, so at most 21 steps at any time
//    scale (the rest is dropped)
//  5 Pointer: input dispatch (hooked in)
//  6 Update, creation order
//  7 Routines: ready routines resume, then due timers fire
//  8 Tweens, 9 Animation (hooked in)
//  10 LateUpdate
//  11 Layout: dirty layouts (hooked in), then drawing when a renderer is attached
//  12 EndOfFrame: end-of-frame routines, deferred destroys, a pending scene load
// Hooks of a phase run after the engine's own work of that phase.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
    Begin,
    Http,
    Fixed,
    Pointer,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    EndOfFrame
};

struct EngineConfig {
    // Folder for files kept across runs; empty: the user's data folder + "/" + appName.
    std::string persistentDataPath;
    std::string appName = "app";
    int screenWidth = 1136;
    int screenHeight = 640;
};

class Engine {
public:
    // Binds the main thread and applies the configuration. Safe to call again after Shutdown.
    static void Init(const EngineConfig& config = {});
    // One frame of dt seconds of real time (clamped to Time::maximumDeltaTime()).
    static void RunFrame(float dt);
    // Destroys every object (scene and persistent), then resets all static state (engine modules
    // and the resets registered with OnShutdown).
    static void Shutdown();
    // True between Init and Shutdown.
    static bool IsRunning();
    // True inside RunFrame.
    static bool InFrame();
    // Set by Application::Quit once it has shut the engine down; the app's loop stops on it.
    // Cleared by Init.
    static bool QuitRequested();

    // Real seconds from the current frame's start until the first timer or routine wait falls due (a
    // large number when none waits). A loop that sleeps no longer runs a frame at that moment, so the
    // wait ends in the frame it falls due rather than at the next frame of its pace.
    static double SecondsToNextDue();
    // An unowned delayed call (scaled time): it survives whatever started it; check Refs inside.
    static uint64_t After(float seconds, std::function<void()> fn);
    // A reset run by Shutdown (forwards to RegisterShutdownHook).
    static void OnShutdown(std::function<void()> fn);

    // Other modules plug into the frame: fn runs every frame in phase, after the engine's own work.
    // Hooks stay registered across Shutdown.
    static uint64_t AddPhaseHook(FramePhase phase, std::function<void()> fn);
    static void RemovePhaseHook(uint64_t id);
    // fn(owner) runs when a behaviour (the owner key) is deactivated or destroyed, so modules drop
    // what they hold for it. Stays registered across Shutdown.
    static uint64_t AddOwnerEndHook(std::function<void(const void* owner)> fn);
    static void RemoveOwnerEndHook(uint64_t id);
    // Ends everything held for owner: routines, timers and the owner-end hooks.
    static void EndOwner(const void* owner);

    // Drawing (phase 11, after the layouts): draw runs once a frame while attached; with none
    // attached nothing is drawn. One renderer at a time (attaching replaces); stays across Shutdown.
    static void AttachRenderer(std::function<void()> draw);
    static void DetachRenderer();
    static bool HasRenderer();

    // Application::Quit internals: marks the quit before shutting down.
    static void MarkQuit();
};

}  // namespace engine
