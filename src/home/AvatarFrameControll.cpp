/*
 * Draws one avatar frame by id, with a separate call for the avatar inside it, and skips whichever
 * widgets are not bound.
 */
#include "home/AvatarFrameControll.h"

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/items/ItemAvatarFrame.h"

// m_IsOwned is read here and setting it redraws nothing, so set it before this call. An id without
// a record leaves the name empty, and the condition too unless the frame is owned.
void AvatarFrameControll::SetAvatarFrameID(int id) {
    m_AvatarFrameId = id;
    m_ItemAvatarFrame = DbManager::GetInstance().GetAvatarFrameCopy(id);
    auto [frame, background] = ResourceHelper::LoadAvatarFrameSprites(id);
    if (m_AvatarFrameImg) m_AvatarFrameImg->SetSprite(frame);
    if (m_AvatarFrameBgr) m_AvatarFrameBgr->SetSprite(background);
    if (m_FrameName) m_FrameName->SetText(m_ItemAvatarFrame ? m_ItemAvatarFrame->m_ItemName : std::string());
    if (m_RequireText)
        m_RequireText->SetText(m_IsOwned
                                   ? I2LanguagesHelper::GetTranslation("LBL_AVATAR_OWNED")
                                   : (m_ItemAvatarFrame ? m_ItemAvatarFrame->m_ItemDesc : std::string()));
}

void AvatarFrameControll::SetAvatar(int avatarId) {
    if (m_AvatarImg) m_AvatarImg->SetSprite(ResourceHelper::LoadAvatarSprite(0, avatarId));
}
