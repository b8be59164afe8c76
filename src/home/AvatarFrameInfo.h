#pragma once
// A frame choice of the avatar picker.
#include <string>

#include "state/items/ItemAvatar.h"

class AvatarFrameInfo : public ItemAvatar {
public:
    AvatarFrameInfo(int frameId, bool check, bool isFrame) : ItemAvatar(frameId, check, isFrame) {}

    int m_BgId = 0;
    std::string m_AvatarFrameName;
};
