#pragma once
// The general text-entry popup: a title, an action caption, a field and a minimum length. The action
// hands the trimmed text to the caller's callback and closes the popup; a shorter text is refused with
// a toast. Links ("fb:", "http...") are opened instead, and a few command words are answered here;
// neither reaches the callback.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class PopupTextInput : public BasePopup {
public:
    using ActionCallback = std::function<void(const std::string&)>;
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupTextInput";

    // Under the top canvas with that minimum length (UTF-16 units); null when the template is missing.
    static PopupTextInput* ShowUp(int minLength);
    static void RegisterTemplate();

    void SetActionCallback(const std::string& title, const std::string& actionName, ActionCallback cb);
    void ButtonActionClick();
    void ButtonCloseClick();

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::InputField> m_InputText;
    int m_MinLength = 5;
    ActionCallback m_ActionCb;
};
