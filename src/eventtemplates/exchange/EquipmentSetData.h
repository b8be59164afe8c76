#pragma once
// One set the player can choose in an equipment exchange: its position in the reward list and its 12
// numbers (four equipment records of the reward-preview layout).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ItemEquipment;

namespace KvEvent {

class EquipmentSetData {
public:
    static constexpr size_t kNumbersPerSet = 12;

    EquipmentSetData(int setId, std::vector<int64_t> listSetData);

    // Consecutive groups of 12 numbers, ids 0, 1, ...; a shorter rest is ignored.
    static std::vector<EquipmentSetData> SplitSets(const std::vector<int64_t>& listDataReward);

    // The equipment models of the set's numbers; other kinds are dropped.
    const std::vector<std::shared_ptr<ItemEquipment>>& GetListItemEquipment() const {
        return _listItemEquipment;
    }

    int m_SetId = 0;
    std::vector<int64_t> m_ListSetData;

private:
    std::vector<std::shared_ptr<ItemEquipment>> _listItemEquipment;
};

}  // namespace KvEvent
