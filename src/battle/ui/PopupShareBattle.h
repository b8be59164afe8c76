#pragma once
// Posts a battle to the chat with a short text; stays open after sending until the server's answer to
// the share arrives.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
}  // namespace engine

class PopupShareBattle : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShareBattle";
    static constexpr int POS_SHARE_WORLD = 0;
    static constexpr int POS_SHARE_GUILD = 1;

    static PopupShareBattle* ShowUp();

    // Fills the channel choice and the counter, and listens to the choice.
    void Start() override;
    void OnTextChanged();
    void OnValueDropDownChanged();
    void DropdownItemSelected(engine::Dropdown& dropdown);
    void ButtonActionClick();
    void ButtonCloseClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextCharLeft;
    engine::Ref<engine::InputField> m_InputText;
    engine::Ref<engine::Dropdown> m_DropDown;
    std::function<void(const std::string& message, int channel)> m_ActionCb;
    int m_MaxCharAllow = 150;
    int m_PosShare = POS_SHARE_WORLD;
};
