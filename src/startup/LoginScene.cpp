/*
 * Drives the login screen from the start-up reset to the choice of a server. Start resets shared
 * state, then shows the login box or resumes a pending server switch. Network replies enter
 * through ProcessKEvent, where LoginSceneRoad gets the first chance and the remaining account
 * replies are handled here. A successful login fills GameContext, the settings and the server box,
 * then ContinueAfterLogin asks for the asset list or shows the servers. RegisterScene builds the
 * object tree and wires the references these methods work on before the scene component wakes.
 */
#include "startup/LoginScene.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "content/AssetBundleManager.h"
#include "content/DbTableRecords.h"
#include "content/PanelLoadingAsset.h"
#include "content/PopupConfirmClearAsset.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/HttpEventLoader.h"
#include "frame/base/DevHooks.h"
#include "frame/base/Faces.h"
#include "frame/base/SceneLayout.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/LanguageSources.h"
#include "home/PopupAccountInfo.h"
#include "home/PopupNotifyNew.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/AppsFlyerHelper.h"
#include "startup/BoxLogin.h"
#include "startup/BoxRegister.h"
#include "startup/BoxServers.h"
#include "startup/DeviceInfoPanel.h"
#include "startup/LoginBackground.h"
#include "startup/LoginDevSwitches.h"
#include "startup/LoginSceneRoad.h"
#include "startup/PopupMaintenance.h"
#include "startup/StartupPace.h"
#include "startup/TutorialManager.h"
#include "state/context/Constants.h"
#include "state/context/FeatureManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

// Set in Start. The asset manager's hooks test it to learn whether a login scene is live.
engine::Ref<LoginScene> LoginScene::Instance;

namespace {

// A null payload reads as empty text, so the reply parsers receive a string in either case.
std::string TextOf(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

// May be null, so callers test the result before they send.
DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

// A reply that is no JSON object tells the player what a failed exchange tells them.
void ShowServiceError(int eventId) {
    if (NetworkController* net = NetworkController::GetInstance())
        net->ShowFailureToast(std::to_string(eventId));
}

// Fills the first "{0}": "Get {0}" with version "1.4" gives "Get 1.4". A pattern without the
// placeholder is returned as it is.
std::string FormatVersion(const char* pattern, const std::string& version) {
    std::string text = pattern;
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, version);
    return text;
}

// An unset reference is skipped, so the box methods also work in a scene that lacks some of the
// objects.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

#ifdef KESTROW_DEV_LOGIN
// The developer domain box: a button that toggles the choice of network, and the two choices.
void AddDomainBox(engine::SceneObject* canvas, LoginScene* scene) {
    engine::Ref<LoginScene> owner(scene);
    // The click is passed as a member pointer, so one lambda serves all three buttons. The Ref is
    // tested on each tap because the scene may be gone by then.
    auto button = [owner](const char* name, engine::SceneObject* parent, void (LoginScene::*click)()) {
        engine::SceneObject* o = engine::SceneObject::CreateUi(name, parent);
        o->Add<engine::Image>();
        o->Add<engine::Button>()->onClick.AddListener([owner, click] {
            if (owner) (owner.get()->*click)();
        });
        return o;
    };
    engine::SceneObject* domain = engine::SceneObject::CreateUi("BoxDomain", canvas);
    button("ButtonShowBoxDomain", domain, &LoginScene::ButtonShowBoxDomain);
    engine::SceneObject* select = engine::SceneObject::CreateUi("SelectBoxDomain", domain);
    engine::SceneObject* main = button("ButtonMainNet", select, &LoginScene::ButtonClickToMainNet);
    engine::SceneObject* test = button("ButtonTestNet", select, &LoginScene::ButtonClickToTestNet);
    scene->m_GoBoxDomain = engine::Ref<engine::SceneObject>(domain);
    scene->m_GoSelectBoxDomain = engine::Ref<engine::SceneObject>(select);
    scene->m_TickMainNet = engine::Ref<engine::SceneObject>(engine::SceneObject::CreateUi("Tick", main));
    scene->m_TickTestNet = engine::Ref<engine::SceneObject>(engine::SceneObject::CreateUi("Tick", test));
    // Built hidden; Start decides from the saved setting whether it shows.
    domain->SetActive(false);
}
#endif

}  // namespace

