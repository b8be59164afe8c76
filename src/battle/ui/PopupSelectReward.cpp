/*
 * Shows rewards in two ways: a popup that builds one item cell for each model, and a slot that
 * opens a gift box and then reveals a single item. The popup rebuilds its cells on each SetData.
 * The slot reveals its item from a coroutine and passes taps on with its index.
 */
#include "battle/ui/PopupSelectReward.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "state/cells/GameItem.h"

PopupSelectReward* PopupSelectReward::ShowUp(const std::vector<ModelObject>& lstModelObj) {
    auto* popup = ShowPopup<PopupSelectReward>(kTemplatePath);
    if (popup) popup->SetData(lstModelObj);
    return popup;
}

void PopupSelectReward::SetData(const std::vector<ModelObject>& lstModelObj) {
    m_ListObjectModel = lstModelObj;
    engine::SceneObject* parent = m_TfReward ? m_TfReward->sceneObject() : nullptr;
    // Old cells go first, so a second call replaces the list instead of adding to it. If the
    // template then fails to load, the list stays empty.
    CanvasHelper::ClearChild(parent);
    auto cellTemplate = Utils::LoadPrefab(m_PathGameItem);
    if (!cellTemplate) return;
    for (const ModelObject& model : m_ListObjectModel) {
        engine::SceneObject* go = engine::Instantiate(cellTemplate, parent);
        if (auto* cell = go->Get<GameItem>()) cell->SetItem(model, false);
    }
}

void PopupSelectReward::OnBackgroundClick() { ClosePopup(); }

void RewardSelection::Start() {
    if (m_SpineReward) m_SpineReward->PlayAnimationLoop("Loop");
}

// The opening delay applies only when a spine is there to play it; otherwise the delay stays 0 and
// the item appears on the next frame.
void RewardSelection::SetItem(const ModelObject& modelObj, bool makeAnimationOpen) {
    float delay = 0;
    if (makeAnimationOpen && m_SpineReward) {
        m_SpineReward->LoadSpine(kGiftOpenSpine);
        m_SpineReward->PlayAnimationOnce("Open", "Loop");
        delay = kOpenDelay;
    }
    StartCoroutine(ShowItem(modelObj, delay));
}

// Takes the model by value, because the coroutine goes on after the caller's reference may have
// ended.
engine::Routine RewardSelection::ShowItem(ModelObject modelObj, float delay) {
    if (delay > 0)
        co_await engine::WaitForSeconds{delay};
    else
        co_await engine::NextFrame{};
    if (!m_GameItem) co_return;
    m_GameItem->sceneObject()->SetActive(true);
    m_GameItem->SetItem(modelObj, false);
}

void RewardSelection::OnClick() {
    if (m_OnClickCallback) m_OnClickCallback(m_SlotIndex);
}
