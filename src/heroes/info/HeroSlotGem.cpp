/*
 * Fills a gem slot for one hero and routes its two presses. A press on the gem's cell opens the
 * gem popup with the hero id stored by the last successful SetItemGem, and a press on the slot
 * goes to the registered callback with the slot number.
 */
#include "heroes/info/HeroSlotGem.h"

#include "engine/SceneObject.h"
#include "heroes/info/PanelHeroGem.h"
#include "heroes/info/PopupHeroGemInfo.h"
#include "state/cells/ItemGemUI.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

void HeroSlotGem::Start() {
    if (!m_ItemGemUI) return;
    engine::Ref<HeroSlotGem> self(this);
    m_ItemGemUI->SetClickCallback([self](std::shared_ptr<ItemGem> gem) {
        if (self && gem) PopupHeroGemInfo::ShowUp(gem, self->m_HeroId, self->m_SlotGem);
    });
}

void HeroSlotGem::SetItemGem(int64_t heroId, std::shared_ptr<ItemGem> gem) {
    auto hero = PlayerInventory::GetInstance().GetHeroModelById(heroId);
    if (!hero) {
        if (m_GoItemGem) m_GoItemGem->SetActive(false);
        return;
    }
    m_HeroId = heroId;
    m_HeroClass = hero->m_Class;
    m_ItemGem = std::move(gem);
    if (m_GoItemGem) m_GoItemGem->SetActive(m_ItemGem != nullptr);
    if (m_ItemGem && m_ItemGemUI) m_ItemGemUI->SetItemGem(m_ItemGem);
    // The dot is worked out only when a gem or an empty slot is set, so a bag that changes later
    // needs another SetItemGem.
    if (m_GoNotification)
        m_GoNotification->SetActive(!m_ItemGem && !PanelHeroGem::FreeGemsOfClass(m_HeroClass).empty());
}

void HeroSlotGem::OnSlotClick(int slotIndex) {
    if (m_OnClickCb) m_OnClickCb(this, slotIndex);
}
