#pragma once
// An avatar choice: a picture avatar of the special-avatar table or a hero avatar.
#include <memory>
#include <string>
#include <vector>

#include "state/items/ItemModel.h"

class ItemAvatar : public ItemModel {
public:
    ItemAvatar() = default;
    ItemAvatar(int avatarId, bool check, bool isAvatarFrame);
    ItemAvatar(int avatarId, int type, bool check);

    int m_TypeAvatar = 0;  // 1 picture avatar, 0 hero avatar (keyed by m_SpineId)
    std::string m_ShortDesc;
    int m_Type = 0;  // the avatar group
    bool m_IsAvatarFrame = false;
    bool m_Check = false;  // the chosen or owned one in a picker
    int m_SpineId = 0;
    std::vector<int> m_Require;  // unlock requirement of a locked avatar (three numbers), set by the picker

    std::shared_ptr<ItemAvatar> ShallowCopy() const { return std::make_shared<ItemAvatar>(*this); }
    std::shared_ptr<ItemModel> Clone() const override { return ShallowCopy(); }
    std::string GetFullDesc() const override { return m_ItemDesc; }
};
