#pragma once
// The login box of the login scene: the account name and password (prefilled from what was used
// last), the guest and social-network logins, and, in developer builds, the publisher-id tab. It
// only sends: the login scene reads the replies and saves the credentials after a good one.
#include <memory>
#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
}  // namespace engine
class FacebookHandler;
class TabManager;

class BoxLogin : public engine::Behaviour, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Login/BoxLogin";
    static constexpr int TAB_BUTTON_BRIX = 1;
    static constexpr int TAB_BUTTON_WIMO = 2;
    // Settings of the sign-in-with-Google flow, which is not wired in; empty unless configured.
    static constexpr const char* KEY_GOOGLE_WEB_CLIENT_ID = "key_google_web_client_id";
    static constexpr const char* KEY_GOOGLE_WEB_CLIENT_SECRET = "key_google_web_client_secret";

    BoxLogin();
    ~BoxLogin() override;

    // The trimmed account and password fields.
    std::pair<std::string, std::string> GetUsernameAndPwd() const;
    void FillUsernameAndPwd(const std::string& usn, const std::string& pwd);
    // The publisher-id field as typed.
    std::string GetWimoId() const;
    void OnTabActive(int tabId, int buttonTabId) override;

    void ButtonLoginClick();
    void ButtonPlayNowClick();
    void ButtonLoginFbClick();
    void ButtonLoginWimoClick();
    // The publisher SDK's own login; its result (LoginSceneRoad::OnWimoLoginCallback) logs in with
    // the publisher's token.
    void ButtonLoginPublisherClick();
    void ButtonLoginBattleTestV2Click();
    void ButtonLoginQuickClick();
    void ButtonLoginGoogleClick() {}
    void ButtonLoginAppleClick() {}
    void ButtonQuickLoginAppleClick() {}
    // The show-password toggle.
    void ButtonShowPassClick();

    void Awake() override;
    void Start() override;
    static void RegisterTemplate();

    engine::Ref<engine::InputField> m_FieldUsername;
    engine::Ref<engine::InputField> m_FieldPwd;
    engine::Ref<engine::InputField> m_FieldWimoId;
    engine::Ref<TabManager> m_TabMng;
    engine::Ref<engine::SceneObject> m_GoBoxEmail;
    engine::Ref<engine::SceneObject> m_GoBoxBrix;
    engine::Ref<engine::SceneObject> m_TabBrixLogin;
    engine::Ref<engine::Button> m_btnShowPass;
    engine::Ref<engine::Image> imgShowpass;
    bool showPass = false;
    engine::Ref<engine::SceneObject> m_GoButtonLoginGoogle;
    engine::Ref<engine::SceneObject> m_GoButtonLoginApple;
    engine::Ref<engine::SceneObject> m_GoButtonLoginFacebook;
    engine::Ref<engine::SceneObject> m_GroupAnotherLogin;
    // Shown only where the publisher SDK can answer a login (on the desktop: its script can).
    engine::Ref<engine::SceneObject> m_GoButtonLoginPublisher;
    std::string googleWebClientId;
    std::string googleWebClientSecret;

private:
    // The publisher id typed on the hidden tab, trimmed and lower-cased; empty shows emptyToast.
    bool TakeWimoId(const char* emptyToast, std::string& id) const;
    std::unique_ptr<FacebookHandler> m_FacebookHandler;
};

// The OAuth token answer of the unwired Google flow; nothing fills or reads it.
struct GoogleData {
    std::string access_token;
    std::string token_type;
    int expires_in = 0;
    std::string refresh_token;
};
