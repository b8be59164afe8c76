#pragma once
// One labyrinth floor as the server's status gives it.
#include <memory>
#include <vector>

#include "modes/labyrinth/MFRowData.h"

class MFMapData {
public:
    int m_CurrentRowIndex = 0;
    int m_CurrentSlotIndex = 0;
    std::vector<std::shared_ptr<MFRowData>> m_ListRowData;
    // Relic ids the player holds.
    std::vector<int> m_ListRelicId;
    bool m_HasPortal = true;
    bool m_AllowSelectDifficulty = false;

    // The current row is at or beyond the last row.
    bool HasReachLastRow() const { return m_CurrentRowIndex >= static_cast<int>(m_ListRowData.size()) - 1; }
};
