#pragma once
// `kestrow --replay FILE [--window]`: decodes a battle record file, prints its text form and plays it
// through the battle scene (headless as fast as it goes, or in the window at the record's speed).
#include <optional>

namespace kestrow {

// The exit status when the arguments ask for a replay (0, or 1 for a file that is not a battle
// record, 2 for a missing file name); none otherwise.
std::optional<int> RunReplayIfAsked(int argc, char** argv);

}  // namespace kestrow
