#pragma once
// The picker's frame display: the frame's two pictures, its name and its condition (owned, or the
// frame's description), and the avatar inside it.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ItemAvatarFrame;

class AvatarFrameControll : public engine::Behaviour {
public:
    int AvatarFrameID() const { return m_AvatarFrameId; }
    // Stores the id and redraws.
    void SetAvatarFrameID(int id);
    void SetAvatar(int avatarId);

    engine::Ref<engine::Image> m_AvatarFrameImg;
    engine::Ref<engine::Image> m_AvatarFrameBgr;
    engine::Ref<engine::Text> m_FrameName;
    engine::Ref<engine::Text> m_RequireText;
    engine::Ref<engine::Image> m_AvatarImg;
    bool m_IsOwned = true;
    std::shared_ptr<ItemAvatarFrame> m_ItemAvatarFrame;

private:
    int m_AvatarFrameId = 0;
};
