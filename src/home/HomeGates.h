#pragma once
// The way from the home menu's rows and the hubs into a feature: its gateway when the feature's screen
// is in this build, else a log line and the "Coming Soon" toast.
#include "frame/GateWayID.h"

namespace HomeGates {

inline constexpr const char* kComingSoon = "Coming Soon";

// True when the gateway was taken.
bool GoTo(TeleportEx::GateWayID id);
// The log line and the toast of a feature this build does not have yet.
void ShowNotAvailable(const char* feature);

}  // namespace HomeGates
