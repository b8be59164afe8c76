#pragma once
// The way from the home menu's rows and the hubs into a feature: its gateway (with the gateway's own
// refusal for a locked feature); an open feature whose screen this build lacks gets a log line and the
// "Coming Soon" toast instead.
#include "frame/gates/GateWayID.h"

namespace HomeGates {

inline constexpr const char* kComingSoon = "Coming Soon";

// False when the feature is not in this build.
bool GoTo(TeleportEx::GateWayID id);
// The log line and the toast of a feature this build does not have yet.
void ShowNotAvailable(const char* feature);

}  // namespace HomeGates
