/*
 * Shows the worn piece and polls the inventory to decide whether the red dots light. Update feeds
 * the frame time to the repeat timer, whose callback runs CheckBetterItem; SetItemEquipment
 * supplies the hero, class and piece compared there. A press on the cell opens the piece's popup,
 * while the slot's own click goes to the registered callback.
 */
#include "heroes/info/HeroSlotEquipment.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "heroes/info/PopupHeroEquipmentInfo.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

HeroSlotEquipment::HeroSlotEquipment()
    : m_TimerCheckBetterItem(kCheckInterval, [this] { CheckBetterItem(); }) {}

void HeroSlotEquipment::Start() {
    if (!m_EquipmentUI) return;
    engine::Ref<HeroSlotEquipment> self(this);
    m_EquipmentUI->SetClickCallback([self](std::shared_ptr<ItemEquipment> item) {
        if (self && item) PopupHeroEquipmentInfo::ShowUp(item, self->m_HeroId);
    });
}

void HeroSlotEquipment::Update() { m_TimerCheckBetterItem.UpdateTimer(engine::Time::deltaTime()); }

void HeroSlotEquipment::SetItemEquipment(int64_t heroId, std::shared_ptr<ItemEquipment> item) {
    auto hero = PlayerInventory::GetInstance().GetHeroModelById(heroId);
    if (!hero) {
        if (m_GoItemEquipment) m_GoItemEquipment->SetActive(false);
        return;
    }
    m_HeroId = heroId;
    m_HeroClazz = hero->m_Class;
    m_ItemEquipment = std::move(item);
    // Forces a new scan even when the same piece is set again, since the bag may have changed in
    // between.
    m_ItemKeyCheckedForBetter = kNotChecked;
    if (m_GoItemEquipment) m_GoItemEquipment->SetActive(m_ItemEquipment != nullptr);
    if (m_ItemEquipment && m_EquipmentUI) m_EquipmentUI->SetItemEquipment(m_ItemEquipment, false);
}

void HeroSlotEquipment::OnSlotClick() {
    if (m_OnClickCb) m_OnClickCb(this);
}

void HeroSlotEquipment::SetDots(bool on) {
    if (m_GoNotification) m_GoNotification->SetActive(on);
    if (m_GoNotificationTabManager) m_GoNotificationTabManager->SetActive(on);
}

void HeroSlotEquipment::CheckBetterItem() {
    const bool ownClass = m_HeroClazz != HeroClass::UNKNOWN;
    if (m_ItemEquipment && ownClass && m_ItemEquipment->GetDedicatedHeroClass() == m_HeroClazz) {
        SetDots(false);
        return;
    }
    // An empty slot counts as key -1, which differs from kNotChecked (-99), so the first check
    // after a set still scans.
    const int currentKey = m_ItemEquipment ? m_ItemEquipment->m_ItemKey : -1;
    if (currentKey == m_ItemKeyCheckedForBetter) return;
    m_ItemKeyCheckedForBetter = currentKey;
    bool better = false;
    for (const auto& item : PlayerInventory::GetInstance().m_LstItemEquipment) {
        if (!item || item->m_Type != m_EquipmentType || item->GetNumberUnused() < 1) continue;
        const HeroClass dedicated = item->GetDedicatedHeroClass();
        // A piece dedicated to the hero's class wins whatever its key; one without a class needs a
        // higher key. With key 12 worn, a classless 13 lights the dots and another 12 does not.
        // Pieces of other classes are passed over.
        if ((ownClass && dedicated == m_HeroClazz) ||
            (dedicated == HeroClass::UNKNOWN && item->m_ItemKey > currentKey)) {
            better = true;
            break;
        }
    }
    SetDots(better);
}
