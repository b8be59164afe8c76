#pragma once
// The account panel of the settings window: sound and music switches, the player's name, avatar and
// server, log-out, the password change and the feedback box. It answers the account verification
// reply (event 125) with a message box.
#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Text;
}
class PlayerAvatar;
class ToggleScript;

class PanelSettingAccount : public MonoEventHandler {
public:
    // The text-input popup for feedback (at least 10 characters); what it accepts is sent as feedback.
    static void OpenFeedbackInput();

    // Registers for server events, then shows the stored switches and the session's player.
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonMusicClick();
    void ButtonSoundClick();
    // Clears the session's player data and goes to the login screen.
    void ButtonLogOutClick();
    void ButtonChangePassword();
    void ButtonFeedbackClick();
    // The account popup: rename, avatar and frame, linking, server change, deletion.
    void ButtonAccountClick();

    engine::Ref<engine::Text> m_TextUsername;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Text> m_TextLinkSuccess;
    engine::Ref<ToggleScript> m_ToggleSound;
    engine::Ref<ToggleScript> m_ToggleMusic;
    engine::Ref<engine::Text> m_TextServer;
};
