/*
 * Ties the account panel's widgets to stored settings, the session and the popups. Start fills the
 * switches from SettingManager and the player's details from GameContext. After that, a click on
 * sound or music reads the stored value again, flips it, and passes the result to the toggle, the
 * GameContext flag and the store, so the store decides the next state, not the toggle. The
 * remaining buttons open popups or end the session.
 */
#include "frame/settings/PanelSettingAccount.h"

#include <memory>
#include <string>

#include "engine/Text.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupChangePass.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/PlayerAvatar.h"
#include "home/PopupAccountInfo.h"
#include "requests/DataSender.h"
#include "startup/LoginSceneRoad.h"
#include "startup/PopupTextInput.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"

namespace {

// Separate from PanelFeedback's m_MinLength, which starts at 5: changing one limit leaves the
// other as it is.
constexpr int kFeedbackMinLength = 10;

void ShowSwitch(const engine::Ref<ToggleScript>& toggle, bool on) {
    if (!toggle) return;
    if (on)
        toggle->SetOn();
    else
        toggle->SetOff();
}

}  // namespace

// Static and free of panel state, because PanelSettingHelp opens the same popup without having an
// account panel.
void PanelSettingAccount::OpenFeedbackInput() {
    PopupTextInput* input = PopupTextInput::ShowUp(kFeedbackMinLength);
    if (!input) return;
    input->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_FEED_BACK_2"),
                             I2LanguagesHelper::GetTranslation("LBL_SEND"), [](const std::string& text) {
                                 // The sender is looked up when the text is handed over, not when
                                 // the popup opens; without one at that moment nothing is sent.
                                 if (auto& sender = GameContext::GetIntance().dataSender)
                                     sender->SendFeedback(text);
                             });
}

void PanelSettingAccount::Start() {
    MonoEventHandler::Start();
    ShowSwitch(m_ToggleSound, SettingManager::GetSoundSetting());
    ShowSwitch(m_ToggleMusic, SettingManager::GetMusicSetting());
    const GameContext& context = GameContext::GetIntance();
    if (m_TextUsername) m_TextUsername->SetText(context.m_Username);
    if (m_PlayerAvatar)
        m_PlayerAvatar->SetAvatar(context.m_TypeAvatar, context.m_PlayerAvatarId, context.m_PlayerLevel);
    // With no server in the session the label is emptied, so it can't keep the text it had before.
    if (m_TextServer) m_TextServer->SetText(context.m_ServerGame ? context.m_ServerGame->m_ServerName : "");
}

void PanelSettingAccount::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::VERIFY_FB)
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MSG_POPUP_SETTING_ACC_VERIFICATION"), "OK");
}

void PanelSettingAccount::ButtonMusicClick() {
    const bool on = !SettingManager::GetMusicSetting();
    ShowSwitch(m_ToggleMusic, on);
    GameContext::GetIntance().m_MusicOn = on;
    SettingManager::SaveMusicSetting(on);
    if (on)
        SoundManager::GetInstance().PlayBackgroundMusicHome();
    else
        SoundManager::GetInstance().StopBackgroundMusic();
}

void PanelSettingAccount::ButtonSoundClick() {
    const bool on = !SettingManager::GetSoundSetting();
    ShowSwitch(m_ToggleSound, on);
    GameContext::GetIntance().m_SoundOn = on;
    // Unlike the music switch, this one makes no SoundManager call; it changes just the toggle,
    // the session flag and the stored value.
    SettingManager::SaveSoundSetting(on);
}

void PanelSettingAccount::ButtonLogOutClick() {
    LoginSceneRoad::SignOutPublisher();
    // The session is cleared before the login scene is requested, so the jump starts with the old
    // player's data already dropped.
    GameContext::GetIntance().ClearData();
    TeleportEx::Teleport::To(TeleportEx::GateWayID::LoginScene);
}

void PanelSettingAccount::ButtonChangePassword() { PopupChangePass::ShowUp(); }

void PanelSettingAccount::ButtonFeedbackClick() { OpenFeedbackInput(); }

void PanelSettingAccount::ButtonAccountClick() { PopupAccountInfo::ShowUp(); }
