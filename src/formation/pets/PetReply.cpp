/*
 * Decodes the numbers of a pet action's reply and passes their tail on as a reward.
 */
#include "formation/pets/PetReply.h"

#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"

namespace PetReply {

std::optional<std::vector<int64_t>> Numbers(const engine::Bytes* data) {
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!vector) return std::nullopt;
    return vector->aLong();
}

int64_t At(const std::vector<int64_t>& numbers, size_t index) {
    return index < numbers.size() ? numbers[index] : 0;
}

void ApplyReward(const std::vector<int64_t>& numbers, size_t from) {
    // Clamping keeps the start iterator in range: with two numbers and from at 3, an empty reward
    // is passed.
    if (from > numbers.size()) from = numbers.size();
    BonusModel::ParseBonusReceived(
        std::vector<int64_t>(numbers.begin() + static_cast<std::ptrdiff_t>(from), numbers.end()), true);
}

}  // namespace PetReply
