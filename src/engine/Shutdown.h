#pragma once
// Resets run by Engine::Shutdown, so every test starts from clean static state.
#include <functional>

namespace engine {

// Registers a reset; the same function may be registered once per call (callers register once).
void RegisterShutdownHook(std::function<void()> fn);
// Runs every registered reset, newest first; hooks stay registered.
void RunShutdownHooks();

}  // namespace engine
