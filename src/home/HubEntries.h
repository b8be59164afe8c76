#pragma once
// The one way from the hubs, their menus and rows into a feature. A locked feature answers with its
// gateway's own refusal; a feature whose screen this client does not carry yet logs
// "---- Feature not available yet: <name>" and shows the coming-soon toast instead of a load that would
// go nowhere.
#include <string>

#include "frame/gates/GateWayID.h"

namespace HubEntries {

// The text key of the coming-soon toast, the one text of every not-available answer.
inline constexpr const char* kComingSoonKey = "LBL_COMING_SOON";
// The warning logged before the name of what is not available.
inline constexpr const char* kNotAvailableLog = "---- Feature not available yet: ";

// The gateway of the id: its own unlock check and refusal first; an open gate whose scene is not in
// this client gives NotAvailable and false.
bool Go(TeleportEx::GateWayID id);
// A scene load without a gate (Utils::LoadScene), or NotAvailable and false when the scene is not in
// this client.
bool Scene(const std::string& sceneName);
// The log line and the coming-soon toast for what.
void NotAvailable(const std::string& what);
// The translated coming-soon text; the English words when no source has it.
std::string ComingSoonText();

}  // namespace HubEntries
