#include "frame/widgets/MyInputField.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"

std::string MyInputField::GetText() const { return m_TextInput ? m_TextInput->text() : std::string(); }

void MyInputField::SetText(const std::string& text) {
    const bool empty = text.empty();
    if (m_TextInput) {
        m_TextInput->SetText(text);
        m_TextInput->sceneObject()->SetActive(!empty);
    }
    if (m_TextPlaceHolder) m_TextPlaceHolder->sceneObject()->SetActive(empty);
}

void MyInputField::SetPlaceHolder(const std::string& textPlaceHolder) {
    if (m_TextPlaceHolder) m_TextPlaceHolder->SetText(textPlaceHolder);
}

void MyInputField::OnClick() {
    engine::Debug::LogError("-------- Focus on input field");
    m_Keyboard = engine::Keyboard::Open(GetText());
    SetFieldOnFocus();
}

void MyInputField::SetFieldOnFocus() {
    m_OnFocus = true;
    if (m_ImageBgrField) m_ImageBgrField->SetColor({180.f / 255, 180.f / 255, 180.f / 255, 1});
}

void MyInputField::SetFieldNotFocus() {
    m_OnFocus = false;
    if (m_ImageBgrField) m_ImageBgrField->SetColor({1, 1, 1, 1});
}

void MyInputField::Update() {
    // A cancelled keyboard leaves the field focused: only done brings the text back.
    if (!m_Keyboard || m_Keyboard->status() != engine::KeyboardSession::Status::Done) return;
    engine::Debug::Log("------- Lost focus of input field");
    SetText(m_Keyboard->text());
    m_Keyboard.reset();
    SetFieldNotFocus();
}
