#pragma once
// A mail to a player: the recipient's id and the text. Empty fields and an id that is not a whole
// number are answered with a toast and send nothing; the popup closes once the server took the mail.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
}

class PopupSendMail : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupSendMail";
    static constexpr const char* kRecipientNotNumber = "The player id must be a number";

    // Under the newest canvas; an id other than 0 fills the recipient, editable only when
    // disableChangeUID is false.
    static PopupSendMail* ShowUp(int64_t id, bool disableChangeUID);
    static void RegisterTemplate();

    void SendMailClick();
    void ButtonCloseClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::InputField> fieldUID;
    engine::Ref<engine::InputField> fieldContent;
};
