/*
 * Holds the application's state in one static and turns changes of it into calls on the
 * behaviours. Focus and pause changes are queued by their setters, and take effect and are
 * reported in DeliverPendingEvents. Quit acts at once outside a frame; inside one it sets a flag
 * for RunPendingQuit. The link lists live in a static of their own, emptied by a shutdown hook,
 * while Reset restores the rest.
 */
#include "engine/Application.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Shutdown.h"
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
    // Behaviours are told before Shutdown runs; inactive ones and those not yet awoken are passed
    // over.
    World::ForEachBehaviour([](Behaviour& b) {
        if (b.isActiveAndEnabled() && b.awoken())
            World::Call(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); });
    });
    Engine::MarkQuit();
    Engine::Shutdown();
}

struct Links {
    std::vector<std::string> allowedSchemes;
    std::vector<std::string> opened;
};

Links& L() {
    static Links* links = [] {
        static Links l;
        // Empties the object in place, so the pointer kept in links stays valid for use after a
        // shutdown.
        RegisterShutdownHook([] { l = Links{}; });
        return &l;
    }();
    return *links;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The scheme before the first ":", lower-cased; "" when the text has none.
std::string SchemeOf(const std::string& url) {
    // "Mailto:someone" gives "mailto"; "a b:c" gives "" because a space can't be part of a scheme.
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (unsigned char c : scheme)
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    return Lower(scheme);
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    const auto& allowed = L().allowedSchemes;
    bool ok = scheme == "http" || scheme == "https" ||
              (!scheme.empty() && std::find(allowed.begin(), allowed.end(), scheme) != allowed.end());
    if (!ok) {
        // The scheme only: the rest of a link may carry what the log should not keep.
        Debug::LogWarning("OpenURL refused a link of scheme \"" + scheme + "\"");
        return false;
    }
    // An accepted link is only recorded here, for OpenedUrls to return.
    L().opened.push_back(url);
    return true;
}

void Application::AllowUrlScheme(const std::string& scheme) {
    // SchemeOf returns lower case, so an entry kept with capitals would never match.
    std::string s = Lower(scheme);
    auto& allowed = L().allowedSchemes;
    if (!s.empty() && std::find(allowed.begin(), allowed.end(), s) == allowed.end()) allowed.push_back(s);
}

const std::vector<std::string>& Application::OpenedUrls() { return L().opened; }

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
        // The caller goes on running after Quit returns; the shutdown waits for RunPendingQuit.
        S().quitPending = true;
        return;
    }
    DoQuit();
}

// focused() keeps its old value until the change is delivered.
void Application::SetFocused(bool focused) { S().pending.push_back({Change::Focus, focused}); }

void Application::SetPaused(bool paused) { S().pending.push_back({Change::Pause, paused}); }

void Application::DeliverPendingEvents() {
    // Taken out first, so a change queued by a handler waits for the next delivery and doesn't
    // alter the list being walked.
    auto pending = std::move(S().pending);
    S().pending.clear();
    for (const Change& c : pending) {
        bool& state = c.kind == Change::Focus ? S().focused : S().paused;
        // Changes are compared one at a time, in order: pause then resume while running reports
        // both, a lone resume reports nothing.
        if (state == c.value) continue;
        // Set before the callbacks, so a handler that asks paused() or focused() gets the new
        // value.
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
    // Cleared before quitting, so one request leads to one shutdown.
    S().quitPending = false;
    DoQuit();
}

// Drops undelivered focus and pause changes and a waiting quit as well.
void Application::Reset() { S() = State{}; }

}  // namespace engine