namespace LoginUrls {

// Accepts an address when the part before its first colon is http or https in any letter case.
// "HTTPS:" passes, while a "market:" address is refused with a warning and false.
bool OpenServerUrl(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Without a colon the scheme above is the whole text, so a bare "http" would match; the search
    // for the colon rules that out.
    if (url.find(':') == std::string::npos || (scheme != "http" && scheme != "https")) {
        engine::Debug::LogWarning("---- Refused to open a server address that is not http(s)");
        return false;
    }
    return engine::Application::OpenURL(url);
}

}  // namespace LoginUrls

void LoginScene::Awake() {
    engine::Application::SetRunInBackground(true);
    BaseScene::Awake();
    AppsFlyerHelper::Instance()->InitSDK();
    // RegisterScene leaves this image disabled, so the logo first shows here.
    if (m_ImageLogo18Plus) m_ImageLogo18Plus->SetEnabled(true);
    Constants::DEFAULT_LANGUAGE = Language::EN;
    Constants::CHANGING_LANGUAGE_ENABLE = true;
    // The delayed call reads CHANGING_LANGUAGE_ENABLE, so the flag is set before the call is
    // queued.
    After(StartupPace::Seconds(0.1f), [this] { LoadClientLanguage(); });
}

// Picks English while language changing is enabled, as Awake sets it, and Vietnamese otherwise.
// When the sources lack the chosen language, the error is logged and the current language stays.
void LoginScene::LoadClientLanguage() {
    std::string language = "Vietnamese";
    if (Constants::CHANGING_LANGUAGE_ENABLE) {
        Constants::DEFAULT_LANGUAGE = Language::EN;
        language = "English";
    }
    if (!LanguageSources::HasLanguage(language)) {
        engine::Debug::LogError("---- ERROR - Not found language: " + language);
        return;
    }
    LanguageSources::SetCurrentLanguage(language);
}

void LoginScene::Start() {
    StaticData::m_IsFkGame = false;
    BaseScene::Start();
    // SwitchServer reads m_SwitchingServerData later in this method, so this reset has to leave
    // that record in place for a server switch to work.
    StaticData::Reset();
    AssetBundleManager::GetInstance().UnloadAllAssetBundle();
    if (m_GoPanelBlock) {
        m_GoPanelBlock->SetActive(true);
        engine::Ref<engine::SceneObject> block = m_GoPanelBlock;
        // The blocker is lifted after a short wait even when no background loads; LoginBackground
        // may hide it sooner. The callback holds its own Ref, as the panel may be gone when the
        // timer fires.
        After(StartupPace::Seconds(0.5f), [block] {
            if (block) block->SetActive(false);
        });
    }
    LoadBackgroundLogin();
    if (m_PanelLoadingAsset) m_PanelLoadingAsset->sceneObject()->SetActive(true);
    GameContext& context = GameContext::GetIntance();
    context.m_Udid = engine::Device::uniqueId();
    engine::Application::SetTargetFrameRate(60);
    NotificationManager::Instance().Reset();
    TutorialManager::GetInstance().Reset();
    if (m_TextVersion) m_TextVersion->SetText("v" + Constants::VERSION);
    if (m_TextBuild) m_TextBuild->SetText(Constants::BUILD);
    // All three boxes start hidden. A server switch that goes ahead shows none of them, so nothing
    // may be left open from the build of the scene.
    HideAllBox();
    if (m_PanelLoadingAsset) m_PanelLoadingAsset->HideSlider();
    // A pending server switch keeps the account data in the context, because the game login is
    // sent straight away without a new account login. An ordinary visit clears that data and
    // starts at the login box.
    if (PopupAccountInfo::NeedProcessChangeServer) {
        if (!SwitchServer()) ShowBoxLogin();
    } else {
        context.ClearData();
        ShowBoxLogin();
    }
    PlayerInventory::GetInstance().ClearInventory();
    context.m_SoundOn = SettingManager::GetSoundSetting();
    context.m_MusicOn = SettingManager::GetMusicSetting();
    if (context.m_MusicOn) SoundManager::GetInstance().PlayBackgroundMusicHome();
    context.m_NeedUpdateNotify = true;
    // Assigned before the hooks are installed, since they find the scene through this reference.
    Instance = engine::Ref<LoginScene>(this);
    SetAssetManagerHooks();
    LockFeature();
    SetActive(m_GoSelectBoxDomain, false);
    // The domain box moves the service addresses between networks: developer builds only.
    SetActive(m_GoBoxDomain, LoginDevSwitches::Enabled() &&
                                 SettingManager::LoadIntValue(SettingManager::KEY_BOX_DOMAIN, 0) == 1);
    StartCoroutine(DelayStoreReviewCheck());
    StartCoroutine(FitLoginBox());
}

