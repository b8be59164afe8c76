/*
 * Takes the login flow from the service's replies to the server box or into the game.
 * ProcessKEvent routes three replies: an asset list leads to a download or to the server step, a
 * game login fills GameContext and starts the data load, and a failed login returns to the server
 * step. StaticData::m_ModeLogin decides what the server step does. The publisher callback and
 * sign-out share m_WimoUsername in GameContext, which the callback sets and the sign-out tests.
 */
#include "startup/LoginSceneRoad.h"

#include "content/AssetBundleManager.h"
#include "content/AssetInfo.h"
#include "content/PanelLoadingAsset.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/AppsFlyerHelper.h"
#include "startup/LoginScene.h"
#include "startup/PanelInitData.h"
#include "startup/SdkBrigdeSerivce.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

namespace LoginSceneRoad {

namespace {

// Borrowed pointer that may be null, so callers test it. The popup handlers call this when OK is
// pressed instead of capturing a pointer that could be out of date by then.
DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Reuses a panel before building one: the registered instance, then one found in the scene, then a
// new copy under the canvas. Null means the template could not be loaded, or the copy was not made
// or lacks the component.
PanelLoadingAsset* FindOrCreateAssetPanel() {
    if (PanelLoadingAsset::Instance) return PanelLoadingAsset::Instance.get();
    if (auto* found = engine::SceneObject::FindFirst<PanelLoadingAsset>()) return found;
    auto tpl = engine::Resources::LoadTemplate(PanelLoadingAsset::kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("----- ERROR: no template ") + PanelLoadingAsset::kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvas());
    return go ? go->Get<PanelLoadingAsset>() : nullptr;
}

// The panel takes the manager's callbacks in its Start: the download begins the frame after.
engine::Routine DownloadWhenStarted(engine::Ref<PanelLoadingAsset> panel) {
    co_await engine::NextFrame{};
    if (panel) panel->LoadAsset();
}

}  // namespace

// Returns false for an event that has no case here, with the scene untouched, so the caller can
// tell whether it was handled.
bool ProcessKEvent(LoginScene& scene, int eventId, const engine::Bytes* data) {
    switch (eventId) {
        case DataSender::REQUEST_LIST_ASSEST_BUNLDE:
            ProcessAssetList(scene, data);
            return true;
        case DataSender::LOGIN_GAME:
            ProcessGameLogin(scene, data);
            return true;
        case DataSender::LOGIN_GAME_FAIL:
            ProcessGameLoginFail(scene);
            return true;
        default:
            return false;
    }
}

void ProcessAssetList(LoginScene& scene, const engine::Bytes* data) {
    // Null and zero-length data both count as no reply. This test must stay ahead of the
    // dereference that builds the body text.
    if (!data || data->empty()) {
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_LOGIN_ERROR_LOAD_DATA_2"), "OK", [] {
            if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
        });
        return;
    }
    const std::string body(data->begin(), data->end());
    std::string error;
    auto list = ParseAssetList(body, &error);
    if (!list) {
        // As when the list never arrives (a 500 page reads the same way): the player is offered the
        // list again rather than sent on without the downloads.
        engine::Debug::LogError("---- Asset list unreadable: " + error +
                                " body: " + engine::Debug::Excerpt(body));
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_POUP_LOGIN_ERROR_LOAD_DATA"), "OK",
                             [] {
                                 if (DataSender* sender = Sender()) sender->RequestAssetBundleInfo();
                             });
        return;
    }
    // A readable list with no entries is a valid answer meaning nothing to download, unlike the
    // unreadable one above, which offers a retry.
    if (list->empty()) {
        ShowBoxServers(scene);
        return;
    }
    scene.HideAllBox();
    AssetBundleManager& manager = AssetBundleManager::GetInstance();
    // The entries are moved out, so list must not be read after this line.
    manager.m_LstAssetInfo = std::move(*list);
    PanelLoadingAsset* panel = FindOrCreateAssetPanel();
    // The boxes are already hidden here, so without a panel the flow has to go on to the server
    // step or the player would face an empty screen.
    if (!panel) {
        ShowBoxServers(scene);
        return;
    }
    scene.StartCoroutine(DownloadWhenStarted(engine::Ref<PanelLoadingAsset>(panel)));
}

