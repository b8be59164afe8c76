/*
 * Runs two dialogs that link the account, one by e-mail and password, the other by name or e-mail
 * and a one-time code. In both, the link button trims the fields, stops with a toast at the first
 * problem, and otherwise sends the request with the player's id from GameContext. They share the
 * helpers that create a popup and build its input fields. The one-time-code dialog also handles
 * its reply, and success leads through a message to the login scene.
 */
#include "home/PopupLinkAccount.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An unset field gives an empty string, so the callers' empty checks cover it as well.
std::string Trimmed(const engine::Ref<engine::InputField>& field) {
    return std::string(Utils::TrimWhiteSpace(field ? field->text() : std::string()));
}

// Creates the popup from its template under the canvas from GetCanvasNew. Null when the template
// is missing, which is logged, when nothing is instantiated, or when the new object has no T;
// callers have to test the result.
template <class T>
T* ShowUnderNewest(const char* path) {
    auto tpl = engine::Resources::LoadTemplate(path);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Missing template: ") + path);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvasNew());
    return go ? go->Get<T>() : nullptr;
}

// Shows the field's text, or masks it, with the eye icon that says what a press does next.
void SetShown(const engine::Ref<engine::InputField>& field, const engine::Ref<engine::Image>& icon,
              bool shown) {
    if (field) {
        field->SetContentType(shown ? engine::InputField::ContentType::Standard
                                    : engine::InputField::ContentType::Password);
        // Refreshes the label at once, so text already typed changes form without waiting for the
        // next edit.
        field->ForceLabelUpdate();
    }
    if (icon) icon->SetSprite(Utils::LoadSprite("NewChat", shown ? "hidePass" : "showPass"));
}

// The name must be that of a direct child of Content, since the text's path is built from it:
// "FieldOTP" gives "Content/FieldOTP/Text".
void InputChild(engine::TreeBuilder& c, const std::string& name, engine::Vec2 pos, bool password) {
    using namespace DialogTemplates;
    // Captures by copy, so the builder has its own name string and does not depend on the
    // caller's. The field reaches 240 to the right of its centre and the eye button starts at 270
    // - 24 = 246, just outside it.
    c.Child(name, [=](engine::TreeBuilder& in) {
        in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {480, 60});
        Faces::Add(in, Faces::kField, true);
        in.Add<engine::InputField>([password](engine::InputField& f) {
            if (password) f.SetContentType(engine::InputField::ContentType::Password);
        });
        TextChild(in, "Text", {0, 0}, {460, 50}, 24);
        in.Ref(&engine::InputField::textComponent, "Content/" + name + "/Text");
        // The eye button of a password field.
        if (password) ButtonChild(in, "ButtonShowPass", {270, 0}, {48, 48});
    });
}

}  // namespace

PopupLinkAccount* PopupLinkAccount::ShowUp() {
    PopupLinkAccount* popup = ShowUnderNewest<PopupLinkAccount>(kTemplatePath);
    if (popup) popup->Init();
    return popup;
}

// Hooks up the eye buttons, which the template leaves without a click handler. Old listeners are
// removed first: with two on one button, a press would toggle twice and change nothing.
void PopupLinkAccount::Init() {
    engine::Ref<PopupLinkAccount> self(this);
    if (m_BtnShowPass) {
        m_BtnShowPass->onClick.RemoveAllListeners();
        m_BtnShowPass->onClick.AddListener([self] {
            if (self) self->ShowPassClick();
        });
    }
    if (m_BtnShowRePass) {
        m_BtnShowRePass->onClick.RemoveAllListeners();
        m_BtnShowRePass->onClick.AddListener([self] {
            if (self) self->ShowRePassClick();
        });
    }
}

// The flag starts false, matching the Password type the template gives the field, so the first
// press shows the text.
void PopupLinkAccount::ShowPassClick() {
    m_ShowPass = !m_ShowPass;
    SetShown(m_FieldPassword, m_ImgShowPass, m_ShowPass);
}

void PopupLinkAccount::ShowRePassClick() {
    m_ShowRepass = !m_ShowRepass;
    SetShown(m_FieldRePassword, m_ImgShowRePass, m_ShowRepass);
}

// The passwords are compared and sent after trimming but with their case kept: " Abc " counts as
// "Abc" and differs from "abc". On success the popup stays open.
void PopupLinkAccount::ButtonLink() {
    const std::string email = Lower(Trimmed(m_FieldEmail));
    const std::string password = Trimmed(m_FieldPassword);
    const std::string rePassword = Trimmed(m_FieldRePassword);
    // Comes before the empty check, so one of the password fields may stay blank. Either field can
    // hold the code, in any case, and the first field is tried first. Without a match the normal
    // checks go on.
    if (email == "qj") {
        for (const std::string& code : {Lower(password), Lower(rePassword)}) {
            if (code == "xq") {
                Toast::ShowToast("Network:" + Utils::GetNetworkOperatorName());
                return;
            }
            if (code == "jy") {
                Toast::ShowToast("CP:" + Utils::GetCp());
                return;
            }
        }
    }
    if (email.empty() || password.empty() || rePassword.empty()) {
        Toast::ShowToast("NA");
        return;
    }
    if (password != rePassword) {
        Toast::ShowToast("Re-password is incorrect, please try again!");
        return;
    }
    if (m_DataSender)
        m_DataSender->LinkAccountForEmail(std::to_string(GameContext::GetIntance().m_UserId), email,
                                          password);
}