// The hooks look up Instance when they are called instead of capturing this scene. They can
// therefore stay installed in the asset manager after the scene ends: with the reference empty
// they do nothing, and the Start of the next login scene installs them anew.
void LoginScene::SetAssetManagerHooks() {
    auto& hooks = AssetBundleManager::GetInstance().m_LoginScene;
    hooks.isCurrentScene = [] { return static_cast<bool>(LoginScene::Instance); };
    hooks.showBoxServers = [] {
        // This hook goes through LoginSceneRoad, while the other hooks call the scene's own
        // methods directly.
        if (LoginScene::Instance) LoginSceneRoad::ShowBoxServers(*LoginScene::Instance.get());
    };
    hooks.showBoxLogin = [] {
        if (LoginScene::Instance) LoginScene::Instance->ShowBoxLogin();
    };
    hooks.loadBackground = [] {
        if (LoginScene::Instance) LoginScene::Instance->LoadBackgroundLogin();
    };
    hooks.unloadBackground = [] {
        if (LoginScene::Instance) LoginScene::Instance->UnloadAssetBackgroundTheme();
    };
}

// The holder is made on first use, so loading and unloading may come in either order.
void LoginScene::LoadBackgroundLogin() { LoginBackground::Of(*this)->LoadBackgroundLogin(); }

void LoginScene::UnloadAssetBackgroundTheme() { LoginBackground::Of(*this)->UnloadAssetBackgroundTheme(); }

void LoginScene::ButtonClearAssetClick() { PopupConfirmClearAsset::ShowUp(); }

void LoginScene::ButtonInfoClick() {
    // The registered template is tried first; the prefab from the misc bundle is needed only when
    // that lookup gives nothing.
    std::shared_ptr<const engine::Template> tpl = engine::Resources::LoadTemplate(kDeviceInfoPath);
    if (!tpl)
        tpl = AssetBundleManager::GetInstance().LoadLuaPrefab(AssetBundleManager::BUNDLE_LUA_MISC,
                                                              kDeviceInfoName);
    if (!tpl) {
        engine::Debug::LogError("---- ERRROR: No LuaDeviceInfo found!");
        return;
    }
    engine::Instantiate(tpl);
}

// The body exists in developer builds only; in other builds the call does nothing. RegisterScene
// adds the button for it just when the hook is filled.
void LoginScene::OnClickBattleTest() {
#ifdef KESTROW_DEV_LOGIN
    // Only a build with the developer tools fills the hook.
    if (DevHooks::Get().openBattleTest)
        DevHooks::Get().openBattleTest();
    else
        engine::Debug::LogWarning("---- The battle test is not in this build");
#endif
}

void LoginScene::LoadTestAssetBundle() {
#ifdef KESTROW_DEV_LOGIN
    // The desktop's streaming assets sit in the data folder.
    AssetBundleManager::GetInstance().SetAssetBundle(
        AssetBundleManager::BUNDLE_CAT_EX,
        engine::Application::persistentDataPath() + "/StreamingAssets/cat_ex");
#endif
}

engine::Routine LoginScene::FitLoginBox() {
    // The rects are measured at the end of a frame, once layout has had a chance to run; sizes
    // read during Start might not be final.
    co_await engine::WaitForEndOfFrame{};
    engine::SceneObject* box = m_BoxLogin.get();
    engine::SceneObject* canvas = box ? box->parent() : nullptr;
    if (!box || !canvas) co_return;
    const float boxHeight = box->transform()->rect().height;
    const float canvasHeight = canvas->transform()->rect().height;
    // A box taller than the screen shrinks to fit, with a margin.
    if (boxHeight > canvasHeight && boxHeight > 0) {
        // The margin is taken from the scale, not from the height. A box 1200 high on a canvas
        // 1080 high gets 1080 / 1200 - 0.1 = 0.8 and is drawn 960 high, which leaves 120 units
        // free.
        const float scale = canvasHeight / boxHeight - 0.1f;
        box->transform()->SetLocalScale({scale, scale, 1});
    }
}

