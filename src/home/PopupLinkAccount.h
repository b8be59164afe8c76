#pragma once
// Ties the account to an e-mail address with a new password (service 7794). Fields are trimmed and the
// address lower-cased; empty fields and a repeat that differs are refused here. The e-mail field's
// diagnostic code with a password code shows the network operator or the channel code instead.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

class PopupLinkAccount : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Account/PopupLinkAccount";

    static PopupLinkAccount* ShowUp();
    static void RegisterTemplate();

    void Init();
    void ButtonLink();
    void ButtonHelp();
    void ButtonCloseClick();
    void ShowPassClick();
    void ShowRePassClick();

    engine::Ref<engine::InputField> m_FieldEmail;
    engine::Ref<engine::InputField> m_FieldPassword;
    engine::Ref<engine::InputField> m_FieldRePassword;
    engine::Ref<engine::Button> m_BtnShowPass;
    engine::Ref<engine::Button> m_BtnShowRePass;
    engine::Ref<engine::Image> m_ImgShowPass;
    engine::Ref<engine::Image> m_ImgShowRePass;
    bool m_ShowPass = false;
    bool m_ShowRepass = false;
};

// The same with an account name or e-mail and a one-time code (service 7797); its reply is answered
// here: code 200 logs the player out to log in again.
class PopupLinkAccountOTP : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Account/PopupLinkAccountOTP";
    static constexpr const char* kAfterVerify = " After verify successfull, please login again!";

    static PopupLinkAccountOTP* ShowUp();
    static void RegisterTemplate();

    void ButtonLink();
    void ButtonHelp();
    void ButtonCloseClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::InputField> m_FieldEmailOrUsn;
    engine::Ref<engine::InputField> m_FieldOTP;
};
