#pragma once
// `kestrow --replay FILE [--window]`: decodes a battle record file, prints its text form and plays it
// through the battle scene (headless as fast as it goes, or in the window at the record's speed).
#include <cstdint>
#include <optional>
#include <string>

#include "net/proto/BattleMessages.h"

namespace kestrow {

// The largest battle record file read.
constexpr uint64_t kMaxRecordBytes = 16u << 20;

// The exit status when the arguments ask for a replay (0, or 1 for a file that is not a battle
// record, 2 for a missing file name); none otherwise.
std::optional<int> RunReplayIfAsked(int argc, char** argv);

// The record in a battle record file; none, with why ("cannot read FILE", "FILE is a folder", "FILE is
// larger than N bytes", "FILE is not a battle record: ..."), when the file is missing, no regular file
// under kMaxRecordBytes, empty or not such a record.
std::optional<pbdson::PbListBattleResult> ReadBattleRecord(const std::string& path, std::string& why);

}  // namespace kestrow
