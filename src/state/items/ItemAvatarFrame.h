#pragma once
// An avatar frame with its background picture.
#include <memory>
#include <string>

#include "state/items/ItemModel.h"

class ItemAvatarFrame : public ItemModel {
public:
    int m_BgrId = 0;  // background picture id
    std::string m_ShortDesc;
    bool m_IsAvatarFrame = true;

    std::shared_ptr<ItemAvatarFrame> ShallowCopy() const { return std::make_shared<ItemAvatarFrame>(*this); }
    std::shared_ptr<ItemModel> Clone() const override { return ShallowCopy(); }
    std::string GetFullDesc() const override { return m_ItemDesc; }
};
