#pragma once
// The avatar view of an item cell. Only picture avatars answer taps; hero avatars do not.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}
class ItemAvatar;

class ItemAvatarUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemAvatar>)>;

    // None hides the image; else it shows the avatar picture of the avatar's type and key.
    void SetItemAvatar(std::shared_ptr<ItemAvatar> itemAvatar);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick();

    engine::Ref<engine::Image> m_ImageAvatar;
    std::shared_ptr<ItemAvatar> m_ItemAvt;
    ClickCallback m_ClickCallback;
};
