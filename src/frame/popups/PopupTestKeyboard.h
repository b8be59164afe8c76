#pragma once
// A test of the on-screen keyboard input: a field typed through the keyboard and a send button that
// toasts what was typed.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

class MyInputField;

class PopupTestKeyboard : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupTestKeyboard";

    // minLength is not used.
    static PopupTestKeyboard* ShowUp(int minLength = -1);
    static void RegisterTemplate();

    void Start() override;
    // Toasts the text of the input field.
    void ButtonSendClick();

    engine::Ref<MyInputField> m_InputField;
};
