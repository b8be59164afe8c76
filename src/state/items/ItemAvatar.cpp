/*
 * Builds avatar choices, storing the avatar id as m_ItemKey, the key shared by item models.
 */
#include "state/items/ItemAvatar.h"

ItemAvatar::ItemAvatar(int avatarId, bool check, bool isAvatarFrame)
    : m_IsAvatarFrame(isAvatarFrame), m_Check(check) {
    m_ItemKey = avatarId;
}

ItemAvatar::ItemAvatar(int avatarId, int type, bool check) : m_Type(type), m_Check(check) {
    m_ItemKey = avatarId;
}
