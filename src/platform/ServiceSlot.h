#pragma once
// The one instance of a device service in use: made as its desktop form on first use, replaceable (by
// the app or a test), dropped by engine shutdown so each test starts with a fresh desktop form.
#include <memory>

#include "engine/Shutdown.h"

namespace platform {

template <class Interface, class Desktop>
class ServiceSlot {
public:
    static Interface& Current() {
        auto& service = Slot();
        if (!service) service = std::make_shared<Desktop>();
        return *service;
    }
    // Null restores the desktop form.
    static void Set(std::shared_ptr<Interface> service) { Slot() = std::move(service); }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> service;
        static const bool registered = [] {
            engine::RegisterShutdownHook([] { service = nullptr; });
            return true;
        }();
        (void)registered;
        return service;
    }
};

}  // namespace platform
