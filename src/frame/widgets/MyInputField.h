#pragma once
// A text field typed through the on-screen keyboard: a click opens the keyboard with the current text
// and greys the background; the keyboard's done status brings the typed text back.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Keyboard.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class MyInputField : public engine::Behaviour {
public:
    std::string GetText() const;
    // Empty shows the placeholder in place of the text.
    void SetText(const std::string& text);
    void SetPlaceHolder(const std::string& textPlaceHolder);
    // Bound to the field's button.
    void OnClick();
    void SetFieldOnFocus();
    void SetFieldNotFocus();
    void Update() override;

    engine::Ref<engine::Text> m_TextInput;
    engine::Ref<engine::Text> m_TextPlaceHolder;
    engine::Ref<engine::Image> m_ImageBgrField;
    std::shared_ptr<engine::KeyboardSession> m_Keyboard;
    bool m_OnFocus = false;
};
