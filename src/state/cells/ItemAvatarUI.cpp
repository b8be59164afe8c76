/*
 * Shows or hides one avatar picture to match the item it is given, and filters taps by avatar
 * type.
 */
#include "state/cells/ItemAvatarUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "state/items/ItemAvatar.h"

namespace {
constexpr int kPictureAvatar = 1;
}

void ItemAvatarUI::SetItemAvatar(std::shared_ptr<ItemAvatar> itemAvatar) {
    m_ItemAvt = std::move(itemAvatar);
    if (!m_ImageAvatar) return;
    // Null switches the image off, so a reused cell shows no stale avatar.
    m_ImageAvatar->sceneObject()->SetActive(m_ItemAvt != nullptr);
    if (m_ItemAvt)
        m_ImageAvatar->SetSprite(
            ResourceHelper::LoadAvatarSprite(m_ItemAvt->m_TypeAvatar, m_ItemAvt->m_ItemKey));
}

void ItemAvatarUI::OnItemClick() {
    if (m_ClickCallback && m_ItemAvt && m_ItemAvt->m_TypeAvatar == kPictureAvatar) m_ClickCallback(m_ItemAvt);
}
