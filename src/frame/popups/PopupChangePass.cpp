/*
 * Changes the account password through the account service. ChangeClick reads the three fields
 * into members, checks them locally and sends the request; the answer comes back later as an event
 * through ProcessKEvent. OnChangePassReply then either shows why it was refused or stores the new
 * password and closes the window. The new password has to stay in its member between the two
 * steps, because the success path takes it from there and not from the reply.
 */
#include "frame/popups/PopupChangePass.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/InputField.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/popups/TweenPopup.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

std::string FieldText(const engine::Ref<engine::InputField>& field) {
    // A missing field reads as empty and so ends in the empty-content message. Tags are removed
    // here once, so the same text is compared, sent and stored.
    return field ? UIText::StripHTMLTags(field->text()) : std::string();
}

// What the account service answered: accepted, or refused with the text to show.
struct ChangeReply {
    bool accepted = false;
    std::string message;
};

// Success only for a "status" of 0 or none, as every account-service reply reads it.
std::optional<ChangeReply> ReadReply(const engine::Bytes* data) {
    // An empty result means the reply could not be read, which is kept apart from a reply that
    // refuses the change.
    if (!data) return std::nullopt;
    nlohmann::json reply = engine::ReadJson(*data);
    if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
    ChangeReply result;
    auto status = reply.find("status");
    // No status, null and the integer 0 all count as success; 1, the string "0" and 0.0 do not.
    result.accepted = status == reply.end() || status->is_null() ||
                      (status->is_number_integer() && status->get<int64_t>() == 0);
    auto desc = reply.find("desc");
    // A text of another type is skipped, and the empty message makes the caller use the general
    // error.
    if (desc != reply.end() && desc->is_string()) result.message = desc->get<std::string>();
    return result;
}

void ShowRefusal(const std::string& message) {
    PopupMessage::ShowUp(message, I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
}

}  // namespace

PopupChangePass* PopupChangePass::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    if (!go) return nullptr;
    // Not a popup base, so it takes the next popup order itself to show above the window that opened it.
    if (auto* canvas = go->Get<engine::Canvas>()) {
        // The shared counter is raised, not just read, so the next window that takes its order
        // from it lands above this one.
        StaticData::m_LayerOrderCurrent += 100;
        canvas->SetSortingOrder(StaticData::m_LayerOrderCurrent);
    }
    return go->Get<PopupChangePass>();
}

void PopupChangePass::ChangeClick() {
    passwordOld = FieldText(m_InputOldPass);
    passwordNew = FieldText(m_InputNewPass);
    rePasswordNew = FieldText(m_InputConfirm);
    if (Utils::IsStringEmpty(passwordOld) || Utils::IsStringEmpty(passwordNew) ||
        Utils::IsStringEmpty(rePasswordNew)) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_CONTENT_EMPTY"));
        return;
    }
    // Compared with the password stored on this device, so a mistyped old one is reported without
    // a request.
    if (passwordOld != SettingManager::GetPassword()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OLD_PASS_NOT_AVAILABLE"));
        return;
    }
    if (passwordNew != rePasswordNew) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_NEW_PASS_NOT_AVAILABLE"));
        return;
    }
    // Without a sender nothing is sent and the window stays as it is.
    if (m_DataSender)
        m_DataSender->changePassWord(GameContext::GetIntance().m_Username, passwordOld, passwordNew);
}

void PopupChangePass::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base handles each event first, whatever its id.
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::CHANGE_PASS) OnChangePassReply(data);
}

void PopupChangePass::OnChangePassReply(const engine::Bytes* data) {
    const std::optional<ChangeReply> reply = ReadReply(data);
    if (!reply) {
        engine::Debug::LogWarning("---- Change password: unreadable reply");
        ShowRefusal(I2LanguagesHelper::GetTranslation("MSG_CHANGE_PASS_ERROR"));
        return;
    }
    if (!reply->accepted) {
        ShowRefusal(Utils::IsStringEmpty(reply->message)
                        ? I2LanguagesHelper::GetTranslation("MSG_CHANGE_PASS_ERROR")
                        : reply->message);
        return;
    }
    // Stored only once the service has accepted it; the next change compares its old password with
    // this value.
    SettingManager::SavePassword(passwordNew);
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_CHANGE_PASS_SUCCESS"));
    // With a tween the window leaves through its hide step; without one it is destroyed directly.
    if (auto* tween = sceneObject()->Get<TweenPopup>())
        tween->onHide();
    else
        engine::Destroy(sceneObject());
}
