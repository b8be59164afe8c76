#pragma once
// What the event list panels share: the reply envelope of a claim, the reload through the event
// centre, and the once-per-panel install of a list's cell callback.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Types.h"

class DataSender;

namespace EventPanelSupport {

// The toast of an action whose URL the builders refused.
inline constexpr const char* kRefusedActionKey = "MSG_EVENT_ACTION_REFUSED";

struct WebReply {
    std::optional<int64_t> status;  // none for a body without a readable "status"
    std::string desc;
    std::string detail;
};
// Read by the one status rule of the event replies: only a status of exactly 0 succeeded.
WebReply ReadReply(const engine::Bytes* data);

// Sends an event-service action and says whether it went out. A URL the builders refused (the empty
// text) sends nothing and tells the player once.
bool SendAction(DataSender* sender, int service, const std::string& url);
// The player's word that an action's URL was refused.
void ShowRefused();

// The one event centre in the scene reloads its selected event; nothing without one.
void ReloadEvent();

}  // namespace EventPanelSupport
