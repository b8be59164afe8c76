#pragma once
// One row of a labyrinth floor: its slots in ascending slot index.
#include <memory>
#include <utility>
#include <vector>

#include "modes/labyrinth/MFSlotData.h"

class MFRowData {
public:
    MFRowData() = default;
    explicit MFRowData(std::vector<std::shared_ptr<MFSlotData>> slots) : m_ListSlotData(std::move(slots)) {}

    std::vector<std::shared_ptr<MFSlotData>> m_ListSlotData;
};
