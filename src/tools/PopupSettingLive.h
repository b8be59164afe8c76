#pragma once
// The live-stream viewer's choice of battle type and the two user ids; its confirm hands them to the
// callback, which closes the popup when it takes them.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine

class PopupSettingLive : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/LiveStream/PopupSettingLive";
    using Callback = std::function<void(int typeIndex, const std::string& user1, const std::string& user2)>;

    static void RegisterTemplate();
    static PopupSettingLive* ShowUp();
    static void SetClickCallback(Callback cb) { m_Cb = std::move(cb); }

    engine::Ref<engine::Dropdown> mDropTypeBattle;
    engine::Ref<engine::InputField> mUser1;
    engine::Ref<engine::InputField> mUser2;
    static Callback m_Cb;

    void OnClickSetTeam();
    void ButtonCloseClick();
};
