#pragma once
// What the event list panels share: the reply envelope of a claim, the reload through the event
// centre, and the once-per-panel install of a list's cell callback.
#include <string>

#include "engine/Types.h"

namespace EventPanelSupport {

struct WebReply {
    int status = -1;  // a body without a readable "status" counts as failed
    std::string desc;
    std::string detail;
};
WebReply ReadReply(const engine::Bytes* data);

// The one event centre in the scene reloads its selected event; nothing without one.
void ReloadEvent();

}  // namespace EventPanelSupport