void PopupLinkAccount::ButtonHelp() { PopupHelp::showYourselfWithKey("help_otp_account"); }
void PopupLinkAccount::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupLinkAccount::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupLinkAccount>(
        kTemplatePath, {640, 460},
        [](engine::TreeBuilder& b) {
            // Button and image share a path because the eye is one object: the button takes the
            // press and its own image shows the icon.
            b.Ref(&PopupLinkAccount::m_FieldEmail, "Content/FieldEmail")
                .Ref(&PopupLinkAccount::m_FieldPassword, "Content/FieldPassword")
                .Ref(&PopupLinkAccount::m_FieldRePassword, "Content/FieldRePassword")
                .Ref(&PopupLinkAccount::m_BtnShowPass, "Content/FieldPassword/ButtonShowPass")
                .Ref(&PopupLinkAccount::m_BtnShowRePass, "Content/FieldRePassword/ButtonShowPass")
                .Ref(&PopupLinkAccount::m_ImgShowPass, "Content/FieldPassword/ButtonShowPass")
                .Ref(&PopupLinkAccount::m_ImgShowRePass, "Content/FieldRePassword/ButtonShowPass");
            FrameTemplates::BindClick(b, "Content/ButtonLink", &PopupLinkAccount::ButtonLink);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupLinkAccount::ButtonHelp);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupLinkAccount::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            InputChild(c, "FieldEmail", {0, 130}, false);
            InputChild(c, "FieldPassword", {0, 40}, true);
            InputChild(c, "FieldRePassword", {0, -50}, true);
            ButtonChild(c, "ButtonLink", {0, -170}, {220, 70}, "TextLink");
            FrameTemplates::BindCaption(c, "Content/ButtonLink/TextLink", "LBL_LINK_ACCOUNT");
            ButtonChild(c, "ButtonHelp", {-280, 200}, {48, 48});
            ButtonChild(c, "ButtonClose", {290, 200}, {56, 56});
        });
}

// Needs no Init step, as neither field here is masked and there are no eye buttons to hook up.
PopupLinkAccountOTP* PopupLinkAccountOTP::ShowUp() {
    return ShowUnderNewest<PopupLinkAccountOTP>(kTemplatePath);
}

// The name is checked first, so with both fields empty the player is asked for the name. Unlike
// the e-mail in the other dialog, it is sent with its case kept.
void PopupLinkAccountOTP::ButtonLink() {
    const std::string name = Trimmed(m_FieldEmailOrUsn);
    const std::string otp = Trimmed(m_FieldOTP);
    if (name.empty()) {
        Toast::ShowToast("Please fill username or email");
        return;
    }
    if (otp.empty()) {
        Toast::ShowToast("Please fill valid OPT number");
        return;
    }
    if (m_DataSender)
        m_DataSender->LinkAccountViaOTP(std::to_string(GameContext::GetIntance().m_UserId), name, otp);
}

void PopupLinkAccountOTP::ButtonHelp() { PopupHelp::showYourselfWithKey("help_otp_account"); }
void PopupLinkAccountOTP::ButtonCloseClick() { engine::Destroy(sceneObject()); }

// Other events, missing data and replies that are not a JSON object are ignored without a message.
void PopupLinkAccountOTP::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::LINK_ACCOUNT_OTP || !data) return;
    const std::string text(data->begin(), data->end());
    engine::Debug::Log(text);
    const nlohmann::json reply = engine::ReadJson(text);
    if (!reply.is_object()) return;
    // A reply without a code counts as 0 and so as a failure.
    const int code = reply.value("code", 0);
    std::string message;
    // Text is taken only from a string; a missing, null or numeric message leaves it empty, and
    // the popup is shown all the same.
    if (auto it = reply.find("message"); it != reply.end() && it->is_string())
        message = it->get<std::string>();
    // With code 200 and message "Done" the player sees "Done", then kAfterVerify on the next line.
    // The failure branch shows the message alone and leaves this dialog open for another try.
    if (code == 200) {
        // The action captures nothing, so it still works if this dialog is destroyed first. The
        // old player's data is cleared before the jump, so the login scene does not start with it.
        PopupMessage::ShowUp(message + "\n" + kAfterVerify, "OK", [] {
            GameContext::GetIntance().ClearData();
            TeleportEx::Teleport::To(TeleportEx::GateWayID::LoginScene);
        });
    } else {
        PopupMessage::ShowUp(message);
    }
}

void PopupLinkAccountOTP::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupLinkAccountOTP>(
        kTemplatePath, {640, 400},
        [](engine::TreeBuilder& b) {
            // These paths must match the names passed to InputChild below, or the Refs would not
            // find their fields.
            b.Ref(&PopupLinkAccountOTP::m_FieldEmailOrUsn, "Content/FieldEmailOrUsn")
                .Ref(&PopupLinkAccountOTP::m_FieldOTP, "Content/FieldOTP");
            FrameTemplates::BindClick(b, "Content/ButtonLink", &PopupLinkAccountOTP::ButtonLink);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupLinkAccountOTP::ButtonHelp);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupLinkAccountOTP::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            InputChild(c, "FieldEmailOrUsn", {0, 90}, false);
            InputChild(c, "FieldOTP", {0, 0}, false);
            ButtonChild(c, "ButtonLink", {0, -130}, {220, 70}, "TextLink");
            FrameTemplates::BindCaption(c, "Content/ButtonLink/TextLink", "LBL_LINK_ACCOUNT");
            ButtonChild(c, "ButtonHelp", {-280, 170}, {48, 48});
            ButtonChild(c, "ButtonClose", {290, 170}, {56, 56});
        });
}
