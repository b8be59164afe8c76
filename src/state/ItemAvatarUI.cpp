/*
 * Holds the avatar of a cell, shows its image only while one is set, and reports clicks.
 */
#include "state/ItemAvatarUI.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "state/ItemAvatar.h"

namespace {
constexpr int kPictureAvatar = 1;
}

void ItemAvatarUI::SetItemAvatar(std::shared_ptr<ItemAvatar> itemAvatar) {
    m_ItemAvt = std::move(itemAvatar);
    if (m_ImageAvatar) m_ImageAvatar->sceneObject()->SetActive(m_ItemAvt != nullptr);
}

void ItemAvatarUI::OnItemClick() {
    // Clicks on an empty cell or on another avatar type are ignored.
    if (m_ClickCallback && m_ItemAvt && m_ItemAvt->m_TypeAvatar == kPictureAvatar) m_ClickCallback(m_ItemAvt);
}
