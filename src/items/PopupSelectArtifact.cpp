/*
 * Shows the caller's artifacts in a grid and passes a tapped one to the shared picker code. ShowUp
 * stores the list, Start binds the cells and starts the coroutine that shows it, and OnItemClick
 * handles the tap.
 */
#include "items/PopupSelectArtifact.h"

#include "engine/Debug.h"
#include "items/ItemPickers.h"
#include "items/ItemTemplates.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"

PopupSelectArtifact* PopupSelectArtifact::ShowUp(std::shared_ptr<List> lstEquipment) {
    auto* popup = ShowPopup<PopupSelectArtifact>(kTemplatePath);
    // A null list leaves the empty default in place. The list is stored after ShowPopup returns,
    // so Start must run later to see it.
    if (popup && lstEquipment) popup->m_LstItemArtifact = std::move(lstEquipment);
    return popup;
}

void PopupSelectArtifact::Start() {
    BasePopup::Start();
    ItemPickers::BindCells<ItemArtifact, ItemArtifactUI>(m_PoolEquipment.get(), this,
                                                         &ItemArtifactUI::SetItemArtifact);
    // The cells are bound first, so the pool knows how to fill them when the list arrives.
    StartCoroutine(
        ItemPickers::ShowListLater(m_PoolEquipment, m_GroupItems, m_GroupNoItems, m_LstItemArtifact));
}

void PopupSelectArtifact::OnItemClick(std::shared_ptr<ItemArtifact> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on artifact: " + std::to_string(item->m_ItemKey));
    ItemPickers::Offer(this, item, "------- Use artifact");
}

void PopupSelectArtifact::ButtonCloseClick() { engine::DestroyImmediate(sceneObject()); }

void PopupSelectArtifact::RegisterTemplate() {
    ItemTemplates::RegisterPicker<PopupSelectArtifact>(
        kTemplatePath, &PopupSelectArtifact::m_PoolEquipment, ItemTemplates::kArtifactCellPath,
        [](engine::TreeBuilder& b, engine::TreeBuilder* content) {
            if (!content) b.Ref(&PopupSelectArtifact::m_GoScrolView, ItemTemplates::kPickerGrid);
        });
}
