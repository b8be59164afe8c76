#pragma once
// How the home hub reaches the feature screens it opens. Screens this client does not carry yet answer
// with a log line and the locked-feature toast instead of a load that would go nowhere.
#include <string>

#include "frame/GateWayID.h"

namespace HubEntries {

// The locked-feature toast of the gateways.
inline constexpr const char* kNotAvailableToast = "Feature is not avalable !";
inline constexpr const char* kNotAvailableLog = "------- Feature not available yet: ";
// The home menu's built-in template; the hub's menu button opens it when the client has it.
inline constexpr const char* kHomeMenuPath = "Prefabs/Home/PanelHomeMenu";

// The gateway of the id: its own unlock check and refusal first; an open gate whose scene is not in
// this client gives NotAvailable.
void Go(TeleportEx::GateWayID id);
// A scene load without a gate (Utils::LoadScene), or NotAvailable when the scene is not in this client.
void Scene(const std::string& sceneName);
// Logs kNotAvailableLog + what and shows kNotAvailableToast.
void NotAvailable(const std::string& what);
// The home menu under the top canvas, or NotAvailable.
void OpenHomeMenu();

}  // namespace HubEntries