void LoginScene::LockFeature() {
    // Every gateable feature starts unlocked here.
    constexpr FeatureLock kAll[] = {FeatureLock::SHOME_RANK,
                                    FeatureLock::SHOME_FRIEND,
                                    FeatureLock::SHOME_MAIL,
                                    FeatureLock::SHOME_CHAT,
                                    FeatureLock::SHOME_SHOP,
                                    FeatureLock::SHOME_FORGE,
                                    FeatureLock::SHOME_WORLD,
                                    FeatureLock::SHOME_STORE,
                                    FeatureLock::PHEROINFO_ESKILL,
                                    FeatureLock::PHEROINFO_SPECIALEQUIP,
                                    FeatureLock::PHEROINFO_SLOT_ATIFACT,
                                    FeatureLock::PHEORINFO_BTN_REGRESS,
                                    FeatureLock::PSETTING_CHANGE_AVATAR,
                                    FeatureLock::PSETTING_CHANGER_SEVER};
    for (FeatureLock f : kAll) StaticData::m_FeatureManager.AddFeatureLock(f, false);
}

void LoginScene::ButtonShowBoxDomain() {
#ifdef KESTROW_DEV_LOGIN
    // Both opening and closing the choice drop the account data, so a login made on one network is
    // not carried over to the other.
    GameContext::GetIntance().ClearData();
    // Flips between 1 (open) and -1 (closed). Any value below 1 counts as closed, so a start value
    // of 0 opens the choice on the first tap.
    m_OnClickToShowDomainBox = m_OnClickToShowDomainBox < 1 ? 1 : -1;
    SetActive(m_GoSelectBoxDomain, m_OnClickToShowDomainBox == 1);
#endif
}

void LoginScene::ButtonClickToMainNet() {
#ifdef KESTROW_DEV_LOGIN
    // The ticks are set as a pair here and in ButtonClickToTestNet, so after a choice exactly one
    // of them is on.
    SetActive(m_TickMainNet, true);
    SetActive(m_TickTestNet, false);
    if (DataSender* sender = Sender()) sender->ResetUrlToMainNet();
#endif
}

void LoginScene::ButtonClickToTestNet() {
#ifdef KESTROW_DEV_LOGIN
    SetActive(m_TickMainNet, false);
    SetActive(m_TickTestNet, true);
    if (DataSender* sender = Sender()) sender->ResetUrlToTestNet();
#endif
}

engine::Routine LoginScene::DelayStoreReviewCheck() {
    co_await engine::WaitForSeconds{StartupPace::Seconds(0.1f)};
    RequestToOpenDummyGame();
}

void LoginScene::RequestToOpenDummyGame() {
    if (DataSender* sender = Sender()) sender->RequestCheckDummy();
}

// The clear-asset button returns together with the login box. ProcessLoginAccount hides it as soon
// as an account reply arrives, and the failure paths come back through this method to restore it.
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
    // The notices come from the last successful account login and are not cleared here, so a
    // return to the server box shows them again. An empty list opens no popup.
    if (!lstDataNotifyNew.empty()) PopupNotifyNew::ShowUp(lstDataNotifyNew);
}

// False means that no target server was stored, and the caller then has to show a box itself.
bool LoginScene::SwitchServer() {
    // A copy of the shared pointer, not a reference: the static one is reset below while this
    // record is still being read.
    const std::shared_ptr<SwitchServerData> data = StaticData::m_SwitchingServerData;
    if (!data || !data->m_ServerInfo) return false;
    // Used once: a later visit (a language change, a failed game login) starts at the login box.
    PopupAccountInfo::NeedProcessChangeServer = false;
    StaticData::m_SwitchingServerData.reset();
    const int serverId = data->m_ServerInfo->m_ServerId;
    engine::Debug::Log("--------- Switch server: " + std::to_string(serverId) + " - " + data->m_Username);
    if (DataSender* sender = Sender()) sender->LoginGame(serverId, data->m_Username);
    return true;
}

// Unlike the Show methods, which leave exactly one box open, this leaves none.
void LoginScene::HideAllBox() {
    SetActive(m_BoxRegister, false);
    SetActive(m_BoxLogin, false);
    SetActive(m_BoxServers, false);
}

