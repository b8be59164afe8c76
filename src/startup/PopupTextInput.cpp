/*
 * Runs a text-entry dialog from its template to its answer. ShowUp makes the popup and sets the
 * minimum length, and the caller then hands over captions and a callback through
 * SetActionCallback. A click on the action tries the trimmed text as a link, then as a command
 * word, then against the minimum length, and only a text that passes all three goes to the
 * callback. Links, command words and short texts leave the popup open.
 */
#include "startup/PopupTextInput.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"
#include "engine/Url.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupSafeArea.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

std::string LowerAscii(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of accented UTF-8 letters can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Answers a command word (the whole lower-cased text); false when the text is none of them.
bool AnswerCommandWord(const std::string& word) {
    if (word == "plomwext") {
        Toast::ShowToast("DeviceId:" + GameContext::GetIntance().m_Udid);
    } else if (word == "trabelquinz") {
        Toast::ShowToast("Network:" + Utils::GetNetworkOperatorName());
    } else if (word == "miltoneb") {
        if (engine::SceneObject* canvas = engine::SceneObject::Find("Canvas"))
            PopupSafeArea::ShowUp(CanvasHelper::GetCanvasSize(canvas));
    } else if (word != "gablinure") {
        // Reached only by a text that is none of the four words; "gablinure" skips this line, so
        // it counts as answered although nothing is shown.
        return false;
    }
    return true;
}

std::string TooShortText(int minLength) {
    const std::string n = std::to_string(minLength);
    if (Constants::DEFAULT_LANGUAGE == Language::VI) return "Cần nhập ít nhất " + n + " kí tự";
    return "Mail must be at least " + n + " characters";
}

}  // namespace

PopupTextInput* PopupTextInput::ShowUp(int minLength) {
    PopupTextInput* popup = ShowPopup<PopupTextInput>(kTemplatePath);
    if (popup) popup->m_MinLength = minLength;
    return popup;
}

void PopupTextInput::SetActionCallback(const std::string& title, const std::string& actionName,
                                       ActionCallback cb) {
    if (m_TextTitle) m_TextTitle->SetText(title);
    if (m_TextAction) m_TextAction->SetText(actionName);
    m_ActionCb = std::move(cb);
}

void PopupTextInput::ButtonActionClick() {
    const std::string s(Utils::TrimWhiteSpace(m_InputText ? m_InputText->text() : std::string()));
    const std::string word = LowerAscii(s);
    if (word.starts_with("fb:") || word.starts_with("http")) {
        engine::Debug::Log("-- Open url: " + engine::WithoutUserInfo(s));
        engine::Application::OpenURL(s);
        return;
    }
    if (AnswerCommandWord(word)) return;
    // Counts UTF-16 units, not bytes: "kí tự" is 7 bytes but 5 units and passes a minimum of 5.
    // The cast keeps the comparison signed; with a minimum of 0 an empty field passes as well.
    if (static_cast<int>(engine::utf8::Utf16Length(engine::utf8::Decode(s))) < m_MinLength) {
        Toast::ShowToast(TooShortText(m_MinLength));
        return;
    }
    if (m_ActionCb) {
        // A copy: the callback may replace it.
        ActionCallback callback = m_ActionCb;
        callback(s);
    }
    // The popup goes only after the callback has returned, and also when no callback was set.
    engine::Destroy(sceneObject());
}

void PopupTextInput::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupTextInput::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first lambda binds fields and clicks by path, the second builds the children under
    // "Content". The names in both must stay equal, so renaming a child means changing its path
    // too.
    RegisterDialog<PopupTextInput>(
        kTemplatePath, {640, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTextInput::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupTextInput::m_InputText, "Content/InputText")
                .Ref(&PopupTextInput::m_TextAction, "Content/ButtonAction/TextAction");
            FrameTemplates::BindClick(b, "Content/ButtonAction", &PopupTextInput::ButtonActionClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTextInput::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 140}, {560, 44}, 30);
            c.Child("InputText", [](engine::TreeBuilder& in) {
                in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {560, 140});
                Faces::Add(in, Faces::kField, true);
                in.Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {540, 130}, 24);
                // The path starts at the popup's root, not at the "InputText" child being built.
                in.Ref(&engine::InputField::textComponent, "Content/InputText/Text");
            });
            ButtonChild(c, "ButtonAction", {0, -130}, {220, 72}, "TextAction");
            ButtonChild(c, "ButtonClose", {290, 150}, {56, 56});
        });
}
