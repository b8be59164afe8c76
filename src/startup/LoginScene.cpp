#include "startup/LoginScene.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/I2LanguagesHelper.h"
#include "frame/PopupMessage.h"
#include "frame/SettingManager.h"
#include "frame/Toast.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/LoginSceneRoad.h"
#include "state/Constants.h"
#include "state/GameContext.h"
#include "state/StaticData.h"

engine::Ref<LoginScene> LoginScene::Instance;
std::string LoginScene::URL_BASE;
std::string LoginScene::URL_EVENT_LIST;

namespace {

std::string TextOf(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

std::string FormatVersion(const char* pattern, const std::string& version) {
    std::string text = pattern;
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, version);
    return text;
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

namespace LoginUrls {

bool OpenServerUrl(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (url.find(':') == std::string::npos || (scheme != "http" && scheme != "https")) {
        engine::Debug::LogWarning("---- Refused to open a server address that is not http(s)");
        return false;
    }
    return engine::Application::OpenURL(url);
}

}  // namespace LoginUrls

void LoginScene::Start() {
    StaticData::m_IsFkGame = false;
    BaseScene::Start();
    StaticData::Reset();
    GameContext& context = GameContext::GetIntance();
    context.m_Udid = engine::Device::uniqueId();
    HideAllBox();
    context.ClearData();
    ShowBoxLogin();
    context.m_NeedUpdateNotify = true;
    Instance = engine::Ref<LoginScene>(this);
    StartCoroutine(DelayStoreReviewCheck());
}

engine::Routine LoginScene::DelayStoreReviewCheck() {
    co_await engine::WaitForSeconds{0.1f};
    RequestToOpenDummyGame();
}

void LoginScene::RequestToOpenDummyGame() {
    if (DataSender* sender = Sender()) sender->RequestCheckDummy();
}

void LoginScene::ShowBoxLogin() {
    SetActive(m_GoButtonClearAsset, true);
    SetActive(m_BoxLogin, true);
    SetActive(m_BoxRegister, false);
    SetActive(m_BoxServers, false);
}

void LoginScene::ShowBoxRegister() {
    SetActive(m_BoxLogin, false);
    SetActive(m_BoxServers, false);
    SetActive(m_BoxRegister, true);
}

void LoginScene::ShowBoxServers() {
    SetActive(m_BoxLogin, false);
    SetActive(m_BoxRegister, false);
    SetActive(m_BoxServers, true);
}

void LoginScene::HideAllBox() {
    SetActive(m_BoxRegister, false);
    SetActive(m_BoxLogin, false);
    SetActive(m_BoxServers, false);
}

void LoginScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    // The asset list, the game login and what follows them.
    if (LoginSceneRoad::ProcessKEvent(*this, eventId, data)) return;
    switch (eventId) {
        case 7792:
        case 7793:
        case 7795:
        case 7796:
        case 7798:
        case 7799:
        case 7891:
            ProcessLoginAccount(eventId, data);
            break;
        case EVENT_REGISTER: {
            auto reply = AccountReply::Parse(TextOf(data));
            if (!reply) {
                engine::Debug::LogError("---- Registration reply is not a JSON object");
                break;
            }
            if (!reply->IsSuccess())
                Toast::ShowToast(reply->desc);
            else
                ShowBoxLogin();
            break;
        }
        case EVENT_SERVICE_FAILED:
            ProcessServiceFailed(data);
            break;
        case EVENT_STORE_REVIEW: {
            const bool review = AccountReplies::IsUnderStoreReview(TextOf(data));
            StaticData::IsSummitingStore = review;
            StaticData::LinkAccountMethod = review ? 1 : 2;
            break;
        }
        default:
            break;
    }
}

void LoginScene::ProcessLoginAccount(int eventId, const engine::Bytes* data) {
    SetActive(m_GoButtonClearAsset, false);
    GameContext& context = GameContext::GetIntance();
    const int loginType = AccountReplies::LoginTypeOf(eventId);
    context.m_LoginType = loginType;
    SettingManager::SaveLastLoginType(loginType);

    auto reply = AccountReply::Parse(TextOf(data));
    if (!reply) {
        // Never the body: it may carry the session.
        engine::Debug::LogError("---- Login reply is not a JSON object: " + std::to_string(eventId));
        ShowBoxLogin();
        return;
    }
    context.m_UrlBase = reply->apiEventRoot;
    if (!reply->IsSuccess()) {
        ShowFailure(*reply);
        return;
    }
    context.m_UserEmail = reply->email;
    context.m_UserEmailInGame = reply->emailInGame;
    context.m_Username = reply->username;
    context.m_Session = reply->sessionId;
    if (reply->usernameLink != SettingManager::GetUsernameLink())
        SettingManager::SaveUsernameLink(reply->usernameLink);
    Constants::level = reply->level;
    lstDataNotifyNew = reply->notices;
    context.m_Notice = reply->notice;
    context.listShowBuyIAP.clear();
    for (const auto& [title, url] : reply->topUrls) context.listShowBuyIAP[title] = url;
    URL_BASE = reply->apiEventRoot;
    URL_EVENT_LIST = reply->apiEventListUrl;
    if (m_BoxServers)
        if (auto* box = m_BoxServers->Get<BoxServers>())
            box->SetListServer(reply->servers, reply->ShowNewServerFirst());
    ContinueAfterLogin(*reply);
}

void LoginScene::ShowFailure(const AccountReply& reply) {
    engine::Ref<LoginScene> self(this);
    auto back = [self] {
        if (self) self->ShowBoxLogin();
    };
    if (reply.IsMaintenanceWithEnd()) {
        // The maintenance popup of the home side is not built yet: the same texts in the message box.
        PopupMessage::ShowUp(reply.desc + "\n" + reply.endAt, I2LanguagesHelper::GetTranslation("LBL_CLOSE"),
                             back);
        return;
    }
    PopupMessage::ShowUp(reply.desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"), back);
}

void LoginScene::ContinueToAssetsOrServers() {
    if (Constants::USE_ASSET_BUNDLE) {
        if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
    } else {
        ShowBoxServers();
    }
}

void LoginScene::ContinueAfterLogin(const AccountReply& reply) {
    engine::Ref<LoginScene> self(this);
    const std::string url = reply.latestVersionUrl;
    switch (reply.UpdatePrompt()) {
        case AccountReply::UPDATE_FORCE:
            PopupMessage::ShowUp(FormatVersion(MSG_FORCE_UPDATE, reply.latestVersion), "Update", [url] {
                if (Constants::USE_ASSET_BUNDLE)
                    if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
                LoginUrls::OpenServerUrl(url);
            });
            break;
        case AccountReply::UPDATE_RECOMMEND:
            PopupMessage::ShowUp(
                FormatVersion(MSG_RECOMMEND_UPDATE, reply.latestVersion), "Update",
                [self, url] {
                    if (self) self->ContinueToAssetsOrServers();
                    LoginUrls::OpenServerUrl(url);
                },
                "Later",
                [self] {
                    if (self) self->ContinueToAssetsOrServers();
                });
            break;
        default:
            ContinueToAssetsOrServers();
            break;
    }
}

void LoginScene::ProcessServiceFailed(const engine::Bytes* data) {
    const auto id = AccountReplies::FailedServiceId(data);
    if (!id) return;
    engine::Debug::LogError("------- Service id error: " + std::to_string(*id));
    if (AccountReplies::IsLoginService(*id)) {
        ShowBoxLogin();
    } else if (*id == EVENT_ASSET_LIST) {
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_POUP_LOGIN_ERROR_LOAD_DATA"), "OK",
                             [] {
                                 if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
                             });
    }
}

void LoginScene::RegisterScene() {
    engine::SceneManager::Register(SCENE_NAME, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = b.CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        auto box = [canvas](const char* name) {
            engine::SceneObject* o = engine::SceneObject::CreateUi(name, canvas);
            o->SetActive(false);
            return o;
        };
        engine::SceneObject* login = box("BoxLogin");
        engine::SceneObject* reg = box("BoxRegister");
        engine::SceneObject* servers = box("BoxServers");
        auto* boxServers = servers->Add<BoxServers>();
        engine::SceneObject* name = engine::SceneObject::CreateUi("TextServerName", servers);
        boxServers->m_TextServerName = engine::Ref<engine::Text>(name->Add<engine::Text>());
        boxServers->m_GoTagNew =
            engine::Ref<engine::SceneObject>(engine::SceneObject::CreateUi("TagNew", servers));
        const struct {
            const char* name;
            void (BoxServers::*click)();
        } buttons[] = {{"ButtonSelectServer", &BoxServers::ButtonSelectServerClick},
                       {"ButtonEnter", &BoxServers::ButtonEnterClick},
                       {"ButtonBack", &BoxServers::ButtonBackClick}};
        for (const auto& bt : buttons) {
            engine::SceneObject* o = engine::SceneObject::CreateUi(bt.name, servers);
            o->Add<engine::Image>();
            engine::Ref<BoxServers> owner(boxServers);
            o->Add<engine::Button>()->onClick.AddListener([owner, click = bt.click] {
                if (owner) (owner.get()->*click)();
            });
        }
        engine::SceneObject* clear = engine::SceneObject::CreateUi("ButtonClearAsset", canvas);
        // Fields first, then the scene's Awake sees them.
        engine::SceneObject* holder = engine::SceneObject::CreateUi("LoginScene", canvas);
        holder->SetActive(false);
        auto* scene = holder->Add<LoginScene>();
        scene->m_BoxLogin = engine::Ref<engine::SceneObject>(login);
        scene->m_BoxRegister = engine::Ref<engine::SceneObject>(reg);
        scene->m_BoxServers = engine::Ref<engine::SceneObject>(servers);
        scene->m_GoButtonClearAsset = engine::Ref<engine::SceneObject>(clear);
        holder->SetActive(true);
    });
}
