/*
 * Checks an event payload piece by piece and changes the chest list only when every piece fits.
 */
#include "modes/trial/DataChest.h"

bool ApplyOpenedChest(const std::any& data, std::vector<DataChest>& chests) {
    const auto* payload = std::any_cast<std::vector<std::any>>(&data);
    if (!payload || payload->size() < 2) return false;
    const auto* offers = std::any_cast<std::shared_ptr<ChestOffers>>(&(*payload)[0]);
    const auto* level = std::any_cast<int64_t>(&(*payload)[1]);
    if (!offers || !*offers || !level || *level < 1 || *level > static_cast<int64_t>(chests.size()))
        return false;
    // The pointer is replaced, not the list's contents, so holders of the former list keep the old
    // offers.
    chests[static_cast<size_t>(*level - 1)].lstDataOfOneChest = *offers;
    return true;
}
