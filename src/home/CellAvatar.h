#pragma once
// One cell of the avatar picker: an avatar with its border, or a frame with its background; the tick
// follows the item's m_Check.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class ItemAvatar;

class CellAvatar : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellAvatar";
    using ClickCallback = std::function<void(const std::shared_ptr<ItemAvatar>&)>;

    static void RegisterTemplate();

    void SetAvatarInfo(std::shared_ptr<ItemAvatar> avtInfo, bool isActive);
    void OnClick();

    engine::Ref<engine::Image> m_ImageAvatar;
    engine::Ref<engine::Image> m_ImageAvatarFrame;
    engine::Ref<engine::Image> m_ImageAvatarFrameBackground;
    engine::Ref<engine::SceneObject> m_ActiveBoder;
    engine::Ref<engine::SceneObject> m_GoCheck;
    ClickCallback m_ClickCallback;
    std::shared_ptr<ItemAvatar> m_AvatarInfo;
};
