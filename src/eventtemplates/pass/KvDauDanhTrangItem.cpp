/*
 * Shows one reward through a GameItem cell created in Awake, with a lock and a tick switched on
 * and off over it. SetItem has no effect until that cell exists, so Awake must come first.
 */
#include "eventtemplates/pass/KvDauDanhTrangItem.h"

#include "engine/SceneObject.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/GameItem.h"
#include "state/context/Constants.h"

void KvDauDanhTrangItem::Awake() {
    // A cell that is already set is kept, so a second call adds no duplicate.
    if (m_GameItem) return;
    if (engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, sceneObject())) {
        // Siblings draw in order, so index 0 keeps the cell from covering the overlays.
        go->SetSiblingIndex(0);
        m_GameItem = engine::Ref<GameItem>(go->Get<GameItem>());
    }
}

void KvDauDanhTrangItem::SetItem(const ModelObject& item) {
    if (m_GameItem) m_GameItem->SetItem(item, false);
}

void KvDauDanhTrangItem::SetLock(bool lockOn) {
    if (m_GoClickLock) m_GoClickLock->SetActive(lockOn);
}

void KvDauDanhTrangItem::SetCollected(bool collected) {
    if (m_GoTickCollected) m_GoTickCollected->SetActive(collected);
}

void KvDauDanhTrangItem::OnLockClick() {
    Toast::ShowToast(Constants::DEFAULT_LANGUAGE == Language::VI ? kLockToastVi : kLockToastEn);
}
