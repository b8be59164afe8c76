#pragma once
// The guild flag picker: the ten flags; a tap hands the chosen id to the caller and closes the picker.
#include <functional>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}

class PopupSelectGuildAvatar : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupSelectGuildAvatar";

    static PopupSelectGuildAvatar* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void OnAvatarClick(int id);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::SceneObject> m_TransformContent;
    std::function<void(int)> m_AvatarSelectCb;
};
