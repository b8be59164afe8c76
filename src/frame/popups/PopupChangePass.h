#pragma once
// The password change: old password, new password and its confirmation, checked here, then sent to
// the account service (7893). Only a reply whose "status" is 0 or absent is a success: it stores the
// new password and closes the popup through its tween. Any other status shows the reply's "desc" and
// keeps both the stored password and the popup; so does an unreadable reply, with a general error.
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class InputField;
}

class PopupChangePass : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupChangePassword";

    // Under the top canvas, drawn above the popups opened before it; null when the template is missing.
    static PopupChangePass* ShowUp();
    static void RegisterTemplate();

    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ChangeClick();

    engine::Ref<engine::InputField> m_InputOldPass;
    engine::Ref<engine::InputField> m_InputNewPass;
    engine::Ref<engine::InputField> m_InputConfirm;
    std::string passwordOld;
    std::string passwordNew;
    std::string rePasswordNew;

private:
    void OnChangePassReply(const engine::Bytes* data);
};
