#pragma once
// Decoding of the epic equipment replies (264, 267 and the re-roll 268) from their number vectors.
#include <cstdint>
#include <optional>
#include <vector>

#include "heroes/EpicEquipment.h"

namespace epiccodec {

using Vectors = std::vector<std::vector<int64_t>>;

// 264 and 267: the single vector [0] is a locked record; a short reply is logged and gives nullopt.
std::optional<EpicEquipment> ParseInfo(const Vectors& vectors);

struct Reroll {
    EpicEquipment record;
    std::vector<int64_t> preview;   // reward list in preview form
    std::vector<int64_t> received;  // reward list received
};
// 268; a short reply is logged and gives nullopt.
std::optional<Reroll> ParseReroll(const Vectors& vectors);

}  // namespace epiccodec
