#include "modes/labyrinth/MFSlot.h"

#include <utility>

#include "modes/labyrinth/MFRowData.h"

MFSlotObjectKind MFSlot::ObjectKindOf(MFSlotObjectType type) {
    switch (type) {
        case MFSlotObjectType::ITEM_CALL_SUPPORT:
            return MFSlotObjectKind::PotionSupport;
        case MFSlotObjectType::ITEM_HEAL:
            return MFSlotObjectKind::PotionHeal;
        case MFSlotObjectType::ITEM_REVINE:
            return MFSlotObjectKind::PotionRevine;
        case MFSlotObjectType::ENEMY_BOSS:
        case MFSlotObjectType::ENEMY_MINION_1:
        case MFSlotObjectType::ENEMY_MINION_2:
        case MFSlotObjectType::ENEMY_MINI_BOSS:
            return MFSlotObjectKind::Enemy;
        default:
            return MFSlotObjectKind::None;
    }
}

int MFSlot::TagNumberOf(MFSlotObjectType type) {
    switch (type) {
        case MFSlotObjectType::ENEMY_MINION_1:
            return 1;
        case MFSlotObjectType::ENEMY_MINION_2:
            return 2;
        case MFSlotObjectType::ENEMY_MINI_BOSS:
            return 3;
        case MFSlotObjectType::ENEMY_BOSS:
            return 4;
        default:
            return 0;
    }
}

MFSlot::Look MFSlot::LookOf(const MFSlotData& data) {
    if (data.m_CanMoveTo) return Look::Active;
    if (data.m_SlotObjectType == MFSlotObjectType::ITEM_PASSED) return Look::Inactive;
    return Look::Normal;
}

void MFSlot::SetSlotData(std::shared_ptr<MFSlotData> slotData) {
    _slotData = std::move(slotData);
    if (!_slotData) return;
    m_Look = LookOf(*_slotData);
    LoadObjectOfSlot(*_slotData, false);
}

void MFSlot::UpdateSlotData(std::shared_ptr<MFSlotData> newSlotData) {
    if (!newSlotData) return;
    m_Look = LookOf(*newSlotData);
    if (!_slotData || _slotData->m_SlotObjectType != newSlotData->m_SlotObjectType) {
        if (m_ObjectKind != MFSlotObjectKind::None) m_LastObjectDied = false;
        m_ObjectKind = MFSlotObjectKind::None;
        LoadObjectOfSlot(*newSlotData, true);
    }
    _slotData = std::move(newSlotData);
}

void MFSlot::ClearSlotItems(bool playerCharacterStepInThisSlot) {
    if (m_ObjectKind != MFSlotObjectKind::None)
        m_LastObjectDied = playerCharacterStepInThisSlot && m_ObjectKind == MFSlotObjectKind::Enemy;
    m_ObjectKind = MFSlotObjectKind::None;
    m_ObjectSpawnedWithEffect = false;
    m_Look = Look::Inactive;
    _slotData = nullptr;
}

void MFSlot::LoadObjectOfSlot(const MFSlotData& slotData, bool playEffectSpawn) {
    m_ObjectKind = ObjectKindOf(slotData.m_SlotObjectType);
    m_ObjectSpawnedWithEffect = playEffectSpawn && m_ObjectKind != MFSlotObjectKind::None;
}

void MFRow::UpdateRowData(const MFRowData& rowData) {
    for (size_t i = 0; i < m_ListMFSlot.size() && i < rowData.m_ListSlotData.size(); ++i)
        m_ListMFSlot[i].UpdateSlotData(rowData.m_ListSlotData[i]);
}
