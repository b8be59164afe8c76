#pragma once
// --then-replay FILE, a driving flag: once the home hub has started, the battle record in FILE is
// played through the battle scene, which returns to the hub after its result screen. The file is read
// before the first frame (a regular file of at most kMaxRecordBytes); one that cannot be played gives
// one error line at the hub and the client stays there.
#include <string>

namespace kestrow {

// Makes the driver object; with closeResult it also taps the result screen's continue once the
// result has been shown, as an unattended run has no player to do it.
void StartHubReplay(const std::string& path, bool closeResult);

}  // namespace kestrow