// The base class sees the event first, then LoginSceneRoad. An event that LoginSceneRoad reports
// as handled does not reach the switch, so a case added here for the same id would not run.
void LoginScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    // The asset list, the game login and what follows them.
    if (LoginSceneRoad::ProcessKEvent(*this, eventId, data)) return;
    switch (eventId) {
        // These ids share one handler, which still needs the id: LoginTypeOf derives the login
        // type from it, and SaveCredentials picks what to remember by it.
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
            // Three outcomes follow. Text that is no JSON object shows the service error, a
            // refusal shows the server's own words, and a success moves on to the login box. In
            // the first two the boxes stay as they are, so the player can correct the entry.
            auto reply = AccountReply::Parse(TextOf(data));
            if (!reply) {
                engine::Debug::LogError("---- Registration reply is not a JSON object");
                ShowServiceError(eventId);
                break;
            }
            if (!reply->IsSuccess()) {
                Toast::ShowToast(reply->desc);
                break;
            }
            // The new account is typed in for the player; no login is sent by itself.
            BoxRegister* reg = m_BoxRegister ? m_BoxRegister->Get<BoxRegister>() : nullptr;
            BoxLogin* login = m_BoxLogin ? m_BoxLogin->Get<BoxLogin>() : nullptr;
            // Filling needs both boxes; if either is missing the fields stay as they are and the
            // login box opens all the same.
            if (reg && login) {
                const auto [name, password] = reg->GetUsernameAndPwd();
                login->FillUsernameAndPwd(name, password);
            }
            ShowBoxLogin();
            break;
        }
        case EVENT_SERVICE_FAILED:
            ProcessServiceFailed(data);
            break;
        case EVENT_STORE_REVIEW: {
            // One reply sets both values: under review the link method is 1, otherwise 2.
            const bool review = AccountReplies::IsUnderStoreReview(TextOf(data));
            StaticData::IsSummitingStore = review;
            StaticData::LinkAccountMethod = review ? 1 : 2;
            break;
        }
        default:
            break;
    }
}

// The steps run in a fixed order. The login type is recorded first, the two failure exits come
// before the session is overwritten, and moving on to the assets or servers is last because it
// depends on the data stored before it.
void LoginScene::ProcessLoginAccount(int eventId, const engine::Bytes* data) {
    SetActive(m_GoButtonClearAsset, false);
    GameContext& context = GameContext::GetIntance();
    const int loginType = AccountReplies::LoginTypeOf(eventId);
    context.m_LoginType = loginType;
    // Saved before the reply is judged, so a refused attempt also counts as the last login type.
    SettingManager::SaveLastLoginType(loginType);

    auto reply = AccountReply::Parse(TextOf(data));
    if (!reply) {
        // Never the body: it may carry the session.
        engine::Debug::LogError("---- Login reply is not a JSON object: " + std::to_string(eventId));
        // The error toast alone would leave the clear-asset button hidden, so the login box is
        // shown again as well.
        ShowServiceError(eventId);
        ShowBoxLogin();
        return;
    }
    if (!reply->IsSuccess()) {
        // A failed login keeps the event root of the last successful one.
        ShowFailure(*reply);
        return;
    }
    context.m_UrlBase = reply->apiEventRoot;
    AppsFlyerHelper::Instance()->TrackLogin(reply->username);
    context.m_UserEmail = reply->email;
    context.m_UserEmailInGame = reply->emailInGame;
    context.m_Username = reply->username;
    context.m_Session = reply->sessionId;
    // The setting is written only when the value differs from the stored one.
    if (reply->usernameLink != SettingManager::GetUsernameLink())
        SettingManager::SaveUsernameLink(reply->usernameLink);
    Constants::level = reply->level;
    lstDataNotifyNew = reply->notices;
    context.m_Notice = reply->notice;
    // Rebuilt from nothing, so links from an earlier account do not remain.
    context.listShowBuyIAP.clear();
    for (const auto& top : reply->topUrls) {
        // A title given twice keeps its first place and its last link.
        auto it = std::find_if(context.listShowBuyIAP.begin(), context.listShowBuyIAP.end(),
                               [&top](const auto& entry) { return entry.first == top.first; });
        // The pairs A-x, B-y, A-z end up as A-z, B-y. The search is linear, which keeps the
        // server's order in the list.
        if (it == context.listShowBuyIAP.end())
            context.listShowBuyIAP.push_back(top);
        else
            it->second = top.second;
    }
    SaveCredentials(eventId, *reply);
    HttpEventLoader::URL_BASE = reply->apiEventRoot;
    HttpEventLoader::URL_EVENT_LIST = reply->apiEventListUrl;
    // Filled before ContinueAfterLogin, which may open this box at once when asset bundles are
    // off.
    if (m_BoxServers)
        if (auto* box = m_BoxServers->Get<BoxServers>())
            box->SetListServer(reply->servers, reply->ShowNewServerFirst());
    ContinueAfterLogin(*reply);
}

