/*
 * Builds and runs the dialog that mails another player. RegisterTemplate describes the layout and
 * wires fields and buttons under kTemplatePath; ShowUp instantiates whatever is loaded from that
 * same path and gives null when there is nothing. A tap on send checks both fields and hands the
 * mail to the data sender while the popup stays open. ProcessKEvent clears and closes it when the
 * FRIEND_SEND_MAIL event arrives.
 */
#include "home/PopupSendMail.h"

#include <charconv>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"

namespace {

// Succeeds only if the whole text is one decimal int. std::from_chars takes a minus sign but no
// plus, so a single leading plus is dropped first: "+42" gives 42, while "+" becomes empty and
// fails. "12a" fails because parsing stops before the end, and "3000000000" fails through ec
// because it does not fit a 32-bit int.
bool ParseWhole(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

PopupSendMail* PopupSendMail::ShowUp(int64_t id, bool disableChangeUID) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Missing template: ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvasNew());
    PopupSendMail* popup = go ? go->Get<PopupSendMail>() : nullptr;
    // With id 0 the recipient field stays as the template made it and disableChangeUID has no
    // effect; the flag counts only together with a prefilled id.
    if (popup && id != 0 && popup->fieldUID) {
        popup->fieldUID->SetTextWithoutNotify(std::to_string(id));
        popup->fieldUID->SetInteractable(!disableChangeUID);
    }
    return popup;
}

void PopupSendMail::SendMailClick() {
    // The id is trimmed before the empty check, so blanks alone get the empty-id toast; the
    // content is checked and sent as typed.
    const std::string uid(Utils::TrimWhiteSpace(fieldUID ? fieldUID->text() : std::string()));
    const std::string content = fieldContent ? fieldContent->text() : std::string();
    if (uid.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_SEND_MAIL_ID_EMPTY"));
        return;
    }
    if (content.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_SEND_MAIL_CONTENT_EMPTY"));
        return;
    }
    int recipient = 0;
    if (!ParseWhole(uid, recipient)) {
        // Saying so beats a send button that silently does nothing.
        Toast::ShowToast(kRecipientNotNumber);
        return;
    }
    // The fields keep their text here. Clearing waits for the reply, so a send that gets no answer
    // can be repeated without retyping.
    if (m_DataSender) m_DataSender->SendMailFriend(recipient, content);
}

void PopupSendMail::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupSendMail::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::FRIEND_SEND_MAIL) return;
    if (fieldUID) fieldUID->SetTextWithoutNotify("");
    if (fieldContent) fieldContent->SetTextWithoutNotify("");
    ClosePopup();
}

void PopupSendMail::RegisterTemplate() {
    using namespace DialogTemplates;
    auto field = [](engine::TreeBuilder& c, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
        c.Child(name, [=](engine::TreeBuilder& in) {
            in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
            Faces::Add(in, Faces::kField, true);
            in.Add<engine::InputField>();
            TextChild(in, "Text", {0, 0}, {size.x - 20, size.y - 10}, 24);
            // The path starts at the dialog's root, so it must repeat the name given to Child
            // above and the Content parent.
            in.Ref(&engine::InputField::textComponent, "Content/" + name + "/Text");
        });
    };
    RegisterDialog<PopupSendMail>(
        kTemplatePath, {640, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSendMail::fieldUID, "Content/FieldUID")
                .Ref(&PopupSendMail::fieldContent, "Content/FieldContent");
            FrameTemplates::BindClick(b, "Content/ButtonSend", &PopupSendMail::SendMailClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSendMail::ButtonCloseClick);
        },
        [field](engine::TreeBuilder& c) {
            // Narrower than the message field: the close button sits in the corner beside it.
            field(c, "FieldUID", {-20, 140}, {520, 60});
            field(c, "FieldContent", {0, 10}, {560, 180});
            ButtonChild(c, "ButtonSend", {0, -160}, {220, 72}, "TextSend");
            FrameTemplates::BindCaption(c, "Content/ButtonSend/TextSend", "LBL_SEND");
            ButtonChild(c, "ButtonClose", {290, 180}, {56, 56});
        });
}
