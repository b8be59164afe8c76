#pragma once
// `kestrow --replay FILE`: decodes a battle record file and prints its text form.
#include <optional>

namespace kestrow {

// The exit status when the arguments ask for a replay (0, or 1 for a file that is not a battle
// record, 2 for a missing file name); none otherwise.
std::optional<int> RunReplayIfAsked(int argc, char** argv);

}  // namespace kestrow
