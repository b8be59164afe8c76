/*
 * Opens a dialog with one input field and shows the field's text as a toast when the send button
 * is clicked. The template wires clicks on the field to MyInputField itself, and the popup reads
 * the text back through m_InputField.
 */
#include "frame/popups/PopupTestKeyboard.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/MyInputField.h"

PopupTestKeyboard* PopupTestKeyboard::ShowUp(int /*minLength*/) {
    return ShowPopup<PopupTestKeyboard>(kTemplatePath);
}

void PopupTestKeyboard::Start() { BasePopup::Start(); }

void PopupTestKeyboard::ButtonSendClick() {
    if (m_InputField) Toast::ShowToast(m_InputField->GetText());
}

void PopupTestKeyboard::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupTestKeyboard>(
        kTemplatePath, {600, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTestKeyboard::m_InputField, "Content/InputField");
            // This click goes to the field's own component, while the two buttons below call
            // methods of the popup.
            FrameTemplates::BindClick(b, "Content/InputField", &MyInputField::OnClick);
            FrameTemplates::BindClick(b, "Content/ButtonSend", &PopupTestKeyboard::ButtonSendClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTestKeyboard::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            c.Child("InputField", [](engine::TreeBuilder& f) {
                f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {480, 64});
                // All three sit on one object, because the click binding, the popup's reference
                // and the field's background image all use the path Content/InputField.
                f.Add<engine::Image>().Add<engine::Button>().Add<MyInputField>();
                TextChild(f, "Text", {0, 0}, {460, 60}, 26);
                TextChild(f, "Placeholder", {0, 0}, {460, 60}, 26);
                // These paths start at Content, not at the field, although the builder f stands on
                // the field.
                f.Ref(&MyInputField::m_TextInput, "Content/InputField/Text")
                    .Ref(&MyInputField::m_TextPlaceHolder, "Content/InputField/Placeholder")
                    .Ref(&MyInputField::m_ImageBgrField, "Content/InputField");
            });
            ButtonChild(c, "ButtonSend", {0, -110}, {220, 72}, "TextSend");
            ButtonChild(c, "ButtonClose", {270, 150}, {56, 56});
        });
}
