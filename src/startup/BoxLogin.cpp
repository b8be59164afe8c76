#include "startup/BoxLogin.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FacebookHandler.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "platform/PublisherSdk.h"
#include "requests/DataSender.h"
#include "startup/LoginDevSwitches.h"
#include "startup/LoginScene.h"
#include "startup/LoginSceneRoad.h"
#include "startup/SdkBrigdeSerivce.h"
#include "state/context/GameContext.h"
#include "state/context/ModeLogin.h"
#include "state/context/StaticData.h"

namespace {

std::string Trimmed(const engine::Ref<engine::InputField>& field) {
    return field ? std::string(Utils::TrimWhiteSpace(field->text())) : std::string();
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Accounts that were made by a guest login carry this prefix; their e-mail is not offered.
constexpr std::string_view kGuestAccountPrefix = "kestrow_";

#ifdef KESTROW_DEV_LOGIN
std::string DevSetting(const char* key) { return engine::SettingsStore::Current().GetString(key, ""); }

// The diagnostic codes: a toast in place of the login; false when the texts are no codes.
bool AnswerDiagnosticCode(const std::string& account, const std::string& password) {
    const std::string user = LowerAscii(DevSetting(LoginDevSwitches::KEY_DEV_CODE_USER));
    if (user.empty() || LowerAscii(account) != user) return false;
    const std::string pwd = LowerAscii(password);
    const std::string network = LowerAscii(DevSetting(LoginDevSwitches::KEY_DEV_CODE_NETWORK));
    const std::string cp = LowerAscii(DevSetting(LoginDevSwitches::KEY_DEV_CODE_CP));
    if (!network.empty() && pwd == network) {
        Toast::ShowToast("Network:" + Utils::GetNetworkOperatorName());
        return true;
    }
    if (!cp.empty() && pwd == cp) {
        Toast::ShowToast("CP:" + Utils::GetCp());
        return true;
    }
    return false;
}
#endif

}  // namespace

BoxLogin::BoxLogin() = default;
BoxLogin::~BoxLogin() = default;

std::pair<std::string, std::string> BoxLogin::GetUsernameAndPwd() const {
    return {Trimmed(m_FieldUsername), Trimmed(m_FieldPwd)};
}

void BoxLogin::FillUsernameAndPwd(const std::string& usn, const std::string& pwd) {
    if (m_FieldUsername) m_FieldUsername->SetText(usn);
    if (m_FieldPwd) m_FieldPwd->SetText(pwd);
}

std::string BoxLogin::GetWimoId() const { return m_FieldWimoId ? m_FieldWimoId->text() : std::string(); }

void BoxLogin::OnTabActive(int, int buttonTabId) {
    SetActive(m_GoBoxEmail, buttonTabId == TAB_BUTTON_BRIX);
    SetActive(m_GoBoxBrix, buttonTabId != TAB_BUTTON_BRIX);
}

void BoxLogin::Awake() {
    // Configuration, not source: both stay empty unless a build or an operator sets them.
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    googleWebClientId = settings.GetString(KEY_GOOGLE_WEB_CLIENT_ID, "");
    googleWebClientSecret = settings.GetString(KEY_GOOGLE_WEB_CLIENT_SECRET, "");
}

void BoxLogin::Start() {
    const std::string username = SettingManager::GetUsername();
    const std::string email = SettingManager::EmailLogin();
    const std::string password = SettingManager::GetPassword();
    const std::string usernameLink = SettingManager::GetUsernameLink();
    if (!usernameLink.empty() && usernameLink != "null") {
        FillUsernameAndPwd(usernameLink, password);
    } else if (!email.empty() && !username.starts_with(kGuestAccountPrefix)) {
        FillUsernameAndPwd(email, password);
    }
    if (m_FieldWimoId) m_FieldWimoId->SetText(SettingManager::GetWimoId());
    if (m_TabMng) {
        m_TabMng->SetTabActive(TAB_BUTTON_BRIX);
        m_TabMng->m_Listener = static_cast<ITabListener*>(this);
        OnTabActive(0, TAB_BUTTON_BRIX);
    } else {
        SetActive(m_GoBoxEmail, true);
    }
    // The publisher-id tab logs in without a secret: developer builds only.
    SetActive(m_TabBrixLogin, LoginDevSwitches::Enabled() &&
                                  SettingManager::LoadIntValue(SettingManager::KEY_LOGIN_ID_ENABLE, 0) == 1);
    if (m_btnShowPass) {
        engine::Ref<BoxLogin> self(this);
        m_btnShowPass->onClick.AddListener([self] {
            if (self) self->ButtonShowPassClick();
        });
    }
    SetActive(m_GroupAnotherLogin, false);
    SetActive(m_GoButtonLoginPublisher, platform::PublisherSdk::Current().CanAnswer("Login"));
}

void BoxLogin::ButtonShowPassClick() {
    showPass = !showPass;
    if (m_FieldPwd)
        m_FieldPwd->SetContentType(showPass ? engine::InputField::ContentType::Standard
                                            : engine::InputField::ContentType::Password);
    if (imgShowpass) imgShowpass->SetSprite(Utils::LoadSprite("NewChat", showPass ? "hidePass" : "showPass"));
    if (m_FieldPwd) m_FieldPwd->ForceLabelUpdate();
}

void BoxLogin::ButtonLoginClick() {
    auto [account, password] = GetUsernameAndPwd();
#ifdef KESTROW_DEV_LOGIN
    // Exactly as typed, before lower-casing.
    const std::string devEmail = DevSetting(LoginDevSwitches::KEY_DEV_EMAIL);
    if (!devEmail.empty() && account == devEmail)
        if (DataSender* sender = Sender()) sender->ResetUrlToTestNet();
#endif
    account = LowerAscii(account);
#ifdef KESTROW_DEV_LOGIN
    if (AnswerDiagnosticCode(account, password)) return;
#endif
    if (account.empty() || password.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_FILL_PWD_USERNAME"));
        return;
    }
    if (DataSender* sender = Sender()) sender->LoginByAccount(account, password);
}

void BoxLogin::ButtonPlayNowClick() {
    if (DataSender* sender = Sender()) sender->LoginNow();
}

void BoxLogin::ButtonLoginQuickClick() {
    engine::Debug::Log("----- Device id: " + GameContext::GetIntance().m_Udid);
}

void BoxLogin::ButtonLoginFbClick() {
    m_FacebookHandler = std::make_unique<FacebookHandler>();
    m_FacebookHandler->m_LoginFbFailCb = [](const std::string&) {
        Toast::ShowToast("Facebook SignIn Error");
    };
    m_FacebookHandler->m_LoginFbSuccessCb = [](const std::string&, const std::string& accessToken) {
        if (DataSender* sender = Sender()) sender->LoginFaceBook(accessToken);
    };
    m_FacebookHandler->LoginFb();
}

bool BoxLogin::TakeWimoId(const char* emptyToast, std::string& id) const {
    id = LowerAscii(std::string(Utils::TrimWhiteSpace(GetWimoId())));
    if (id.empty()) {
        Toast::ShowToast(emptyToast);
        return false;
    }
    return true;
}

void BoxLogin::ButtonLoginWimoClick() {
#ifdef KESTROW_DEV_LOGIN
    StaticData::m_ModeLogin = ModeLogin::NORMAL;
    std::string id;
    if (!TakeWimoId("Nhập wimo ID", id)) return;
    if (DataSender* sender = Sender()) sender->LoginWimoById(id);
#else
    engine::Debug::LogWarning("---- Login by publisher id is for developer builds only");
#endif
}

void BoxLogin::ButtonLoginPublisherClick() {
    StaticData::m_ModeLogin = ModeLogin::NORMAL;
    SdkBrigdeSerivce::Api()->DoLogin(LoginSceneRoad::OnWimoLoginCallback);
}

void BoxLogin::ButtonLoginBattleTestV2Click() {
#ifdef KESTROW_DEV_LOGIN
    DataSender* sender = Sender();
    if (sender) sender->ResetUrlToMainNet();
    StaticData::m_ModeLogin = ModeLogin::TOOL_BATTLE_V2;
    std::string id;
    if (!TakeWimoId("Please Enter ID", id)) return;
    if (sender) sender->LoginWimoById(id);
#else
    engine::Debug::LogWarning("---- Login by publisher id is for developer builds only");
#endif
}

void BoxLogin::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    auto field = [](TreeBuilder& parent, const std::string& path, const char* name, engine::Vec2 at,
                    bool password) {
        parent.Child(name, [&](TreeBuilder& in) {
            in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {420, 56});
            Faces::Add(in, Faces::kField, true);
            in.Add<engine::InputField>([password](engine::InputField& f) {
                if (password) f.SetContentType(engine::InputField::ContentType::Password);
            });
            TextChild(in, "Text", {0, 0}, {400, 48}, 24);
            in.Ref(&engine::InputField::textComponent, path + "/Text");
        });
    };
    engine::Templates::Register(kTemplatePath, [field](TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 520});
        Faces::Add(b, Faces::kPanel, true);
        b.Add<BoxLogin>();
        b.Child("TabBar", [](TreeBuilder& bar) {
            bar.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {560, 56});
            bar.Add<TabManager>();
            const struct {
                const char* name;
                int id;
                float x;
                const char* caption;
            } tabs[] = {{"TabEmail", TAB_BUTTON_BRIX, -140, "LBL_LOGIN_TAB_ACCOUNT"},
                        {"TabBrix", TAB_BUTTON_WIMO, 140, "LBL_LOGIN_TAB_ID"}};
            for (const auto& tab : tabs) {
                const std::string at = std::string("TabBar/") + tab.name;
                bar.Child(tab.name, [&](TreeBuilder& t) {
                    t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {tab.x, 0}, {260, 52});
                    t.Add<engine::Image>().Add<engine::Button>();
                    t.Add<TabButton>([id = tab.id](TabButton& button) { button.m_ButtonTabId = id; });
                    t.Ref(&TabButton::m_GoOn, at + "/On").Ref(&TabButton::m_GoOff, at + "/Off");
                    for (const auto& [look, face] :
                         {std::pair{"On", Faces::kTabOn}, std::pair{"Off", Faces::kTabOff}})
                        t.Child(look, [face = face](TreeBuilder& l) {
                            l.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                            Faces::Add(l, face);
                        });
                    TextChild(t, "Text", {0, 0}, {250, 52}, 24);
                });
                FrameTemplates::BindCaption(bar, at + "/Text", tab.caption);
                bar.Link(at, [owner = bar.object()](engine::SceneObject* target) {
                    auto* mng = owner->Get<TabManager>();
                    auto* button = target->Get<TabButton>();
                    if (!mng || !button) return false;
                    mng->m_LstButtonTab.emplace_back(button);
                    return true;
                });
            }
        });
        b.Child("BoxEmail", [&](TreeBuilder& pane) {
            pane.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            field(pane, "BoxEmail/FieldUsername", "FieldUsername", {0, 130}, false);
            field(pane, "BoxEmail/FieldPwd", "FieldPwd", {0, 60}, true);
            ButtonChild(pane, "ButtonShowPass", {250, 60}, {48, 48});
        });
        b.Child("BoxBrix", [&](TreeBuilder& pane) {
            pane.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            field(pane, "BoxBrix/FieldWimoId", "FieldWimoId", {0, 130}, false);
            ButtonChild(pane, "ButtonLoginWimo", {-110, 50}, {200, 60}, "Text");
            ButtonChild(pane, "ButtonLoginBattleTest", {110, 50}, {200, 60}, "Text");
        });
        ButtonChild(b, "ButtonLogin", {0, -40}, {260, 64}, "Text");
        ButtonChild(b, "ButtonPlayNow", {-150, -130}, {260, 64}, "Text");
        ButtonChild(b, "ButtonRegister", {150, -130}, {260, 64}, "Text");
        ButtonChild(b, "ButtonLoginPublisher", {0, -210}, {260, 64}, "Text");
        b.Child("GroupAnotherLogin", [](TreeBuilder& group) {
            group.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -210}, {560, 64});
            ButtonChild(group, "ButtonLoginGoogle", {-180, 0}, {160, 60});
            ButtonChild(group, "ButtonLoginApple", {0, 0}, {160, 60});
            ButtonChild(group, "ButtonLoginFacebook", {180, 0}, {160, 60});
        });
        b.Ref(&BoxLogin::m_FieldUsername, "BoxEmail/FieldUsername")
            .Ref(&BoxLogin::m_FieldPwd, "BoxEmail/FieldPwd")
            .Ref(&BoxLogin::m_btnShowPass, "BoxEmail/ButtonShowPass")
            .Ref(&BoxLogin::imgShowpass, "BoxEmail/ButtonShowPass")
            .Ref(&BoxLogin::m_FieldWimoId, "BoxBrix/FieldWimoId")
            .Ref(&BoxLogin::m_TabMng, "TabBar")
            .Ref(&BoxLogin::m_GoBoxEmail, "BoxEmail")
            .Ref(&BoxLogin::m_GoBoxBrix, "BoxBrix")
            .Ref(&BoxLogin::m_TabBrixLogin, "TabBar/TabBrix")
            .Ref(&BoxLogin::m_GroupAnotherLogin, "GroupAnotherLogin")
            .Ref(&BoxLogin::m_GoButtonLoginPublisher, "ButtonLoginPublisher")
            .Ref(&BoxLogin::m_GoButtonLoginGoogle, "GroupAnotherLogin/ButtonLoginGoogle")
            .Ref(&BoxLogin::m_GoButtonLoginApple, "GroupAnotherLogin/ButtonLoginApple")
            .Ref(&BoxLogin::m_GoButtonLoginFacebook, "GroupAnotherLogin/ButtonLoginFacebook");
        const struct {
            const char* path;
            void (BoxLogin::*click)();
        } clicks[] = {{"ButtonLogin", &BoxLogin::ButtonLoginClick},
                      {"ButtonPlayNow", &BoxLogin::ButtonPlayNowClick},
                      {"ButtonLoginPublisher", &BoxLogin::ButtonLoginPublisherClick},
                      {"BoxBrix/ButtonLoginWimo", &BoxLogin::ButtonLoginWimoClick},
                      {"BoxBrix/ButtonLoginBattleTest", &BoxLogin::ButtonLoginBattleTestV2Click},
                      {"GroupAnotherLogin/ButtonLoginGoogle", &BoxLogin::ButtonLoginGoogleClick},
                      {"GroupAnotherLogin/ButtonLoginApple", &BoxLogin::ButtonLoginAppleClick},
                      {"GroupAnotherLogin/ButtonLoginFacebook", &BoxLogin::ButtonLoginFbClick}};
        for (const auto& c : clicks) FrameTemplates::BindClick(b, c.path, c.click);
        const struct {
            const char* path;
            const char* key;
        } captions[] = {{"ButtonLogin/Text", "LBL_LOGIN"},
                        {"ButtonPlayNow/Text", "LBL_LOGIN_PLAY_NOW"},
                        {"ButtonRegister/Text", "LBL_LOGIN_REGISTER"},
                        {"ButtonLoginPublisher/Text", "LBL_LOGIN_PUBLISHER"}};
        for (const auto& c : captions) FrameTemplates::BindCaption(b, c.path, c.key);
        // The registration box opens from here.
        b.Link("ButtonRegister", [](engine::SceneObject* target) {
            auto* button = target->Get<engine::Button>();
            if (!button) return false;
            button->onClick.AddListener([] {
                if (LoginScene::Instance) LoginScene::Instance->ShowBoxRegister();
            });
            return true;
        });
    });
}
