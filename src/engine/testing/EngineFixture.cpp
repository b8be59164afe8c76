/*
 * Gives each test its own engine: SetUp builds one on a new data folder with fixed clock, random
 * seed and device values, and TearDown shuts it down and deletes the folder. Between the two, time
 * moves when a test asks for it, through the frame helpers or the clock setters. The lookups
 * search the live scene on each call and keep no state of their own.
 */
#include "engine/testing/EngineFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine::testing {

namespace {

std::string MakeTempDir() {
    // mkdtemp replaces the six X characters in place, so the pattern is copied into a writable,
    // null-terminated buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return (std::filesystem::temp_directory_path() / "engine-test").string();
    return buf.data();
}

// In suffix mode the character before the match must be '/', so only whole path segments count.
// For "ButtonOk" (8) against "Canvas/ButtonOk" (15), index 15 - 8 - 1 = 6 holds the slash and it
// matches, while "Ok" does not. The size test comes first and keeps that index in range.
SceneObject* FindFromRoots(std::string_view path, bool suffix) {
    for (SceneObject* root : SceneObject::AllRoots()) {
        SceneObject* found = nullptr;
        root->Walk(true, [&](const SceneObject& o) {
            std::string p = o.path();
            bool match =
                suffix ? p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/'
                       : p == path;
            if (match) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

void EngineFixture::SetUp() {
    // Drops whatever engine an earlier test left running, before a new one is configured.
    Engine::Shutdown();
    m_dataPath = MakeTempDir();
    EngineConfig config;
    config.persistentDataPath = m_dataPath;
    Engine::Init(config);
    // Clock, seed and device are set after Init, so they apply to the new engine.
    Clock::SetDriven(kStartUtcMs);
    Clock::SetLocalOffsetMinutes(0);
    Random::Seed(1);
    Device::Set("Headless", "0123456789abcdef0123456789abcdef", "Linux");
}

void EngineFixture::TearDown() {
    // The engine goes down before its data folder is deleted. The error_code overload keeps a
    // failed delete from throwing.
    Engine::Shutdown();
    std::error_code ec;
    if (!m_dataPath.empty()) std::filesystem::remove_all(m_dataPath, ec);
}

void EngineFixture::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::RunFrame(dt);
}

// The loop ends only once unscaled time reaches the target, so dt must move that clock forward.
void EngineFixture::RunFor(float seconds, float dt) {
    double target = Time::unscaledTimeAsDouble() + seconds;
    while (Time::unscaledTimeAsDouble() < target) Engine::RunFrame(dt);
}

bool EngineFixture::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Engine::RunFrame(dt);
    }
    // A last check, so a condition met by the final frame still counts. With maxFrames 0 this is
    // the only check.
    return pred();
}

bool EngineFixture::Pump(const std::function<bool()>& done, int seconds, int pauseMicroseconds) {
    // The limit uses the steady clock because the engine's own wall clock is driven by the test.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds));
    }
    return true;
}

void EngineFixture::SetUtcNowMs(int64_t ms) { Clock::SetDriven(ms); }

void EngineFixture::AdvanceRealtime(double seconds) { Time::AdvanceRealtime(seconds); }

SceneObject* EngineFixture::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    // Exact paths are tried under every root first, so a full match in a later root beats a suffix
    // match in an earlier one.
    if (SceneObject* exact = FindFromRoots(path, false)) return exact;
    return FindFromRoots(path, true);
}

bool EngineFixture::IsActive(std::string_view path) const {
    SceneObject* o = Find(path);
    return o && o->activeInHierarchy();
}

void EngineFixture::LoseFocus() { Application::SetFocused(false); }

void EngineFixture::GainFocus() { Application::SetFocused(true); }

void EngineFixture::Pause() { Application::SetPaused(true); }

void EngineFixture::Resume() { Application::SetPaused(false); }

void EngineFixture::SetScreen(int width, int height, Rect safeArea) { Screen::Set(width, height, safeArea); }

void EngineFixture::SetDevice(std::string model, std::string uniqueId, std::string os) {
    Device::Set(std::move(model), std::move(uniqueId), std::move(os));
}

}  // namespace engine::testing
