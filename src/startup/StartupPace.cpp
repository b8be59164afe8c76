/*
 * Holds one process-wide flag that turns the paced start-up waits into 0 s.
 */
#include "startup/StartupPace.h"

#include "engine/Shutdown.h"

namespace StartupPace {

namespace {

bool& Quick() {
    static bool quick = false;
    // A static initializer runs once, so the hook is registered on the first access and not again
    // on later ones.
    static const bool registered = (engine::RegisterShutdownHook([] { quick = false; }), true);
    (void)registered;
    return quick;
}

}  // namespace

void SetQuick(bool quick) { Quick() = quick; }

bool IsQuick() { return Quick(); }

float Seconds(float seconds) { return Quick() ? 0.f : seconds; }

}  // namespace StartupPace
