/*
 * Creates a toast from its template, fills its cell and later removes it through a countdown run
 * by Update. Nothing starts the countdown by itself: the toast stays until HiddenAllUI is called.
 */
#include "state/cells/ItemShowToast.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemModel.h"

ItemShowToast* ItemShowToast::ShowUp(const std::shared_ptr<ItemModel>& item) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    auto* toast = go ? go->Get<ItemShowToast>() : nullptr;
    if (toast) toast->FillData(item);
    return toast;
}

void ItemShowToast::FillData(const std::shared_ptr<ItemModel>& item) {
    if (!item) return;
    if (m_GameItem) m_GameItem->SetItem(ModelObject(item), false);
    engine::Debug::Log("=========Item Key: " + std::to_string(item->m_ItemKey) + "==========Name Item: " +
                       item->m_ItemName);
}

void ItemShowToast::HiddenAllUI() {
    m_StartEffect = true;
}

void ItemShowToast::Update() {
    // Before the fade starts, percent must not move, or the countdown would be shorter than its
    // five frames. It counts frames, not seconds, so its duration follows the frame rate.
    if (!m_StartEffect) return;
    percent -= 0.1f;
    // A small tolerance so the float steps from 0.5 end on the fifth frame.
    if (percent <= 1e-4f) {
        m_StartEffect = false;
        engine::Destroy(sceneObject());
    }
}
