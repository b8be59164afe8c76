/*
 * Fills a reward cell, then counts it down to its own destruction once HiddenAllUI sets the flag
 * that Update waits for.
 */
#include "state/cells/ItemBonusShow.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemModel.h"

void ItemBonusShow::FillData(const std::shared_ptr<ItemModel>& item) {
    if (!item) return;
    if (m_GameItem) m_GameItem->SetItem(ModelObject(item), false);
    if (m_TextName) m_TextName->SetText(item->m_ItemName);
    engine::Debug::Log("=========Item Key: " + std::to_string(item->m_ItemKey) + "==========Name Item: " +
                       item->m_ItemName);
}

void ItemBonusShow::HiddenAllUI() {
    m_StartEffect = true;
}

void ItemBonusShow::Update() {
    if (!m_StartEffect) return;
    // The step is per frame, not per second: twenty frames last about a third of a second at 60
    // frames a second.
    percent -= 0.05f;
    // A small tolerance so the float steps from 1.0 end on the twentieth frame.
    if (percent <= 1e-4f) {
        m_StartEffect = false;
        engine::Destroy(sceneObject());
    }
}
