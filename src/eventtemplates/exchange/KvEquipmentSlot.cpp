/*
 * Shows or empties one slot's piece and count text. SetItemEquipment and ClearEquipmentFillIn
 * switch the same two objects on and off, so a slot can be filled again after being cleared;
 * OnSlotClick runs the slot's own callback, which neither of them changes.
 */
#include "eventtemplates/exchange/KvEquipmentSlot.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "items/PopupItemInfo.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemEquipment.h"

using namespace KvExchangeSupport;

void KvEquipmentSlot::SetItemEquipment(std::shared_ptr<ItemEquipment> item, const std::string& strNumber) {
    Show(m_GoEquipment.get(), true);
    if (m_TextNumber) m_TextNumber->sceneObject()->SetActive(true);
    if (m_ItemEquipment) {
        m_ItemEquipment->SetItemEquipment(item, false);
        // The view hands back the piece it shows, so the function captures nothing of the slot.
        m_ItemEquipment->SetClickCallback([](std::shared_ptr<ItemEquipment> shown) {
            if (shown) PopupItemInfo::ShowUp(shown, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
        });
    }
    SetText(m_TextNumber.get(), strNumber);
}

void KvEquipmentSlot::ClearEquipmentFillIn() {
    Show(m_GoEquipment.get(), false);
    if (m_TextNumber) {
        m_TextNumber->SetText("");
        m_TextNumber->sceneObject()->SetActive(false);
    }
}

void KvEquipmentSlot::OnSlotClick() {
    if (m_SlotClickCb) m_SlotClickCb();
}
