/*
 * Builds the rows that list an item's sources and answers a tap on one. FillRows clones the row
 * template for each id and hands the id to InitItem, which gets the matching entry from the
 * factory and titles the row with it. ItemClick later acts through that same entry, so a tap on a
 * row that was never initialised does nothing.
 */
#include "items/ItemPositionController.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/items/ItemEquipment.h"

void ItemPositionController::InitItem(int typePosition, int star, bool checkNghe, EquipmentQuality q) {
    m_TypePosition = static_cast<DropPositionType>(typePosition);
    starEqui = star;
    checkNgheEqui = checkNghe;
    quality = q;
    pos = DropPosironFactory::GetDropPos(typePosition);
    if (m_Title) m_Title->SetText(pos->GetDesc());
}

void ItemPositionController::ItemClick() {
    if (pos) pos->GoPoTos();
}

void ItemPositionController::FillRows(engine::SceneObject* container,
                                      const std::shared_ptr<const engine::Template>& row,
                                      const ItemModel& item) {
    if (!container) return;
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
    // list at once. Clearing comes before the checks below, so an item without sources ends with
    // an empty container, not the previous item's rows.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Destroy(container->GetChild(i));
    if (!row || !item.m_DropPosition) return;
    // Null when the item is not equipment; its rows then get star -1 and UNKNOWN quality.
    const auto* equipment = dynamic_cast<const ItemEquipment*>(&item);
    for (int id : *item.m_DropPosition) {
        engine::SceneObject* go = engine::Instantiate(row, container);
        auto* controller = go ? go->Get<ItemPositionController>() : nullptr;
        if (!controller) continue;
        if (equipment)
            controller->InitItem(id, equipment->m_Star,
                                 equipment->GetDedicatedHeroClass() != HeroClass::UNKNOWN,
                                 equipment->m_Quality);
        else
            controller->InitItem(id, -1, false, EquipmentQuality::UNKNOWN);
        go->SetActive(true);
    }
}

void ItemPositionController::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 64});
        b.Add<engine::Image>().Add<engine::Button>().Add<ItemPositionController>();
        b.Ref(&ItemPositionController::m_Title, "Title");
        FrameTemplates::BindClick(b, "", &ItemPositionController::ItemClick);
        DialogTemplates::TextChild(b, "Title", {0, 0}, {560, 56}, 24);
    });
}
