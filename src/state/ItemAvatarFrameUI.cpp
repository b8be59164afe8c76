/*
 * Holds the avatar frame a cell shows and hands it to the click callback.
 */
#include "state/ItemAvatarFrameUI.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "state/ItemAvatarFrame.h"

void ItemAvatarFrameUI::SetItemAvatarFrame(std::shared_ptr<ItemAvatarFrame> itemAvatarFrame) {
    m_ItemAvtFrame = std::move(itemAvatarFrame);
    // A null frame is stored, but the image keeps its active state.
    if (!m_ItemAvtFrame) return;
    engine::Debug::Log(m_ItemAvtFrame->m_ItemName);
    if (m_ImageAvatarFrame) m_ImageAvatarFrame->sceneObject()->SetActive(true);
}

void ItemAvatarFrameUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemAvtFrame);
}