// Remembers login data for two of the login kinds; the others store nothing here. It reads the
// login box, so it depends on the player's entries still being in the fields.
void LoginScene::SaveCredentials(int eventId, const AccountReply& reply) {
    BoxLogin* box = m_BoxLogin ? m_BoxLogin->Get<BoxLogin>() : nullptr;
    if (!box) return;
    if (eventId == DataSender::LOGIN_ACCOUNT) {
        const auto [account, password] = box->GetUsernameAndPwd();
        // With no typed password the method stops before the first write, so the stored name,
        // e-mail and password stay a matching set.
        if (password.empty()) return;
        // The name comes from the server's reply, not from what was typed, since the player may
        // have entered something else to log in.
        SettingManager::SaveUsername(reply.username);
        SettingManager::SaveEmailLogin(reply.EmailToRemember());
        // Kept in the protected credential store, never in the settings.
        SettingManager::SavePassword(password);
    } else if (eventId == DataSender::LOGIN_WIMO_BY_ID) {
        SettingManager::SaveWimoId(box->GetWimoId());
    }
}

// Chooses between the maintenance popup and a plain message; either one leads back to the login
// box through its callback. The callback tests a Ref because the popup may outlive the scene.
void LoginScene::ShowFailure(const AccountReply& reply) {
    engine::Ref<LoginScene> self(this);
    auto back = [self] {
        if (self) self->ShowBoxLogin();
    };
    if (reply.IsMaintenanceWithEnd()) {
        // ShowUp may return null, and then there is no popup to attach the callback to.
        if (PopupMaintenance* popup = PopupMaintenance::ShowUp(reply.desc, reply.endAt, reply.link))
            popup->m_CloseCb = back;
        return;
    }
    PopupMessage::ShowUp(reply.desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"), back);
}

// With asset bundles in use the server box is not opened here: the request goes out, and
// LoginSceneRoad carries on from its reply. Without bundles nothing has to load, so the servers
// show at once.
void LoginScene::ContinueToAssetsOrServers() {
    if (Constants::USE_ASSET_BUNDLE) {
        if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
    } else {
        ShowBoxServers();
    }
}

void LoginScene::ContinueAfterLogin(const AccountReply& reply) {
    engine::Ref<LoginScene> self(this);
    // Copied because the button callbacks run after this method has returned, when the reply, a
    // local of ProcessLoginAccount, no longer exists.
    const std::string url = reply.latestVersionUrl;
    switch (reply.UpdatePrompt()) {
        case AccountReply::UPDATE_FORCE:
            // A single button with no "Later" choice. When asset bundles are off, the callback
            // opens the address and leaves the server box closed.
            PopupMessage::ShowUp(FormatVersion(MSG_FORCE_UPDATE, reply.latestVersion), "Update", [url] {
                if (Constants::USE_ASSET_BUNDLE)
                    if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
                LoginUrls::OpenServerUrl(url);
            });
            break;
        case AccountReply::UPDATE_RECOMMEND:
            // Both answers move the login on, and "Update" opens the address as well. The Ref is
            // tested because the scene may have ended while the popup was open.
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

// The payload names the service that failed; without a readable id nothing happens. A failed login
// service returns the player to the login box, a failed asset list offers another try, and other
// ids are only logged.
void LoginScene::ProcessServiceFailed(const engine::Bytes* data) {
    const auto id = AccountReplies::FailedServiceId(data);
    if (!id) return;
    engine::Debug::LogError("------- Service id error: " + std::to_string(*id));
    if (AccountReplies::IsLoginService(*id)) {
        ShowBoxLogin();
    } else if (*id == EVENT_ASSET_LIST) {
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_POUP_LOGIN_ERROR_LOAD_DATA"), "OK",
                             [] {
                                 // Sends the same request again. If that fails too, the event
                                 // comes back to this method and the message reappears, so the
                                 // retry has no limit of its own.
                                 if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
                             });
    }
}

// Templates are registered before the scene because the builder below loads several of them by
// path. The builder does not run here; it is handed to the scene manager and works on whatever is
// registered when the scene is built.
void LoginScene::RegisterScene() {
    BoxLogin::RegisterTemplate();
    BoxRegister::RegisterTemplate();
    PopupMaintenance::RegisterTemplate();
    PanelLoadingAsset::RegisterTemplate();
    PopupConfirmClearAsset::RegisterTemplate();
    // Registered under the path that ButtonInfoClick tries first, so the bundle prefab there is
    // only a fallback.
    DeviceInfoPanel::RegisterTemplate(kDeviceInfoPath);
    engine::SceneManager::Register(SCENE_NAME, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        // Makes an inactive box from its template, or an empty object when there is no path or no
        // template. The name is set in both cases, so an instantiated box does not depend on what
        // its template calls it.
        auto box = [canvas](const char* name, const char* templatePath) {
            engine::SceneObject* o = nullptr;
            if (templatePath)
                if (auto tpl = engine::Resources::LoadTemplate(templatePath))
                    o = engine::Instantiate(tpl, canvas);
            if (!o) o = engine::SceneObject::CreateUi(name, canvas);
            o->SetName(name);
            o->SetActive(false);
            return o;
        };
        engine::SceneObject* login = box("BoxLogin", BoxLogin::kTemplatePath);
        engine::SceneObject* reg = box("BoxRegister", BoxRegister::kTemplatePath);
        engine::SceneObject* servers = box("BoxServers", nullptr);
        // Centred rects inside the box: the chosen server's name and "new" tag on top, the change-server
        // button under them, the enter button below, the back button in the upper-left corner.
        auto place = [](engine::SceneObject* o, engine::Vec2 at, engine::Vec2 size) {
            // With anchors and pivot at the centre, the position is the distance between the two
            // centres, with y upwards. The back button at {-250, 130}, 80 wide and high, spans x
            // -290 to -210 and y 90 to 170, inside the 600 by 360 box whose edges lie at -300 and
            // 180.
            engine::Transform* t = o->transform();
            t->SetAnchorMin({0.5f, 0.5f});
            t->SetAnchorMax({0.5f, 0.5f});
            t->SetPivot({0.5f, 0.5f});
            t->SetAnchoredPosition(at);
            t->SetSizeDelta(size);
        };
        place(servers, {0, 0}, {600, 360});
        auto* boxServers = servers->Add<BoxServers>();
        engine::SceneObject* name = engine::SceneObject::CreateUi("TextServerName", servers);
        place(name, {0, 100}, {420, 56});
        auto* nameText = name->Add<engine::Text>();
        nameText->SetAlignment(engine::TextAnchor::MiddleCenter);
        boxServers->m_TextServerName = engine::Ref<engine::Text>(nameText);
        boxServers->m_GoTagNew =
            engine::Ref<engine::SceneObject>(engine::SceneObject::CreateUi("TagNew", servers));
        place(boxServers->m_GoTagNew.get(), {250, 100}, {64, 40});
        // One row per button keeps the name, handler and rect together; the loop below does the
        // wiring, so a new button needs only a new row.
        const struct {
            const char* name;
            void (BoxServers::*click)();
            engine::Vec2 at;
            engine::Vec2 size;
        } buttons[] = {{"ButtonSelectServer", &BoxServers::ButtonSelectServerClick, {0, 20}, {300, 64}},
                       {"ButtonEnter", &BoxServers::ButtonEnterClick, {0, -100}, {300, 80}},
                       {"ButtonBack", &BoxServers::ButtonBackClick, {-250, 130}, {80, 80}}};
        for (const auto& bt : buttons) {
            engine::SceneObject* o = engine::SceneObject::CreateUi(bt.name, servers);
            place(o, bt.at, bt.size);
            o->Add<engine::Image>();
            engine::Ref<BoxServers> owner(boxServers);
            // The member pointer is copied into the lambda because the table is a local of the
            // builder and is gone when a tap arrives.
            o->Add<engine::Button>()->onClick.AddListener([owner, click = bt.click] {
                if (owner) (owner.get()->*click)();
            });
        }
        // The asset download panel: its bar shows only while bundles download.
        engine::SceneObject* assets = nullptr;
        // Stays null when the template is not found; the scene then has no download panel, and
        // Start tests the reference before using it.
        if (auto tpl = engine::Resources::LoadTemplate(PanelLoadingAsset::kTemplatePath))
            assets = engine::Instantiate(tpl, canvas);
        // The scene's own buttons in the upper-left corner, bound once the scene component exists.
        std::vector<std::pair<engine::SceneObject*, void (LoginScene::*)()>> sceneButtons;
        auto cornerButton = [&](const char* name, float x, void (LoginScene::*click)()) {
            engine::SceneObject* o = engine::SceneObject::CreateUi(name, canvas);
            engine::Transform* t = o->transform();
            t->SetAnchorMin({0, 1});
            t->SetAnchorMax({0, 1});
            t->SetPivot({0, 1});
            // Anchor and pivot are the upper-left corner, so x counts to the right and a negative
            // y goes down. Buttons 72 wide at 12, 96 and 180 leave 12 units between neighbours.
            t->SetAnchoredPosition({x, -12});
            t->SetSizeDelta({72, 72});
            o->Add<engine::Image>();
            o->Add<engine::Button>();
            sceneButtons.emplace_back(o, click);
            return o;
        };
        engine::SceneObject* clear = cornerButton("ButtonClearAsset", 12, &LoginScene::ButtonClearAssetClick);
        cornerButton("ButtonInfo", 96, &LoginScene::ButtonInfoClick);
#ifdef KESTROW_DEV_LOGIN
        // Checked while the scene is built, so a hook filled later adds no button until the scene
        // is built again.
        if (DevHooks::Get().openBattleTest)
            cornerButton("ButtonBattleTest", 180, &LoginScene::OnClickBattleTest);
#endif
        // The version and build labels sit in the lower-left corner and take no touches.
        auto label = [canvas](const char* name, float y) {
            engine::SceneObject* o = engine::SceneObject::CreateUi(name, canvas);
            engine::Transform* t = o->transform();
            t->SetAnchorMin({0, 0});
            t->SetAnchorMax({0, 0});
            t->SetPivot({0, 0});
            // The pivot is the lower-left corner, so y is the label's bottom edge. The build label
            // at 10 reaches up to 38, just below the version label at 40.
            t->SetAnchoredPosition({12, y});
            t->SetSizeDelta({240, 28});
            o->Add<engine::Text>()->SetRaycastTarget(false);
            return o;
        };
        engine::SceneObject* version = label("TextVersion", 40);
        engine::SceneObject* build = label("TextBuild", 10);
        // Over everything while the scene starts.
        engine::SceneObject* block = engine::SceneObject::CreateUi("PanelBlock", canvas);
        // Anchors in opposite corners with a zero size delta stretch the panel to the full canvas
        // at any resolution.
        block->transform()->SetAnchorMin({0, 0});
        block->transform()->SetAnchorMax({1, 1});
        block->transform()->SetSizeDelta({0, 0});
        // Invisible, but still an image that takes touches; unlike the labels and the logo, its
        // raycast target is not switched off.
        block->Add<engine::Image>()->SetColor(engine::Color::clear());
        block->SetActive(false);
        // The component is added to an inactive object so that Awake and Start wait until the
        // references below are filled.
        auto* scene = SceneLayout::AddInactiveScene<LoginScene>("LoginScene", canvas);
        engine::SceneObject* holder = scene->sceneObject();
        scene->m_BoxLogin = engine::Ref<engine::SceneObject>(login);
        scene->m_BoxRegister = engine::Ref<engine::SceneObject>(reg);
        scene->m_BoxServers = engine::Ref<engine::SceneObject>(servers);
        scene->m_GoButtonClearAsset = engine::Ref<engine::SceneObject>(clear);
        if (assets)
            scene->m_PanelLoadingAsset = engine::Ref<PanelLoadingAsset>(assets->Get<PanelLoadingAsset>());
        for (const auto& entry : sceneButtons) {
            engine::Ref<LoginScene> owner(scene);
            const auto click = entry.second;
            // The corner buttons were made before the scene component existed, so their handlers
            // are bound here from the saved pairs. The Ref makes a tap after the scene's end do
            // nothing.
            entry.first->Get<engine::Button>()->onClick.AddListener([owner, click] {
                if (owner) (owner.get()->*click)();
            });
        }
        scene->m_TextVersion = engine::Ref<engine::Text>(version->Get<engine::Text>());
        scene->m_TextBuild = engine::Ref<engine::Text>(build->Get<engine::Text>());
        scene->m_GoPanelBlock = engine::Ref<engine::SceneObject>(block);
        engine::SceneObject* logo = engine::SceneObject::CreateUi("ImageLogo18Plus", canvas);
        logo->transform()->SetAnchorMin({1, 1});
        logo->transform()->SetAnchorMax({1, 1});
        logo->transform()->SetPivot({1, 1});
        // The pivot is the upper-right corner, so negative offsets move the logo inwards by 12
        // units on both axes.
        logo->transform()->SetAnchoredPosition({-12, -12});
        logo->transform()->SetSizeDelta({64, 64});
        auto* logoImage = logo->Add<engine::Image>();
        logoImage->SetSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Login/logo_18_plus"));
        // Lets touches pass through the logo to whatever lies under it.
        logoImage->SetRaycastTarget(false);
        logoImage->SetEnabled(false);
        scene->m_ImageLogo18Plus = engine::Ref<engine::Image>(logoImage);
#ifdef KESTROW_DEV_LOGIN
        // Comes before the activation below, because Start sets the visibility of the domain box
        // through the references filled here.
        AddDomainBox(canvas, scene);
#endif
        // The last step, as activation lets Awake and Start run and they use the references
        // assigned above. A reference filled after this line could be missed by them.
        holder->SetActive(true);
    });
}
