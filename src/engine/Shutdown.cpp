#include "engine/Shutdown.h"

#include <mutex>
#include <vector>

#include "engine/Debug.h"

namespace engine {

namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Singletons may be made first on the table-parse worker, so registration is locked.
std::mutex& HooksMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

void RegisterShutdownHook(std::function<void()> fn) {
    std::lock_guard lock(HooksMutex());
    Hooks().push_back(std::move(fn));
}

void RunShutdownHooks() {
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(HooksMutex());
        hooks = Hooks();
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) Guarded("shutdown hook", *it);
}

}  // namespace engine