void ShowBoxServers(LoginScene& scene) {
    GameContext& context = GameContext::GetIntance();
    switch (StaticData::m_ModeLogin) {
        case ModeLogin::NORMAL:
            scene.ShowBoxServers();
            break;
        case ModeLogin::TOOL_BATTLE_V2: {
            // Both checks come before any write, so a missing server or address leaves the context
            // and the network controller as they were.
            if (!context.m_ServerGame) {
                Toast::ShowToast(kMsgNullServer);
                break;
            }
            const std::string url = engine::SettingsStore::Current().GetString(KEY_DEV_TOOL_GAME_SERVER, "");
            if (url.empty()) {
                engine::Debug::LogError(std::string("---- No developer game server in ") +
                                        KEY_DEV_TOOL_GAME_SERVER);
                break;
            }
            // The context keeps the id as text while LoginGame takes the number: server 12 is
            // stored as "12" and sent as 12.
            context.m_IdServer = std::to_string(context.m_ServerGame->m_ServerId);
            if (NetworkController* net = NetworkController::GetInstance()) net->m_UrlGameServer = url;
            if (DataSender* sender = Sender())
                sender->LoginGame(context.m_ServerGame->m_ServerId, context.m_Username);
            break;
        }
    }
}

// Copies the reply's user into the shared context. Avatar, VIP and clan values are positional
// lists, so each length is checked before indexing.
void ApplyUser(const pbdson::PbUser& user, GameContext& context) {
    context.m_UserId = user.id();
    context.m_Gold = user.gold();
    context.m_Gem = user.gem();
    context.m_PlayerLevel = user.level();
    context.m_ScreenName = user.name();
    const auto& avatar = user.avatar();
    // Each position is applied separately: {3, 41} sets type 3 and avatar 41, while {3} sets the
    // type and keeps the earlier avatar id.
    if (avatar.size() > 0) context.m_TypeAvatar = avatar[0];
    if (avatar.size() > 1) context.m_PlayerAvatarId = avatar[1];
    context.m_Exp = user.exp();
    context.m_PelkToken = user.pelk();
    // Level and experience are taken as a pair; a list with one value changes neither.
    if (user.vipInfo().size() >= 2) {
        context.m_LevelVIP = user.vipInfo()[0];
        context.m_ExpVIP = static_cast<float>(user.vipInfo()[1]);
    }
    // Reset first, so a user without a clan, or whose clan has fewer than two numbers, does not
    // keep the guild id of an earlier login.
    context.m_GuildId = -1;
    if (const auto& clan = user.clanInfo()) {
        const auto& longs = clan->aLong();
        if (longs.size() >= 2) {
            context.m_GuildId = static_cast<int>(longs[0]);
            context.m_GuildRole = Utils::GetGuildRoleFromServerPosition(static_cast<int>(longs[1]));
        }
        if (!clan->aString().empty()) context.m_GuildName = clan->aString()[0];
        // The flag is optional: {812, 2} gives guild 812, the role mapped from position 2 and flag
        // 0, while {812, 2, 7} gives flag 7.
        context.m_GuildFlagId = longs.size() > 2 ? static_cast<int>(longs[2]) : 0;
    }
}

void ProcessGameLogin(LoginScene& scene, const engine::Bytes* data) {
    SetActive(scene.m_GoButtonClearAsset, false);
    auto login = NetworkController::ParsePb<pbdson::Login>(data);
    if (!login) return;
    GameContext& context = GameContext::GetIntance();
    // Must precede the tracking call and the new-player check below, since both read the values
    // from the context.
    if (login->user()) ApplyUser(*login->user(), context);
    AppsFlyerHelper::Instance()->TrackEnterGame(std::to_string(context.m_UserId));
    scene.HideAllBox();
    if (PanelInitData* panel = PanelInitData::FindOrCreate()) panel->StartLoadData();
    // After the load's first step, which reloads the tutorial tables.
    if (context.m_PlayerLevel == 1 && context.m_ScreenName.empty())
        TutorialManager::GetInstance().SetCurrentTutorial(TutorialManager::TUT_SET_NAME);
}

void ProcessGameLoginFail(LoginScene& scene) {
    ShowBoxServers(scene);
    Toast::ShowToast(kMsgLoginFail);
}

void OnWimoLoginCallback(bool isSuccess, const std::map<std::string, std::string>& data) {
    if (!isSuccess) {
        // Registers itself again after a failure so that a later sign-in attempt still reports
        // here.
        SdkBrigdeSerivce::Api()->_sdkLoginCallback = OnWimoLoginCallback;
        return;
    }
    // A key absent from the reply reads as an empty string.
    auto read = [&data](const char* key) {
        auto it = data.find(key);
        return it == data.end() ? std::string() : it->second;
    };
    GameContext::GetIntance().m_WimoUsername = read("username");
    if (DataSender* sender = Sender()) sender->LoginWimo(read("accesstoken"));
}

void SignOutPublisher() {
    // An empty name means no publisher sign-in has been recorded, so the SDK is not called.
    if (GameContext::GetIntance().m_WimoUsername.empty()) return;
    SdkBrigdeSerivce::Api()->DoLogout([](bool isSuccess, const std::map<std::string, std::string>&) {
        engine::Debug::Log(isSuccess ? "---- Publisher logout done" : "---- Publisher logout failed");
    });
}

}  // namespace LoginSceneRoad
