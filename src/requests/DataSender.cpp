/*
 * Builds the service URLs, creates the network controller's object and hands requests to that
 * controller. The constructor fills the URL fields before it makes the controller, so they are set
 * even when that step fails. Both send paths get the controller through one shared lookup, which
 * can still find one later. The network switches overwrite the same public URL fields that later
 * requests read.
 */
#include "requests/DataSender.h"

#include <utility>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "net/HttpParam.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/context/StaticData.h"

namespace {

// The prefixes are a scheme and a host; a trailing "/" would land before the port.
std::string Host(const std::string& prefix) {
    // The empty check has to come first, because back() on an empty string is undefined. "h//"
    // becomes "h", and a prefix of slashes alone becomes "".
    std::string host = prefix;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

DataSender::DataSender() {
    ResetUrlToMainNet();
    // A template registered by content (a bundle, a test) takes precedence over the built-in one.
    if (!engine::Templates::Find(NetworkController::kTemplatePath)) NetworkController::RegisterTemplate();
    auto tpl = engine::Resources::LoadTemplate(NetworkController::kTemplatePath);
    // Returning here leaves the controller null but not for good: Controller() looks again at each
    // send.
    if (!tpl) return;
    engine::SceneObject* go = engine::Instantiate(tpl);
    if (!go) return;
    go->SetName("NetworkController");
    engine::DontDestroyOnLoad(go);
    m_NetworkController = go->Get<NetworkController>();
    if (!m_NetworkController) engine::Debug::LogError("----- ERROR: no NetworkController on its template");
}

// The configured account service is not consulted here; switching back to the main network reads
// that setting again.
void DataSender::ResetUrlToTestNet() {
    SetUrls(StaticData::URL_GAME_PREFIX_TEST, StaticData::URL_LINK_ACCOUNT_TEST);
}

void DataSender::ResetUrlToMainNet() {
    // This must run before the override below, since SetUrls assigns every URL field and would
    // wipe the configured ones.
    SetUrls(StaticData::URL_GAME_PREFIX, StaticData::URL_LINK_ACCOUNT);
    // A configured account service (the stand-in server, a staging host) replaces the main network's.
    std::string account = engine::SettingsStore::Current().GetString(KEY_ACCOUNT_SERVICE, "");
    if (account.empty()) return;
    // The paths are appended directly, so "base" must become "base/" to give "base/pack5".
    if (account.back() != '/') account += '/';
    URL_SERVER_LOGIN = account;
    URL_REQUEST_LIST_ASSET = account + "pack5";
    URL_REQUEST_CHECK_DUMMY = account + "sub";
    URL_LINK_ACCOUNT = Host(account);
    URL_SPECIAL_EVENT_LIST = account + "specialEventIcons?userId={userId}";
    // With a configured service the leaderboards share its base; SetUrls puts them on a port of
    // their own.
    URL_GET_BANG_XEP_HANG = account + "events/type/8/serverId/{serverId}/userId/{userId}";
    URL_GET_LIST_PLAYER_RATINGS = account + "events/leaderBoard/{serverId}/userId/{userId}/eventId/{eventId}";
}

// A gamePrefix of "h/" gives "h:8443/pack5" and "h:65001/events/type/8/...". The names in braces
// stay as literal text.
void DataSender::SetUrls(const std::string& gamePrefix, const std::string& linkAccountPrefix) {
    const std::string account = Host(gamePrefix) + ":8443/";
    const std::string events = Host(gamePrefix) + ":65001/events/";
    URL_SERVER_LOGIN = account;
    URL_REQUEST_LIST_ASSET = account + "pack5";
    URL_REQUEST_CHECK_DUMMY = account + "sub";
    URL_LINK_ACCOUNT = Host(linkAccountPrefix);
    URL_SPECIAL_EVENT_LIST = account + "specialEventIcons?userId={userId}";
    URL_GET_BANG_XEP_HANG = events + "type/8/serverId/{serverId}/userId/{userId}";
    URL_GET_LIST_PLAYER_RATINGS = events + "leaderBoard/{serverId}/userId/{userId}/eventId/{eventId}";
}

// A found controller is kept; while none exists, each call repeats the lookup, so callers must
// check for null.
NetworkController* DataSender::Controller() {
    if (!m_NetworkController)
        m_NetworkController = engine::Ref<NetworkController>(NetworkController::GetInstance());
    return m_NetworkController.get();
}

void DataSender::SendProtoPackage(int32_t actionId, const pbdson::Message* payload) {
    NetworkController* controller = Controller();
    if (!controller) {
        engine::Debug::LogError("----- ERROR: no network controller, action dropped: " +
                                std::to_string(actionId));
        return;
    }
    controller->SendProtoPackage(actionId, payload);
}

void DataSender::SendHttpRequest(int32_t serviceId, const std::string& url,
                                 const std::vector<HttpParam>& params) {
    NetworkController* controller = Controller();
    if (!controller) {
        engine::Debug::LogError("----- ERROR: no network controller, service dropped: " +
                                std::to_string(serviceId));
        return;
    }
    controller->SendHttpRequest(serviceId, url, params);
}

// Both vectors are taken by value and moved on, so a temporary is not copied and a caller's named
// vector stays intact.
pbdson::CommonVector DataSender::MakeCommonVector(std::vector<int64_t> longs,
                                                  std::vector<std::string> strings) {
    pbdson::CommonVector payload;
    payload.aLong() = std::move(longs);
    payload.aString() = std::move(strings);
    return payload;
}

// ---- Requests used by the inventory

void DataSender::HeroRequestInfo(const std::vector<int64_t>& lstHeroId) {
    pbdson::CommonVector payload;
    payload.aLong() = lstHeroId;
    // The payload is a local, so the pointer passed here is valid only until this method returns.
    SendProtoPackage(HERO_UPDATE_INFO, &payload);
}
