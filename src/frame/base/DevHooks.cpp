/*
 * Creates the one shared hook set on first use.
 */
#include "frame/base/DevHooks.h"

#include "engine/Shutdown.h"

DevHooks& DevHooks::Get() {
    auto& slot = engine::InstanceSlot<DevHooks>();
    if (!slot) slot = std::make_unique<DevHooks>();
    return *slot;
}
