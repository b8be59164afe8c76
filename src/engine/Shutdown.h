#pragma once
// Resets run by Engine::Shutdown, so every test starts from clean static state.
#include <functional>
#include <memory>

namespace engine {

// Registers a reset; the same function may be registered once per call (callers register once).
void RegisterShutdownHook(std::function<void()> fn);
// Runs every registered reset, newest first; hooks stay registered.
void RunShutdownHooks();

// The slot of a client-wide single instance of T: empty until the caller fills it, emptied again
// by every shutdown.
template <class T>
std::unique_ptr<T>& InstanceSlot() {
    static std::unique_ptr<T> instance;
    static const bool registered = (RegisterShutdownHook([] { instance.reset(); }), true);
    (void)registered;
    return instance;
}

}  // namespace engine
