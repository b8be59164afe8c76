#include "engine/Application.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

using detail::World;

namespace {

struct Change {
    enum Kind { Focus, Pause } kind;
    bool value;
};

struct State {
    bool focused = true;
    bool paused = false;
    bool runInBackground = false;
    int targetFrameRate = -1;
    std::string persistentDataPath;
    std::vector<Change> pending;
    bool quitPending = false;
};

State& S() {
    static State s;
    return s;
}

void DoQuit() {
    World::ForEachBehaviour([](Behaviour& b) {
        if (b.isActiveAndEnabled() && b.awoken())
            World::Call(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); });
    });
    Engine::MarkQuit();
    Engine::Shutdown();
}

}  // namespace

bool Application::focused() { return S().focused; }

bool Application::paused() { return S().paused; }

bool Application::runInBackground() { return S().runInBackground; }

void Application::SetRunInBackground(bool on) { S().runInBackground = on; }

int Application::targetFrameRate() { return S().targetFrameRate; }

void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

const std::string& Application::persistentDataPath() { return S().persistentDataPath; }

void Application::SetPersistentDataPath(std::string path) { S().persistentDataPath = std::move(path); }

void Application::Quit() {
    if (Engine::InFrame()) {
        S().quitPending = true;
        return;
    }
    DoQuit();
}

void Application::SetFocused(bool focused) { S().pending.push_back({Change::Focus, focused}); }

void Application::SetPaused(bool paused) { S().pending.push_back({Change::Pause, paused}); }

void Application::DeliverPendingEvents() {
    auto pending = std::move(S().pending);
    S().pending.clear();
    for (const Change& c : pending) {
        bool& state = c.kind == Change::Focus ? S().focused : S().paused;
        if (state == c.value) continue;
        state = c.value;
        World::ForEachBehaviour([&](Behaviour& b) {
            if (!b.isActiveAndEnabled() || !b.awoken() || b.IsDestroying()) return;
            if (c.kind == Change::Focus)
                World::Call(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(c.value); });
            else
                World::Call(b, "OnApplicationPause", [&] { b.OnApplicationPause(c.value); });
        });
    }
}

void Application::RunPendingQuit() {
    if (!S().quitPending) return;
    S().quitPending = false;
    DoQuit();
}

void Application::Reset() { S() = State{}; }

}  // namespace engine
