#include "events/PopupGameEvents.h"

#include "engine/Shutdown.h"

int PopupGameEvents::m_IdTab = [] {
    engine::RegisterShutdownHook([] { PopupGameEvents::m_IdTab = 0; });
    return 0;
}();
