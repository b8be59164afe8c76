#pragma once
// The numbers of a pet action's reply, and its granted-reward part applied once.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Types.h"

namespace PetReply {

// The reply's numbers; nullopt when the bytes do not decode.
std::optional<std::vector<int64_t>> Numbers(const engine::Bytes* data);
// The number at index, 0 past the end.
int64_t At(const std::vector<int64_t>& numbers, size_t index);
// The numbers from index on, read as a received reward and applied to the counters and inventory.
void ApplyReward(const std::vector<int64_t>& numbers, size_t from);

}  // namespace PetReply
