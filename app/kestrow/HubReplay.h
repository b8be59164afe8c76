#pragma once
// --then-replay FILE, a driving flag: once the home hub has started, the battle record in FILE is
// played through the battle scene, which returns to the hub after its result screen. A file that
// cannot be played gives one error line and the client stays at the hub.
#include <string>

namespace kestrow {

// Makes the driver object; with closeResult it also taps the result screen's continue once the
// result has been shown, as an unattended run has no player to do it.
void StartHubReplay(const std::string& path, bool closeResult);

}  // namespace kestrow
