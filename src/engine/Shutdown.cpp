#include "engine/Shutdown.h"

#include <vector>

#include "engine/Debug.h"

namespace engine {

namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void RegisterShutdownHook(std::function<void()> fn) { Hooks().push_back(std::move(fn)); }

void RunShutdownHooks() {
    auto hooks = Hooks();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) Guarded("shutdown hook", *it);
}

}  // namespace engine
