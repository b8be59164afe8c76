/*
 * Shows the caller's equipment in a grid and passes a tapped piece to the shared picker code.
 * ShowUp stores the list, Start prepares the cells and starts the coroutine that shows it, and
 * OnItemClick handles the tap.
 */
#include "items/PopupSelectEquipment.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "items/ItemPickers.h"
#include "items/ItemTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemEquipment.h"

PopupSelectEquipment* PopupSelectEquipment::ShowUp(std::shared_ptr<List> lstEquipment) {
    auto* popup = ShowPopup<PopupSelectEquipment>(kTemplatePath);
    // A null list keeps the member's empty default, so Start always passes on a valid list.
    if (popup && lstEquipment) popup->m_LstItemEquipment = std::move(lstEquipment);
    return popup;
}

void PopupSelectEquipment::Start() {
    BasePopup::Start();
    // Only the Image component of the scroll view is disabled; the object stays active, so the
    // grid itself still shows.
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
    // The binding must come before the coroutine, which hands the items to this pool.
    ItemPickers::BindCells<ItemEquipment, ItemEquipmentUI>(m_PoolEquipment.get(), this,
                                                           &ItemEquipmentUI::SetItemEquipment);
    StartCoroutine(
        ItemPickers::ShowListLater(m_PoolEquipment, m_GroupItems, m_GroupNoItems, m_LstItemEquipment));
}

void PopupSelectEquipment::OnItemClick(std::shared_ptr<ItemEquipment> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(item->m_ItemKey) + " " + item->m_ItemDesc);
    ItemPickers::Offer(this, item, "------- Use item");
}

void PopupSelectEquipment::ButtonCloseClick() { engine::DestroyImmediate(sceneObject()); }

void PopupSelectEquipment::RegisterTemplate() {
    ItemTemplates::RegisterPicker<PopupSelectEquipment>(
        kTemplatePath, &PopupSelectEquipment::m_PoolEquipment, ItemCellTemplates::kEquipmentUIPath,
        [](engine::TreeBuilder& b, engine::TreeBuilder* content) {
            if (!content) b.Ref(&PopupSelectEquipment::m_GoScrollView, ItemTemplates::kPickerGrid);
        });
}
