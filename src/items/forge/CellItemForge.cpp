/*
 * Fills one grid cell from a piece and its can-forge flag, hands clicks on to the equipment view
 * inside it, and registers the template from which such cells are built.
 */
#include "items/forge/CellItemForge.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"

void CellItemForge::SetItem(std::shared_ptr<ItemEquipment> item, bool canForge) {
    if (m_ItemEquipmentUI) m_ItemEquipmentUI->SetItemEquipment(std::move(item), true);
    if (m_GoNotify) m_GoNotify->SetActive(canForge);
}

void CellItemForge::SetClickCallback(std::function<void(std::shared_ptr<ItemEquipment>)> callback) {
    if (m_ItemEquipmentUI) m_ItemEquipmentUI->SetClickCallback(std::move(callback));
}

void CellItemForge::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        b.Add<CellItemForge>();
        // The paths name the two children added below, so a renamed child needs its path changed
        // here as well.
        b.Ref(&CellItemForge::m_ItemEquipmentUI, "Item").Ref(&CellItemForge::m_GoNotify, "Notify");
        b.Child("Item", [](engine::TreeBuilder& item) {
            ItemCellTemplates::BuildEquipmentView(item, "Item");
            DialogTemplates::Centred(item, {0, 0}, {110, 110});
        });
        b.Child("Notify", [](engine::TreeBuilder& n) {
            DialogTemplates::Centred(n, {45, 45}, {22, 22});
            // The dot starts hidden; SetItem sets it on or off at each call, so a refilled cell
            // does not keep the last piece's dot.
            n.Active(false);
            Faces::Add(n, Faces::kDot);
        });
    });
}
