/*
 * Cuts a flat reward list into sets of 12 numbers and builds the equipment models of each set
 * once, in its constructor.
 */
#include "eventtemplates/exchange/EquipmentSetData.h"

#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "state/items/ItemEquipment.h"

namespace KvEvent {

EquipmentSetData::EquipmentSetData(int setId, std::vector<int64_t> listSetData)
    : m_SetId(setId), m_ListSetData(std::move(listSetData)) {
    // Reads the member, because the parameter of nearly the same name has already been moved from.
    for (const ModelObject& model : KvExchangeSupport::DisplayModels(m_ListSetData))
        if (auto equipment = model.As<ItemEquipment>()) _listItemEquipment.push_back(std::move(equipment));
}

std::vector<EquipmentSetData> EquipmentSetData::SplitSets(const std::vector<int64_t>& listDataReward) {
    std::vector<EquipmentSetData> sets;
    // The integer division drops an incomplete tail: 30 numbers give 2 sets, starting at 0 and 12,
    // and the last 6 are unused.
    const size_t count = listDataReward.size() / kNumbersPerSet;
    for (size_t k = 0; k < count; ++k) {
        auto first = listDataReward.begin() + static_cast<std::ptrdiff_t>(k * kNumbersPerSet);
        sets.emplace_back(static_cast<int>(k),
                          std::vector<int64_t>(first, first + static_cast<std::ptrdiff_t>(kNumbersPerSet)));
    }
    return sets;
}

}  // namespace KvEvent
