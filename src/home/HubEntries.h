#pragma once
// How the home hub reaches the feature screens it opens. Screens this client does not carry yet answer
// as HomeGates does (a log line and a toast) instead of a load that would go nowhere.
#include <string>

#include "frame/gates/GateWayID.h"

namespace HubEntries {

// The gateway of the id: its own unlock check and refusal first; an open gate whose scene is not in
// this client gives NotAvailable.
void Go(TeleportEx::GateWayID id);
// A scene load without a gate (Utils::LoadScene), or NotAvailable when the scene is not in this client.
void Scene(const std::string& sceneName);
// HomeGates::ShowNotAvailable for what.
void NotAvailable(const std::string& what);

}  // namespace HubEntries
