#pragma once
// The account panel: the player's profile (name, id, server, guild, level progress, avatar) and the
// account actions: sound and music, language, linking, deleting the account, logging out, changing the
// server, feedback, settings, copying the id and renaming.
#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class PlayerAvatar;
class ToggleScript;

class PopupAccountInfo : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupAccountInfo";
    static constexpr const char* kDeleteQuestion =
        "Do you really want to delete your account?  Once your account has been deleted, you cannot recover "
        "it "
        "again.";
    static constexpr const char* kDeleteAccepted =
        "Your account will be deleted. It may take some time for the process to complete.";
    // Read by the next login scene: log straight into StaticData::m_SwitchingServerData.
    static bool NeedProcessChangeServer;

    // Under the main canvas; null when the template is missing.
    static PopupAccountInfo* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonCloseClick();
    void ButtonEditNameClick();
    void ButtonSettingClick();
    void ButtonLogOutClick();
    void ButtonMusicClick();
    void ButtonSoundClick();
    void ButtonLanguagesClick();
    void ButtonLinkAccount();
    void ButtonDeleteAccount();
    void ButtonChangeServerClick();
    void ButtonFeedbackClick();
    void ButtonCoppyIDClick();
    void ResetParentTranform();
    void AvatarClick();

    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextGuildName;
    engine::Ref<engine::Text> m_TextId;
    engine::Ref<engine::Text> m_TextExp;
    engine::Ref<engine::Text> m_TextUsername;
    engine::Ref<engine::Text> m_TextServer;
    engine::Ref<engine::Slider> m_SliderExp;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<ToggleScript> m_ToggleSound;
    engine::Ref<ToggleScript> m_ToggleMusic;
    engine::Ref<engine::SceneObject> m_SettingPopup;
    engine::Ref<engine::SceneObject> m_GoButtonLinkAccount;
    engine::Ref<engine::SceneObject> m_GoButtonDeleteAccount;

private:
    void FillExp();
    static void SignOut();
};
