/*
 * Shows an avatar frame and its background from one lookup by item key, and hands the kept item to
 * the click callback.
 */
#include "state/cells/ItemAvatarFrameUI.h"

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "state/items/ItemAvatarFrame.h"

void ItemAvatarFrameUI::SetItemAvatarFrame(std::shared_ptr<ItemAvatarFrame> itemAvatarFrame) {
    m_ItemAvtFrame = std::move(itemAvatarFrame);
    if (!m_ItemAvtFrame) return;
    engine::Debug::Log(m_ItemAvtFrame->m_ItemName);
    if (m_ImageAvatarFrame) m_ImageAvatarFrame->sceneObject()->SetActive(true);
    // One call yields both sprites; each is then moved into its own image, and an unlinked image
    // is passed over.
    auto [frame, background] = ResourceHelper::LoadAvatarFrameSprites(m_ItemAvtFrame->m_ItemKey);
    if (m_ImageAvatarFrame) m_ImageAvatarFrame->SetSprite(std::move(frame));
    if (m_ImageAvatarFrameBgr) m_ImageAvatarFrameBgr->SetSprite(std::move(background));
}

void ItemAvatarFrameUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemAvtFrame);
}
