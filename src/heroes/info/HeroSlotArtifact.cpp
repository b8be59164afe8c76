/*
 * Shows the artifact in a hero's slot and, on a repeating timer driven by Update, lights a notice
 * when the inventory has a better unused one.
 */
#include "heroes/info/HeroSlotArtifact.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/items/ItemArtifact.h"
#include "state/items/PlayerInventory.h"

HeroSlotArtifact::HeroSlotArtifact()
    : m_TimerCheckBetterItem(kCheckInterval, [this] { CheckBetterItem(); }) {}

void HeroSlotArtifact::Update() { m_TimerCheckBetterItem.UpdateTimer(engine::Time::deltaTime()); }

void HeroSlotArtifact::SetItemArtifact(int64_t heroId, std::shared_ptr<ItemArtifact> item) {
    m_HeroId = heroId;
    SetItemArtifactV2(std::move(item));
}

// Leaves m_HeroId as it was. A null item empties the slot and hides its picture.
void HeroSlotArtifact::SetItemArtifactV2(std::shared_ptr<ItemArtifact> item) {
    m_ItemArtifact = std::move(item);
    if (m_GoItemArtifact) m_GoItemArtifact->SetActive(m_ItemArtifact != nullptr);
    if (m_ItemArtifact && m_ArtifactUI) m_ArtifactUI->SetItemArtifact(m_ItemArtifact, false);
}

void HeroSlotArtifact::OnSlotClick() {
    if (m_OnClickCb) m_OnClickCb(this);
}

void HeroSlotArtifact::CheckBetterItem() {
    // An empty slot counts as type 1, star 0, so an unused type 1 artifact with one star already
    // beats it.
    const int type = m_ItemArtifact ? static_cast<int>(m_ItemArtifact->m_Type) : 1;
    const int star = m_ItemArtifact ? m_ItemArtifact->m_Star : 0;
    bool better = false;
    for (const auto& item : PlayerInventory::GetInstance().m_LstItemArtifact) {
        if (!item || item->GetNumberUnused() < 1) continue;
        const int itemType = static_cast<int>(item->m_Type);
        // Type outranks star: against a worn type 2 with 5 stars, type 3 with 1 star is better,
        // while type 2 with 5 stars is not.
        if (itemType > type || (itemType == type && item->m_Star > star)) {
            better = true;
            break;
        }
    }
    if (m_GoNotification) m_GoNotification->SetActive(better);
}
